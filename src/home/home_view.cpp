/*
 * Builds the node tree of the home scene and wires it to HomeManager. BuildHome adds the manager
 * and the town, opens a main screen and an effects screen, and hands these to the builders above
 * it. They describe views, turn them into nodes with BuildIn or ApplyTo, and leave references to
 * those nodes in HomeManager, CasinoManager or a dialog's component, which work with them later.
 * Much is therefore built hidden. The order of steps in BuildHome matters, because later steps
 * read references that earlier ones have filled in.
 */
#include "core/format.h"
#include "foundation/sorting_orders.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/player_widgets.h"
#include "home/home_manager.h"
#include "items/user_info_header.h"
#include "kit/kit.h"
#include "kit/tutorial_views.h"
#include "menus/home_menus.h"
#include "services/analytics/analytics.h"
#include "services/purchase/purchase_shop_dialog.h"
#include "services/review/review_manager.h"
#include "shop/shortage_dialogs.h"
#include "slot/select/casino_not_enough_dialog.h"
#include "town/town_view.h"

using namespace kit;
using TownPlan::ToCanvas;

namespace {

// Takes a point of the town plan, not of the canvas: ToCanvas converts it, so a view placed this
// way keeps to its spot in the town.
View Placed(View view, Vec2 place) {
    return view.At(ToCanvas(place).x, ToCanvas(place).y);
}

// Bursts from its place each time that it becomes active.
View CoinShower(int count) {
    return View("Coins").With<ParticleSystem>(ParticleSettings{.sprites = {"icon_coin", "icon_coin", "spark"},
                                                               .burst = count,
                                                               .direction = {25, 155},
                                                               .speed = {220, 520},
                                                               .lifetime = {0.6f, 0.95f},
                                                               .size = {24, 40},
                                                               .flip = {1, 2.5f},
                                                               .gravity = {0, -1100}});
}

// The clip is attached to the inner icon, so the coin narrows to 0.3 of its width and back every
// 0.4 seconds while the glow behind it keeps its shape. The glow scales with the coin: a size of
// 48 gives a glow of 105.6. Whoever holds the reference has to activate the coin before it is
// seen.
View FlyingCoin(float size) {
    const auto spin = AnimationClip(0.4f).Loop().Keys("", Channel::ScaleX, {{0, 1}, {0.2f, 0.3f}, {0.4f, 1}});
    return Box("Coin", Icon("glow", size * 2.2f), Icon("icon_coin", size).Do(Plays(spin))).Hidden();
}

// --- The floor's buttons, the balloon and the coins that fly from them

void BuildFloorButtons(CasinoManager& floor, Node& screen, Node& effects) {
    // Machines and cashier share one handler, CheckAddTapSlot, and differ in the id bound here.
    // The id is captured by value because the loop or call that supplied it is over by the time of
    // a tap; the floor is captured by reference and must outlive its buttons.
    const auto button = [&](std::string name, int id) {
        return View(std::move(name)).With<HitArea>().Do([&floor, id](Node& node) {
            node.Add<TapSound>("coin");
            // The leading :: picks the component type. With `using namespace kit` in force, a bare
            // Button would also find kit::Button, which builds a view.
            node.Add<::Button>()->onClick.Connect(floor, &CasinoManager::CheckAddTapSlot, id);
        });
    };
    const auto machine = [&](int id) {
        // The result of MachineCenter goes to At as it stands, whereas the cashier's point below
        // passes through Placed and so through ToCanvas.
        const Vec2 center = TownPlan::MachineCenter(id);
        return button(Format("Machine{0}", id), id).Size(70, 132).At(center.x, center.y);
    };
    // Shared by the cashier's button and its coin further down, so that the coin starts from the
    // spot that was tapped.
    const Vec2 counter = TownPlan::kCashier - Vec2{0, 50};
    // All tap areas hang under the one node Taps, inside Floor, and the floor manager gets both.
    // Taps can thus be moved to another parent as a whole, and Floor is the parent to return it
    // to.
    floor._beforeChangeParent =
        Box("Floor",
            Box("Taps", Repeat(TownPlan::kMachines, machine),
                Placed(button("Cashier", CasinoManager::CASHIERNO), counter).Size(200, 110).Into(floor.cashierButton))
                .Into(floor._slotTapParentTransform))
            .BuildIn(screen);

    // The machines' coins are listed before the cashier's, so _coinParticles receives kMachines
    // coins of size 48 and then the one of size 68. Keep this order for code that picks a coin by
    // index. The machines' coins are given no place here; the cashier's is.
    Box("FloorCoins", std::vector(TownPlan::kMachines, FlyingCoin(48).Into(floor._coinParticles)),
        Placed(FlyingCoin(68), counter).Into(floor._coinParticles))
        .BuildIn(effects);
}

// Needs home.casinoManager and home._toCoinMovePosition to be set already, as both are copied into
// the new component here.
void BuildBalloon(HomeManager& home, Node& screen, Node& effects) {
    constexpr Vec2 kPlace{360, 298};
    const auto self = screen.AddChild("Safe").Add<MainObjectManager>();
    home.mainObjectManager = self;
    self->_homeManager = home;
    self->_casinoManager = home.casinoManager;
    self->headerCoinRect = home._toCoinMovePosition;

    const View face = Picture("coin_balloon")
                          .Named("Balloon")
                          .Children(Icon("icon_coin", 50).At(-78, 9),
                                    Value(kBody.Sized(30)).Named("Stored").Width(150).At(26, 22).Into(self->textNum),
                                    Row({.spacing = 5}, Value(kCaption.Sized(22), "/"),
                                        Value(kCaption.Sized(22)).Named("Limit").Into(self->textMaxNum))
                                        .Size(150, 28)
                                        .At(26, -7));
    const View balloon = WithClick(face, Bind(self, &MainObjectManager::Click), "coin");
    const View developer = kit::Button(Amount("icon_coin", kOutlined.Sized(22)).Into(self->_debugNum), Style::Danger,
                                       self, &MainObjectManager::ClickDebugButton);
    // The bob and the pop-in run on two nested nodes, so neither clip has to share its node with
    // the other. The outer node is self->speechBaloon, which MainObjectManager::Update switches on
    // and off; the inner one is the button, and home.speechBaloon refers to that inner one. The
    // manager itself sits on the parent node, Safe, which stays active so that it can bring a
    // hidden balloon back.
    View("")
        .Children(Placed(Box("Bobbing",
                             View(balloon).Into(self->_speechBaloonButton).Into(home.speechBaloon).Do(Plays(PopIn()))),
                         kPlace)
                      .Do(Plays(Bob(5, 1.8f)))
                      .Hidden()
                      .Into(self->speechBaloon),
                  Placed(developer, {610, 290}).Named("DebugCollect").Size(190, 64).Hidden().Into(self->_debugButton))
        .ApplyTo(*self->node);

    // This clip has no keys. It lasts one second and gives MainObjectManager::FireEffect a playing
    // time to wait for before it hides the burst again. Activating the node is what sets off the
    // shower.
    Placed(Box("BalloonBurst", CoinShower(18)), kPlace)
        .With<Animator>(AnimationClip(1))
        .Into(self->effect)
        .Hidden()
        .BuildIn(effects);
    // Starts from the balloon's own place; MoveCoinsAnime then moves it by an offset towards the
    // header.
    Placed(FlyingCoin(68), kPlace).Into(self->coinEffectRect).BuildIn(effects);
}

// --- The two offers

View VideoMark(float x, float y) {
    return Icon("icon_video", 40).At(x, y);
}

// Makes three things that work together: the window that offers coins for a video, the sack on the
// main screen that opens it, and the effect for the collected reward. The sack and the effect
// start hidden and are reached through HomeManager.
void BuildCoinOffer(HomeManager& home, Node& screen, Node& effects) {
    const auto self = screen.AddChild("CoinOffer").Add<Brightmoor::CoinRewardDialog>();
    home._rewardDialog = self;
    self->_homeManager = home;
    // The window is kept in a local as well as in HomeManager, so that the sack's tap handler
    // below can hold its own reference to it.
    const Ref<Dialog> window = home._coinRewardDialogObject = Window(
        *self, {.title = "offer.coins.title", .closable = true, .spacing = 18},
        Box("Prize", Rays(300), Picture("coin_sack").Scale(1.6f).Do(Plays(Wiggle()))).Size(300, 190),
        Value(kJackpot).Named("Reward").Into(self->_rewardValueText), Paragraph("offer.coins.text"),
        Row({.spacing = 14}, Label("offer.coins.have", kCaption), Amount("icon_coin").Into(self->_haveCoinText)).Fit(),
        kit::Button("offer.watch", Style::Video, home, &HomeManager::PushRewardButton).Width(320));

    const View sack = Box("CoinReward", Picture("coin_sack").At(0, 8).Scale(0.86f).Do(Plays(Wiggle())),
                          VideoMark(36, 30), Picture("pill").Size(156, 46).Scale(0.72f).At(0, -42),
                          Value(kLight.Sized(23).Colored(palette::kPaleGold)).At(0, -42).Into(home._getRewardNum),
                          Sparkles(4).Stretch({0, 0, 0, 50}).Into(home._rewardParticle));
    // The handler captures self and window by value, since it runs long after this function has
    // returned. ShowCoinsHeld comes before Open so that its text is in place when the window
    // appears.
    Placed(Tappable(View(sack).Size(104, 112),
                    [self, window] {
                        self->ShowCoinsHeld();
                        window->Open();
                    }),
           {166, 922})
        .Hidden()
        .Into(home._coinReward)
        .BuildIn(screen);
    Box("CoinRewardEffect", Icon("glow", 260), Picture("coin_sack").Scale(1.2f), CoinShower(16))
        .Hidden()
        .Into(home._coinRewardCollectParticle)
        .BuildIn(effects);
}

// Follows the pattern of the coin offer, but the button stands by the celebrity in the town, and
// the reward is a ticket that flies to the counter in the header. The header must therefore be
// built first.
void BuildTicketOffer(HomeManager& home, const UserInfoHeader& header, Node& screen, Node& effects) {
    const auto self = screen.AddChild("TicketOffer").Add<Brightmoor::ChipRewardDialog>();
    home._chipRewardDialog = self;
    // The portrait comes from Celebrity(), while the wave names Animal::Dog outright, so a change
    // of celebrity concerns both arguments.
    const View celebrity =
        Animals::Portrait(Animals::Celebrity()).Scale(2.3f).With<Animator>(Animals::Wave(Animal::Dog));
    // The shadow and the celebrity share the position -90, -104, and the shadow is listed first so
    // that the figure stands on it. Move the two together.
    home._chipRewardDialogObject = Window(
        *self, {.title = "offer.tickets.title", .closable = true, .spacing = 18},
        Box("Celebrity", Rays(320).At(110, 0), Picture("guest_shadow").Scale(2.4f).At(-90, -104),
            View(celebrity).At(-90, -104), Icon("icon_item_goldticket", 160).At(110, 0).Do(Plays(Bob())))
            .Size(480, 240),
        Paragraph().Named("Reward").Into(self->_rewardText),
        Row({.spacing = 14}, Label("offer.tickets.left", kCaption), Value().Named("Left").Into(self->_useNumInfoText))
            .Fit(),
        kit::Button("offer.watch", Style::Video, home, &HomeManager::PushChipRewardButton).Width(320));

    // The button takes in the dog and its bubble.
    const View bubble = Picture("offer_bubble").Children(Icon("icon_ticket", 66).At(0, 5), VideoMark(32, -24));
    Placed(Tappable(Box("TicketReward", View(bubble).At(30, 44).Do(Plays(Bob(6, 1.6f)))).Size(160, 190), home,
                    &HomeManager::OpenChipReward),
           TownPlan::kCelebrity + Vec2{36, -84})
        .Hidden()
        .Into(home._chipReward)
        .BuildIn(screen);

    // A reference of its own, which the two closures below capture by value: they run during the
    // animation, when this function's parameters are gone.
    const Ref<Animator> counter = header.ticketIcon;
    // The ticket pops up to full size in 0.3 seconds, rests until 0.8, then shrinks to 0.2 while
    // it flies to the counter, arriving at 1.25. The flight's 0.45 seconds are the difference
    // between those last two times, so change the scale keys, the divisor and the event together.
    const auto gain = AnimationClip(1.3f)
                          .Keys("Tickets", Channel::Scale, {{0, 0}, {0.3f, 1, Ease::OutBack}, {0.8f, 1}, {1.25f, 0.2f}})
                          .Drive("Tickets",
                                 [counter](Node& node, float time) {
                                     // The way is worked out anew in each call, so the flight
                                     // follows the counter's current position. At 1.025 seconds
                                     // the ratio is 0.225 / 0.45 = 0.5, which InQuad turns into
                                     // 0.25: half the time has passed, but a quarter of the way is
                                     // covered.
                                     node.offset =
                                         WayTo(node, *counter->node) * Eased(Ease::InQuad, (time - 0.8f) / 0.45f);
                                 })
                          .Event(1.25f, "Landed");
    // The names tie this tree to the clip: the inner box must be called Tickets for the keys to
    // find it, and the message must be Landed, as in the clip's event. The star burst lies outside
    // that box and stays put while the ticket flies.
    Box("TicketGain", StarBurst(), Box("Tickets", Rays(440), Icon("icon_item_goldticket", 220)))
        .With<Animator>(gain)
        .Do([counter](Node& node) { node.OnMessage("Landed", [counter] { counter->Play("GetCoin"); }); })
        .Hidden()
        .Into(home._chipRewardAnimator)
        .BuildIn(effects);
}

// --- The footer

View Key(std::string name, const std::string& icon, const std::string& label, float x, const Action& action) {
    // One footer key: a picture, an icon and a label, pinned at x from the middle of the bottom
    // edge. The view is returned unbuilt, so that Footer can go on to add a badge or store a
    // reference.
    return Tappable(Picture("footer_key").Named(std::move(name)), action)
        .Pin(Anchor::Bottom, x, 60)
        .Children(Picture(icon).At(0, 17), Label(label, kOutlined.Sized(22)).Width(110).At(0, -28));
}

View Footer(HomeManager& home, const Action& openSettings) {
    // The jolts are over after 0.5 seconds of a 2.6 second loop, so the taxi stands still for
    // about 2.1 seconds before it shakes again.
    const auto ride = AnimationClip(2.6f)
                          .Loop()
                          .Keys("", Channel::OffsetY, {{0, 0}, {0.12f, 5}, {0.24f, 0}, {0.36f, 3}, {0.48f, 0}})
                          .Keys("", Channel::Rotation, {{0, 0}, {0.12f, 4}, {0.36f, -3}, {0.5f, 0}});
    const View visit = Picture("footer_visit")
                           .Named("Visit")
                           .Children(Picture("footer_taxi").At(0, 24).Do(Plays(ride)),
                                     // Within the red disc, which narrows below its middle.
                                     Label("home.visit", kOutlined.Sized(32)).Width(104).At(0, -28));
    // The bar takes hits itself, so a tap between two keys does not reach what lies behind it. The
    // keys sit symmetrically at 156 and 286 to either side of the visit button at 0. The badges
    // and the gift start hidden, and HomeManager gets a reference to each.
    return Picture("footer_bar")
        .Named("Footer")
        .TakesHits()
        .Dock(Anchor::Bottom)
        .StretchX()
        .Into(home._footer)
        .Children(Key("Shop", "footer_shop", "home.shop", -286, Bind(home, &HomeManager::LoadShop))
                      .Children(Badge().Hidden().Into(home._buyableIcon)),
                  Key("Upgrade", "footer_upgrade", "home.upgrade", -156, Bind(home, &HomeManager::LoadEdit))
                      .Into(home.reinforceButton)
                      .Children(Badge().Hidden().Into(home._reinforceableIcon)),
                  Tappable(visit, home, &HomeManager::LoadCasinoSelect)
                      .Pin(Anchor::Bottom, 0, 92)
                      .Into(home.casinoSelectButton),
                  Key("MyPage", "footer_my_page", "home.my_page", 156, Bind(home, &HomeManager::OpenMyPage))
                      .Children(Badge().Hidden().Into(home._mypageInductionIcon), Icon("icon_gift", 46)
                                                                                      .Named("Presents")
                                                                                      .Pin(Anchor::TopLeft, 14, -6)
                                                                                      .Do(Plays(Wiggle()))
                                                                                      .Hidden()
                                                                                      .Into(home._notificationImage)),
                  Key("Settings", "footer_settings", "home.settings", 286, openSettings));
}

void BuildDeveloperTools(HomeManager& home, Node& screen) {
    constexpr int kAchievementCategories = 3;
    // The pack lets the caller pass the member function to bind; it is forwarded together with
    // home to kit::Button.
    const auto reset = [&](const char* key, auto... action) {
        return kit::Button(key, Style::Plain, home, action...).Width(520);
    };
    // Repeat counts from 0, whereas the categories count from 1. Index 0 gives a button that shows
    // 1, is named Category1 and calls ResetAchieve(1); the last one passes 3.
    const auto category = [&](int index) {
        return kit::Button(Value(kOutlined, ToText(index + 1)), Style::Plain, home, &HomeManager::ResetAchieve,
                           index + 1)
            .Named(Format("Category{0}", index + 1));
    };
    // Deleting takes a long press instead of a click, so a stray tap does nothing. The
    // LongPressButton has to be added by the first Do, because the second one fetches it with Get
    // to connect the handler.
    const View forget = Faced(Style::Danger, Captioned("home.developer.forget", Style::Danger))
                            .Named("Forget")
                            .Width(520)
                            .Do(AsControl<LongPressButton>())
                            .Do([](Node& node) {
                                node.Get<LongPressButton>()->onLongPress.Connect(node.Add<DebugDeleteData>(),
                                                                                 &DebugDeleteData::LongTap);
                            });
    // These tools have no dialog class of their own, so a plain Component serves as the window's
    // owner.
    const Ref<Dialog> window =
        Window(*screen.AddChild("DeveloperTools").Add<Component>(), {.title = "home.developer", .closable = true},
               reset("home.developer.roulette", &HomeManager::ResetRoulette),
               reset("home.developer.achievements", &HomeManager::ResetAchieveAll), Label("home.developer.achievement"),
               Grid({.columns = kAchievementCategories, .size = {96, 88}, .spacing = {10, 10}},
                    Repeat(kAchievementCategories, category)),
               forget);
    // Stays hidden unless something activates home.debugObjects, and it is the way into the window
    // above.
    Placed(kit::Button("home.developer", Style::Danger, [window] { window->Open(); }), {110, 290})
        .Size(190, 64)
        .Hidden()
        .Into(home.debugObjects)
        .BuildIn(screen);
}

void BuildTutorials(HomeManager& home, Node& screen) {
    home.tutorial_1 = BuildTutorial1(screen);
    home.tutorial_2 = BuildTutorial2(screen);
    home.tutorial_3 = BuildTutorial3(screen);
    // This one stays up, below the hall and hardly dimming it, until every machine has been tapped.
    home.tutorial_5 = BuildTutorial5(screen, [] {});
    // These changes reach into the finished window, so they must follow BuildTutorial5, and they
    // rely on its having a child named icon_down.
    Dialog& lesson = *home.tutorial_5->_dialog;
    lesson.maxAlpha = 0.12f;
    lesson.window->anchoredPosition.y = -340;
    lesson.window->Find("icon_down")->SetActive(false);
    // Gives the floor manager the lesson's node as the parent for tap areas during the tutorial,
    // the other end of the move that BuildFloorButtons prepares. Needs home.casinoManager to be
    // set.
    home.casinoManager->_changeParentInTutorial = lesson.node;
}

}  // namespace

