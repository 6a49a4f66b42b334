/*
 * Builds the casino selection scene and wires it to its manager. BuildCasinoSelectScene creates
 * the manager first, then the town, the guests and the controls, and the small view functions
 * store their texts, images and buttons in the manager's fields through Into. Those fields have to
 * be filled before the manager's start-up writes to them.
 */
#include "kit/kit.h"
#include "kit/tutorial_views.h"
#include "services/analytics/analytics.h"
#include "shop/shortage_dialogs.h"
#include "slot/select/casino_select_manager.h"
#include "slot/top_bar_view.h"
#include "town/town_view.h"

namespace Brightmoor::CasinoSelect {
namespace {

using namespace kit;
using Manager = CasinoSelectManager;

View Header(Manager& self) {
    return TopBar(BackButton(Manager::ChangeBackScene).At(-310, 0),
                  Pill("icon_coin", 270).Named("Coins").At(-60, 0).Into(self._haveCoinText),
                  Counter(AssetText::AssetType::Chip, 220).At(232, 0),
                  Value(kOutlined).Named("Setting").At(260, -100).Hidden().Into(self.settingValueText));
}

View Figure(const std::string& key, Ref<Text>& amount) {
    return Well(Label(key, kCaption).At(0, 22), Amount("icon_coin", kHeading).At(0, -16).Into(amount)).Size(216, 92);
}

// The portrait's icon_user_1 is a stand-by picture: SettingCasinoSelectUI replaces it with the
// owner's icon and fills in the level, name and amounts.
View OwnerCard(Manager& self) {
    const View portrait = Icon("icon_user_1", 140).Into(self._npcIcon);
    const View name = Row({.spacing = 12, .align = Anchor::Left},
                          Value(kHeading.Colored(palette::kMuted)).Named("Level").Into(self._levelText),
                          Value(kHeading.Sized(34).Left().Verbatim()).Named("Name").Flexible().Into(self._nameText))
                          .Size(440, 48);
    return Picture("window_frame")
        .Named("Owner")
        .Size(696, 262)
        .Children(View(portrait).At(-242, 22), View(name).At(88, 74),
                  Figure("visit.owner_coins", self._opponentHaveCoinText).At(-26, 0),
                  Figure("visit.revenue", self._profitText).At(202, 0),
                  Label("visit.hint", kCaption.Sized(24)).Width(620).At(0, -76));
}

// Takes the Ref, where the other view functions take a plain reference, because both buttons are
// bound to the manager's methods.
View Choices(const Ref<Manager>& self) {
    const View change =
        Box("Caption", Label("visit.change", kOutlined).Width(270).At(0, 19).Into(self->_moveText),
            Amount("icon_coin", kOutlined.Sized(26)).Named("Price").At(0, -20).Into(self->_moveValueText));
    return Box(
        "Choices",
        kit::Button(change, Style::Plain, self, &Manager::MoveCasino)
            .Named("Change")
            .Size(310, 120)
            .At(-186, 0)
            .Into(self->change_button),
        kit::Button(Label("visit.enter", kTitle.Sized(46)).Stretch(), Style::Primary, self, &Manager::StartEnterCasino)
            .Named("Enter")
            .Size(356, 120)
            .At(163, 0)
            .Into(self->enter_button));
}

}  // namespace

void BuildCasinoSelectScene(Node& root) {
    const auto self = root.AddChild("CasinoSelect").Add<Manager>();
    self->node->Add<GoogleAnalyticsLogScreen>();
    self->_casinoManager = BuildTown(root);
    Node& guests = root.AddChild("Guests");
    self->_casinoSelectNPCManager = guests.Add<CasinoSelectNPCManager>();
    // The order of these templates matters: a guest's index in this list is what SeatGuests passes
    // to SetPositionByNPCType.
    self->_casinoSelectNPCManager->_npc = BuildGuestTemplates(guests, VisitedGuestKinds());
    self->_casinoSelectNPCManager->_createTransform = guests;

    // SettingCasinoSelectUI indexes both arrays with the same number, so the usual look must stay
    // first and the off look second in each.
    self->_moveButtonSprite = {FindSprite("button_gold"), FindSprite("bt_13_off")};
    self->_moveButtonColor = {palette::kWhite, palette::kSand};
    self->normal = palette::kWhite;
    self->negative = palette::kBrightLoss;

    Node& screen = Screen(root);
    // The filter starts hidden; StartUp hands it to AwaitTutorialStart when a tutorial is running.
    Layer("Controls", Header(*self), Picture("bar_bottom").Dock(Anchor::Bottom).Height(160).StretchX(),
          OwnerCard(*self).Pin(Anchor::Bottom, 0, 290), Choices(self).Pin(Anchor::Bottom, 0, 72),
          Layer("Filter").TakesHits().Hidden().Into(self->transparentFilter))
        .BuildIn(screen);
    // Kept in two fields because MoveCasino sets IsFromCasino on the component but opens the
    // dialog it contains.
    self->_coinNotEnough = BuildCoinNotEnoughDialog(screen);
    self->_coinNotEnoughDialog = self->_coinNotEnough->_dialog;
    // That button would only lead back here.
    self->_coinNotEnough->_toSlotButton->node->SetActive(false);
    self->tutorial_1 = BuildTutorial1(screen);
    self->tutorial_2 = BuildTutorial2(screen);
}

}  // namespace Brightmoor::CasinoSelect
