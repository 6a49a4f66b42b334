/*
 * Builds the dialogs of a slot game and ties them to it. BuildGameDialogs is the entry: two plain
 * windows call straight into the game, while the paytable, the result and the chip shop get a
 * component whose fields the views fill. Names and order matter here, as the result's animation
 * finds its targets by path, and the paytable's rows, tabs and pages are later found by position.
 */
#include "core/format.h"
#include "kit/kit.h"
#include "services/purchase/purchase_shop_dialog.h"
#include "slot/dialogs/slot_buy_chip_dialog.h"
#include "slot/dialogs/slot_result_dialog.h"
#include "slot/dialogs/slot_role_help_manager.h"
#include "slot/dialogs/ticket_offer_view.h"
#include "slot/game/slot_views.h"

namespace {

using namespace kit;
using Game = SlotGameManager;

Ref<SlotBuyChipDialog> BuildChipDialog(Node& parent) {
    const auto self = parent.AddChild("BuyChips").Add<SlotBuyChipDialog>();
    self->dialog = Window(*self, {.title = "slot.buy_title", .onClose = Bind(self, &SlotBuyChipDialog::Close)},
                          Paragraph("slot.buy_text"), TicketOffer(self->chipPriceText, self->chipVolumeText),
                          Holding("slot.diamonds_held", "icon_diamond", self->diamondNumText),
                          kit::Button("slot.trade", Style::Primary, self, &SlotBuyChipDialog::BuyButton));
    return self;
}

// The path from this row through Column to Coins is used by the animation in BuildResult, so
// renaming or nesting differently would leave the count without its pulse.
View PlayerRow(SlotResultDialog::ResultData& row, const std::string& name, Color changeColor) {
    return ListRow(
               136, Icon("chara_1", 104).Into(row.iconImage),
               Lines(Value(kHeading.Left().Verbatim()).Into(row.nameText),
                     Value(kCaption.Left().Sized(26)).Into(row.levelText)),
               Column({.align = Anchor::Right}, Amount("icon_coin", kHeading).Named("Coins").Into(row.currentCoinText),
                      Value(kHeading.Colored(changeColor)).Named("Change").Into(row.changeCoinText))
                   .Fit())
        .Named(name);
}

Ref<SlotResultDialog> BuildResult(Node& parent, const Ref<Game>& game) {
    const auto self = parent.AddChild("Result").Add<SlotResultDialog>();
    const View total =
        Picture("panel_plum")
            .Named("Total")
            .Size(kWindowContentWidth, 250)
            .Children(
                Box("Shine", Rays(620).At(0, 30)).Stretch({14, 14, 14, 60}).With<Mask>(),
                Picture("prop_hoard").Pin(Anchor::Top, 0, -96),
                Label("slot.coins_won", kOutlined.Sized(28)).Pin(Anchor::Top, 0, -36),
                Picture("pill").Size(520, 84).Pin(Anchor::Bottom, 0, 60),
                Value(kJackpot.Sized(60)).Named("Won").Width(470).Pin(Anchor::Bottom, 0, 60).Into(self->totalCoinText),
                Sparkles().Stretch(Insets::All(24)));
    self->dialog = Window(
        *self, {.title = "slot.result", .spacing = 14}, total, PlayerRow(self->enemyData, "Owner", palette::kLoss),
        Picture("slot_arrow").Rotate(-90).Do(Plays(Bob(5, 0.9f))), PlayerRow(self->myData, "Player", palette::kGain),
        Gap(2), kit::Button("slot.go_home", Style::Primary, game, &Game::TransitionHomeButton).Width(340));

    // Once the window is open, the coins are counted, leave the owner and reach the player.
    Node& panel = *self->dialog->window;
    // The clip paces the counts of CallCountUp: the total takes 1 second from 0, the owner's coins
    // run from 1.15 to 1.65, the player's from 1.8 to 2.3. A longer count would overlap the next,
    // and 2.4 seconds leave room for the last pulse.
    AnimationClip tally(2.4f);
    // Ties three things to one moment: an event in the clip, the pulse of the number, and the
    // handler on the panel that starts the count. Spot 1 sends CallCountUp1, so the spots do not
    // share a message.
    const auto mark = [&](int spot, float time, const std::string& path) {
        const std::string message = Format("CallCountUp{0}", spot);
        tally.Event(time, message).Keys(path, Channel::Scale, {{time, 1}, {time + 0.12f, 1.22f}, {time + 0.5f, 1}});
        panel.OnMessage(message, Bind(self, &SlotResultDialog::CallCountUp, spot));
    };
    mark(0, 0, "Total/Won");
    mark(1, 1.15f, "Owner/Column/Coins");
    mark(2, 1.8f, "Player/Column/Coins");
    const auto animator = panel.Add<Animator>(tally);
    // Held still until the window has opened, or the counting would run during the opening.
    animator->SetEnabled(false);
    self->dialog->openCompleteEvent.Connect(animator, &Animator::SetEnabled, true);
    return self;
}

// Adds its text to the end of winCoinTexts, which SetRoleUI pairs with the symbol table by
// position. The rows must therefore be given in the table's order, without gaps.
View PayRow(SlotRoleHelpManager& paytable, SymbolType type, const std::string& note = {}) {
    const auto symbols = Repeat(kReelCount, [&](int) { return Icon(SymbolOf(type).spriteName, 84); });
    // Insurance gets a shield because SetRoleUI writes a rate there and not coins.
    View lines = Column(
        {.align = Anchor::Right},
        Amount(type == SymbolType::Insurance ? "icon_shield" : "icon_coin", kHeading).Into(paytable.winCoinTexts));
    if (!note.empty()) lines.Children(Label(note, kCaption));
    return ListRow(104, Row({}, symbols).Fit(), lines.Flexible().FitHeight()).Named(NameOf(type));
}

Ref<SlotRoleHelpManager> BuildPaytable(Node& parent) {
    using enum SymbolType;
    const auto self = parent.AddChild("Paytable").Add<SlotRoleHelpManager>();
    // The id must equal the tab's place in tabImages and its page's place in helpObjects, because
    // ChangeTab uses it as the index to both.
    const auto tab = [&](const std::string& key, int id) {
        return Tappable(
                   Picture("bt_7_off").Named(key).Width(288).Children(Label(key, kHeading).Stretch({16, 0, 16, 6})),
                   self, &SlotRoleHelpManager::ChangeTab, id)
            .Into(self->tabImages);
    };
    const auto page = [&](const auto&... rows) {
        return Column({.spacing = 8, .align = Anchor::Top}, rows...).Stretch().Into(self->helpObjects);
    };
    self->dialog = Window(
        *self, {.title = "slot.paytable", .onClose = Bind(self, &SlotRoleHelpManager::Close), .spacing = 14},
        Row({.spacing = 12}, tab("slot.tab_normal", 0), tab("slot.tab_fever", 1)).Fit(),
        Box("Pages",
            page(PayRow(*self, Low), PayRow(*self, Middle), PayRow(*self, High), PayRow(*self, Show, "slot.pays_show"),
                 PayRow(*self, Special, "slot.pays_fever"), PayRow(*self, Insurance, "slot.pays_insurance")),
            page(Icon("prop_word_fever", 400).Height(120), PayRow(*self, FeverLow), PayRow(*self, FeverMiddle),
                 PayRow(*self, FeverHigh), Gap(12), Paragraph("slot.fever_rules")))
            .Size(kWindowContentWidth, 664),
        Paragraph("slot.pays_per_bet", kCaption));
    return self;
}

}  // namespace