Ref<HomeManager> BuildHome(Node& root) {
    const auto self = root.AddChild("HomeManager").Add<HomeManager>();
    HomeManager& home = *self;
    home.node->Add<GoogleAnalyticsLogScreen>();
    // The town comes first because the header wiring, the floor buttons, the balloon and the
    // upgrade dialog below all read home.casinoManager.
    home.casinoManager = BuildTown(root);
    home.npcMoveManager = BuildTownGuests(root);

    Node& screen = Screen(root);
    // A second screen with its own sorting order, so that flying coins and bursts are layered
    // apart from the buttons and need not be built after them.
    Node& effects = Screen(root, "Effects", SortingOrder::kEffects);
    // Instance is looked up at the tap and not here, since the purchase dialog is not built until
    // further down.
    const auto header = BuildUserInfoHeader(screen, [] { PurchaseShopDialog::Instance->Open(); });
    // HomeManager and the floor manager share the header's coin icon, both its animator and its
    // node, so coins from either land on the same spot. Set this before BuildBalloon, which copies
    // _toCoinMovePosition.
    home._coinAddAnimation = home.casinoManager->_coinAddAnimation = header->coinIcon;
    home._toCoinMovePosition = home.casinoManager->_toCoinMovePosition = header->coinIcon->node;
    home.headerCoinRect = header->coinIcon->node->Parent();
    home.headerTipRect = header->ticketIcon->node->Parent();

    BuildFloorButtons(*home.casinoManager, screen, effects);
    BuildBalloon(home, screen, effects);
    BuildCoinOffer(home, screen, effects);
    BuildTicketOffer(home, *header, screen, effects);
    BuildDeveloperTools(home, screen);
    const HomeMenus menus = BuildHomeMenus(screen);
    Footer(home, Bind(menus.settings, &SettingDialog::Initialize)).BuildIn(screen);
    // Until the home record has arrived there is nothing for a button to act on.
    Layer("TouchFilter").With<HitArea>().Into(home._disableTouchBackFilter).BuildIn(screen);
    // Has no picture, so it can catch taps without being seen. Unlike the filter above it starts
    // hidden, and it belongs to the effects screen.
    Layer("TransparentFilter").With<HitArea>().Hidden().Into(home._transparentFilter).BuildIn(effects);

    home.myPage = menus.myPage;
    // The gift icon belongs to the footer, so the footer must have been built before its Image can
    // be handed to the player's page.
    home.myPage->_notificationImages.push_back(home._notificationImage->Get<Image>());
    home.informationDialog = menus.notices;
    home.loginBonusDialog = menus.loginBonus;
    home._rouletteDialog = menus.roulette;
    home.reviewManager = BuildReviewManager(screen);
    BuildPurchaseShopDialog(screen);
    home.reportDialog = BuildReportDialog(screen);
    // The way back: once a payout is confirmed, the report calls CheckBadges on this manager.
    home.reportDialog->_homeManager = self;
    home.casinoNotEnoughDialog = Brightmoor::BuildCasinoNotEnoughDialog(screen);

    // Goes under root, unlike the other dialogs here. It borrows the reward dialog, so it must
    // come after BuildCoinOffer.
    const auto upgrades = home.casinoReinforceDialog = Brightmoor::CasinoReinforce::BuildCasinoReinforceDialog(root);
    upgrades->_homeManager = self;
    upgrades->_casinoManager = home.casinoManager;
    upgrades->_rewardDialog = home._rewardDialog;
    upgrades->_coinNotEnoughtDialog = BuildCoinNotEnoughDialog(screen);
    home.floorReinforceButton = upgrades->_interiorObj->_reinforceButton->image;

    upgrades->_achieveButton = menus.achieveButton;

    BuildTutorials(home, screen);
    return self;
}
