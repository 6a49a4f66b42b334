/*
 * Builds the shop scene and wires its parts together. BuildShop adds the manager and the card
 * generator, then lays out the wall, the showcase, the three pages of cards, the front and the
 * footer with its tabs, storing the parts that the manager and generator need in their fields. The
 * header, dialogs and tutorial windows come next, and last the references between them. The order
 * matters: a field can be used directly only after its part is built, while button actions look
 * their dialog up when tapped.
 */
#include "engine/scene/scenes.h"
#include "kit/kit.h"
#include "kit/tutorial_views.h"
#include "rewards/achieve_button.h"
#include "rewards/get_item_dialog.h"
#include "rewards/piggybank_dialog.h"
#include "rewards/roulette_dialog.h"
#include "services/analytics/analytics.h"
#include "services/purchase/purchase_shop_dialog.h"
#include "shop/shop_manager.h"
#include "shop/shop_views.h"
#include "shop/shortage_dialogs.h"
#include "town/animals.h"

namespace Brightmoor::Shop {
namespace {

constexpr float kFooterHeight = 132, kFrontHeight = 316, kShelfGap = 34;
// The pages reach from 152 to 964 above the bottom edge. Two rows of tall cards with their gap
// take 2 * 370 + 34 = 774, which fits into 812; a taller card or a third row would not.
constexpr float kPagesBottom = kFooterHeight + 20, kPagesHeight = 812;

// Scales its node down to the room that its parent has, and to nothing where that is too little to be worth it.
class FitsHeight : public LayoutBehaviour {
public:
    void Arrange(int /*axis*/) override {
        // The node is never enlarged. With a height of 290, a room of 200 gives a scale of about
        // 0.69, while a room of 130 gives about 0.45, which is under half and so becomes 0.
        const float scale = std::min(node->Parent()->Size().y / node->Size().y, 1.f);
        node->localScale = Vec3::All(scale < 0.5f ? 0 : scale);
    }
};

View Tiled(const std::string& sprite) {
    return kit::Picture(sprite).Edit<Image>([](Image& image) { image.tiled = true; });
}

// Two shelves, and on them the copies of one card.
View Page(const std::string& name, Ref<ShopProduct>& original, Ref<ShopProduct> (*buildCard)(Node&), Vec2 cardSize,
          int perShelf) {
    // Each board is centred 14 below the lower edge of its row of cards. For tall cards that is 17
    // - 14 = 3 and -370 - 17 - 14 = -401, so the boards lie 404 apart, one card and one gap.
    const auto board = [cardSize](int row) {
        // Only a wide screen shows the plants.
        const auto plant = [](float x) { return kit::Picture("shop_plant").Pivot(Anchor::Bottom).At(x, 12); };
        return kit::Picture("shop_shelf")
            .At(0, (row == 0 ? kShelfGap / 2 : -cardSize.y - kShelfGap / 2) - 14)
            .StretchX(8, 8)
            .Children(plant(-416), plant(416));
    };
    // Both spacings give rows of the same width: three tall cards take 3 * 212 + 2 * 14 = 664, and
    // two insurance cards 2 * 320 + 24 = 664. A new card size needs its spacing worked out again.
    const auto arrange = [=](AlignmentLayoutGroup& group) {
        group.nodeSize = cardSize;
        group.spacing = {perShelf == 2 ? 24.f : 14.f, kShelfGap};
        group.maxNum = perShelf;
    };
    // The card built here is the template that the generator copies, and it sits inside the layout
    // group so that its copies are arranged there too. The page grows from 0.94 to full size in a
    // quarter of a second.
    return kit::Layer(name, kit::Repeat(2, board),
                      kit::Layer("Cards", kit::Template(buildCard).Into(original))
                          .With<AlignmentLayoutGroup>()
                          .Edit<AlignmentLayoutGroup>(arrange))
        .Do(kit::Plays(AnimationClip(0.25f).Keys("", Channel::Scale, {{0, 0.94f}, {0.25f, 1, Ease::OutBack}})));
}

View Pages(ShopManager& self) {
    ShopProductGenerator& generator = *self._shopProductGenerator;
    // Into picks the part by the type of the reference. That is how a page yields its layout
    // group, although the group sits on the inner Cards layer. The tutorial switches off the
    // groups of the guests and the policies, so those two are kept; the packs' group is not.
    return kit::Box(
               "Pages",
               Page("Guests", generator._npcObj, BuildGuestCard, kTallCardSize, 3)
                   .Into(self._npcTransform)
                   .Into(self._alignmentLayoutGroup_npc),
               Page("Policies", generator._insuranceObj, BuildInsuranceCard, kInsuranceCardSize, 2)
                   .At(0, -46)
                   .Children(kit::Paragraph("shop.about_insurance", kit::kOutlined.Sized(26), 660).At(0, 384))
                   .Into(self._insuranceTransform)
                   .Into(self._insuranceAlignmentLayoutGroup),
               Page("Packs", generator._ticketcoinObj, BuildPackCard, kTallCardSize, 3).Into(self._ticketcoinTransform),
               kit::Label("shop.all_guests", kit::kOutlined.Sized(26).Colored(kit::palette::kGold))
                   .Named("AllGuests")
                   .Width(680)
                   .At(0, 412)
                   .Hidden()
                   .Into(generator._completeText))
        .Dock(Anchor::Bottom, 0, kPagesBottom)
        .Height(kPagesHeight)
        .StretchX();
}

// The shopkeeper among his wares, in the room that a tall screen has above the cards.
View Showcase() {
    // Half the size is added to the height so that wares of different sizes stand on one line: the
    // centre of a 100 icon is at 94 and that of a 150 icon at 119, and both have their foot at 44.
    const auto ware = [](const char* sprite, float size, float x) {
        return kit::Icon(sprite, size).Pin(Anchor::Bottom, x, 44 + size / 2);
    };
    const View keeper = Animals::Portrait({Animal::Pig, 1, {"top_hat", "bow_tie"}})
                            .Scale(2.4f)
                            .With<Animator>(Animals::Wave(Animal::Pig));
    const View wares = kit::Box("Wares", kit::Picture("shop_shelf").Width(704).Pin(Anchor::Bottom, 0, 34),
                                ware("icon_gift", 100, -280), ware("icon_cointower", 150, -160),
                                View(keeper).Pin(Anchor::Bottom, 0, 50), ware("icon_chippack", 140, 160),
                                ware("icon_trophy", 110, 280), kit::Sparkles(5).Stretch());
    // The outer box is the room that FitsHeight measures: the screen less 316 at the top and 964
    // at the bottom. A screen 1570 high shows the wares at full size, one of 1500 at 220 / 290,
    // about 0.76, and below 1425 they vanish.
    return kit::Box("Showcase", View(wares).Size(704, 290).Dock(Anchor::Bottom).With<FitsHeight>())
        .Stretch({0, kFrontHeight, 0, kPagesBottom + kPagesHeight});
}

// The awning and the sign, between the ways to the roulette and the piggy bank.
View Front(ShopManager& self) {
    // Takes a pointer to the manager's field, not the dialog itself, because the dialogs are built
    // after the front. The field is read when the button is tapped; reading it here would capture
    // an empty reference.
    const auto open = [manager = Ref(self)](auto dialog) {
        return [manager, dialog] { ((*manager).*dialog)->StartInitialize(); };
    };
    const kit::TextStyle caption = kit::kOutlined.Sized(23);
    // The roulette and the piggy bank both start hidden, and their references go to the manager,
    // which decides when they appear.
    return kit::Layer(
        "Front", Tiled("shop_awning").Dock(Anchor::Top, 0, -110).StretchX(),
        kit::Picture("shop_sign")
            .Pin(Anchor::Top, 0, -212)
            .Children(kit::Label("shop.title", kit::kJackpot.Sized(50)).Width(260).At(0, 5),
                      kit::Sparkles(4).Stretch()),
        kit::Tappable(kit::Picture("bt_shop_1_1"), open(&ShopManager::_rouletteDialog))
            .Named("Roulette")
            .Pin(Anchor::Top, -270, -226)
            .Hidden()
            .Into(self._rouletteImage)
            .Children(kit::Label("shop.roulette", caption).Pin(Anchor::Bottom, 0, 8))
            .Do(kit::Plays(kit::Wiggle(3.1f))),
        kit::Tappable(kit::Icon("piggy_whole", 144), open(&ShopManager::_piggybankDialog))
            .Named("Piggy")
            .Pin(Anchor::Top, 270, -224)
            .Hidden()
            .Into(self._piggyButton)
            .Children(kit::Value(caption).Width(170).Pin(Anchor::Bottom, 0, 8).Into(self._piggyResetTimeText))
            .Do(kit::Plays(kit::Bob(6))));
}

Ref<ShopButton> BuildTabs(Node& parent) {
    auto self = parent.AddChild("Tabs").Add<ShopButton>();
    self->_activeButtonSprite = FindSprite("button_gold");
    self->_notactiveButtonSprite = FindSprite("button_violet");
    self->_activeColor = kit::palette::kWhite;
    self->_notactiveColor = Color::Hex(0xefe3fa);
    // TypeChangeCheck counts tabs from 1, so index 0, the guests, passes 1 and the packs pass 3.
    // The names, keys and icons are read by the same index and must keep one order.
    const auto tab = [self](int index, Ref<Image>& button, Ref<Text>& text) {
        constexpr const char *kNames[] = {"Guests", "Insurance", "Packs"},
                             *kKeys[] = {"shop.tab_guests", "shop.tab_insurance", "shop.tab_packs"},
                             *kIcons[] = {"icon_user_1", "icon_shield", "icon_chippack"};
        const View content = kit::Layer("Face", kit::Icon(kIcons[index], 56).At(0, 28),
                                        kit::Label(kKeys[index], kit::kOutlined.Sized(25)).StretchX().At(0, -22));
        return kit::Button(content, kit::Style::Plain, self, &ShopButton::TypeChangeCheck, index + 1)
            .Named(kNames[index])
            .Size(184, 102)
            .Into(button)
            .Into(text);
    };
    // ApplyTo lays the row out on the node that already carries the ShopButton, instead of adding
    // a child for it.
    kit::Row({.spacing = 10}, tab(0, self->_npcButton, self->_npcButtonText),
             tab(1, self->_insuranceButton, self->_insuranceButtonText),
             tab(2, self->_cointicketButton, self->_cointicketText))
        .Fit()
        .ApplyTo(*self->node);
    return self;
}

void BuildShop(Node& root) {
    Node& screen = kit::Screen(root);
    screen.Add<GoogleAnalyticsLogScreen>();
    const auto self = screen.Add<ShopManager>();
    // This has to be set before Pages runs, since Pages dereferences it to store the card
    // templates.
    const auto generator = self->_shopProductGenerator = screen.Add<ShopProductGenerator>();
    // The order is fixed by the field: coins first, then diamonds.
    generator->_paymentTypeSprites = {FindSprite("icon_coin"), FindSprite("icon_diamond")};
    generator->_rankColors = {Color::Hex(0x8f4516), Color::Hex(0x44598c), Color::Hex(0xa3213e), Color::Hex(0x67309a)};
    // The purchase dialog does not exist yet. The action holds the manager and finds the dialog
    // when it runs, so it can already be given to the header.
    const Action buyDiamonds = [self] { self->_purchaseShopDialog->Open(); };

    kit::Layer("Shop", Tiled("shop_wall").Stretch(), Showcase(), Pages(*self), Front(*self),
               kit::Picture("bar_bottom")
                   .Named("Footer")
                   .Dock(Anchor::Bottom)
                   .Height(kFooterHeight)
                   .StretchX()
                   .Children(kit::BackButton(self, &ShopManager::ToBackScene).At(-298, -8),
                             kit::Part(BuildTabs).At(58, -8).Into(self->_shopButton)))
        .BuildIn(screen);
    const auto header = BuildUserInfoHeader(screen, buyDiamonds);

    self->_buyDialog = BuildBuyDialog(screen);
    // The purchase effects fly to the header, so the header has to be built before this dialog.
    self->_shopPurchaseComplete = BuildShopPurchaseComplete(screen, *header);
    self->_purchaseShopDialog = BuildPurchaseShopDialog(screen);
    const auto prize = BuildGetItemDialog(screen);
    self->_rouletteDialog = BuildRouletteDialog(screen, prize);
    self->_piggybankDialog = BuildPiggybankDialog(screen, prize);
    self->tutorial_1 = kit::BuildTutorial1(screen);
    self->tutorial_2 = kit::BuildTutorial2(screen);
    self->transparentFilter = kit::Layer("Filter").TakesHits().Hidden().BuildIn(screen);

    // From here on the finished parts are introduced to each other, so each builder above must
    // already have run.
    self->_buyDialog->_shopManager = self;
    self->_buyDialog->_shopPurchaseComplete = self->_shopPurchaseComplete;
    self->_buyDialog->_achieveButton = BuildAchieveButton(screen, AchieveButton::kOpenThroughHome);
    // The values follow the order of the fields in ShopDialogs: purchase check, shortage of
    // diamonds, shortage of coins, tutorial. The next statement reaches into this struct and so
    // cannot come before it.
    generator->dialogs = {self->_buyDialog, BuildDiamondShortage(screen, buyDiamonds), BuildShopNotEnoughDialog(screen),
                          self->tutorial_2};
    generator->dialogs._shopNotEnoughDialog->_shopButton = self->_shopButton;
    // These three are the controls that the tutorial points at, and InitializeTutrialParent reads
    // their parents, so they must be set before it runs.
    self->_insuranceTab = self->_shopButton->_insuranceButton;
    self->_buyButton = self->_buyDialog->_buyButtonImage;
    // Takes the Button that the search through the dialog finds, so adding another button to that
    // dialog can change what the tutorial points at.
    self->_completeBuyButton = self->_shopPurchaseComplete->node->GetInChildren<Button>()->image;
}

}  // namespace
}  // namespace Brightmoor::Shop

void RegisterShop() {
    Scenes::Register("Shop", Brightmoor::Shop::BuildShop);
}