void BuildGameDialogs(Node& parent, const Ref<Game>& game) {
    // The two windows below have no class of their own, so a bare component serves as their owner.
    const auto owner = parent.Add<Component>();
    game->slotContinueDialog = Window(
        *owner, {.title = "slot.continue_title", .onClose = Bind(game, &Game::ContinueCancel), .name = "Continue"},
        Picture("slot_tickets"), Paragraph("slot.continue_text"),
        Buttons(kit::Button("slot.finish", Style::Plain, game, &Game::ResultButton),
                kit::Button("slot.buy_more", Style::Primary, game, &Game::OpenBuyChipContinue)));
    // Is given no close handler, unlike the window above, so retrying is the one action wired
    // here.
    game->communicationFailureDialog = Window(
        *owner, {.title = "slot.failure_title", .name = "Failure"}, Picture("icon_offline"),
        Paragraph("slot.failure_text"), kit::Button("slot.retry", Style::Primary, game, &Game::RetrySendResultButton));
    game->slotRoleHelpManager = BuildPaytable(parent);
    game->slotResultDialog = BuildResult(parent, game);
    game->slotBuyChipDialog = BuildChipDialog(parent);
    game->slotBuyChipDialog->slotGameManager = game;
    // The chip dialog's Initialize puts its handler on this shop, so the shop must be set before
    // the first opening.
    game->slotBuyChipDialog->purchaseShopDialog = BuildPurchaseShopDialog(parent);
}
