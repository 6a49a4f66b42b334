/*
 * Builds the slot scene's node tree and ties it to one SlotGameManager. BuildSlotScene makes the
 * game and its managers first, because the view functions store nodes, texts and animators
 * straight into their fields. The machine is then built as one layer, from the room at the back to
 * the header in front. The spin button's manager comes into being during that step, so its link
 * back to the game is set afterwards. The tutorial, the debug panel and the dialogs follow, each
 * built over what is already there.
 */
#include "core/format.h"
#include "foundation/widgets/buttons.h"
#include "kit/kit.h"
#include "services/analytics/analytics.h"
#include "slot/developer/slot_debug_manager.h"
#include "slot/dialogs/slot_role_help_manager.h"
#include "slot/game/slot_views.h"
#include "slot/game/spin_button_manager.h"
#include "slot/top_bar_view.h"

namespace {

using namespace kit;
using Game = SlotGameManager;

// The middle of the deck on the sheet. The tutorial's hints are placed from it too, so moving the
// deck moves them along.
constexpr float kDeckY = -542;
// Shared by the chips pill and the tickets that fly to it, so the flight still ends at the pill if
// this changes.
constexpr float kChipsX = -160;

// Sends both halves of a press to the game. The second step looks up the CustomButton that
// AsControl puts on the node, so the two cannot change places.
View PressAndRelease(View face, const Ref<Game>& game, void (Game::*down)(), void (Game::*up)()) {
    return face.Do(AsControl<CustomButton>("")).Do([=](Node& node) {
        node.Get<CustomButton>()->onPointerDown.Connect(game, down);
        node.Get<CustomButton>()->onPointerUp.Connect(game, up);
    });
}

// The size follows the text, with the padding added around it.
View Bubble(const View& text) {
    return Column({.padding = Insets::Axes(28, 18)}, text).With<Image>(FindSprite("slot_hint")).Fit();
}

// Stands above what it points at, with its tail that far from its middle.
View Pointer(const View& text, float tailX = 0) {
    // The bottom pivot keeps the lower edge in place while longer text grows upwards. The bubble
    // is a column, so the tail has to leave the layout or it would be stacked under the text as
    // another row.
    return Bubble(text)
        .Pivot(Anchor::Bottom)
        .Children(Picture("slot_hint_tail").IgnoreLayout().Pin(Anchor::Bottom, tailX, -7));
}

// The quilted wall beside the machine. Only a wide screen shows it.
View SideWall(float side) {
    // Half the sheet's width of 720, so the walls begin where the machine ends.
    constexpr float kMachineEdge = 360;
    // Stretch comes first, then one anchor moves to the middle of the screen. The left wall so
    // runs from the screen's left edge to 360 left of the middle, and on a screen 720 wide nothing
    // of it is left.
    const auto beside = [side](Node& node) {
        node.Stretch(side < 0 ? Insets{0, 0, kMachineEdge, 0} : Insets{kMachineEdge, 0, 0, 0});
        (side < 0 ? node.anchorMax : node.anchorMin).x = 0.5f;
    };
    // Three lamps down each wall, at heights 360, -20 and -400. The sign of side mirrors them.
    const auto lamp = [side](int index) {
        return Box("Lamp", Icon("glow", 130).At(0, 26).Do(Plays(Blink(0.6f, 2.4f))), Picture("slot_lamp"))
            .At(side * (kMachineEdge + 68), 360 - 380 * static_cast<float>(index));
    };
    return Layer("SideWall", Picture("slot_quilt").Edit<Image>([](Image& image) { image.tiled = true; }).Do(beside),
                 Picture("slot_trim").Height(4000).At(side * (kMachineEdge + 8), 0), Repeat(3, lamp));
}

// Only a tall screen shows the coin tray.
View Room() {
    // The sheet ends at -640, so a tray hung by its top edge at -642 starts just below it.
    return Layer("Room", Picture("slot_wall").Stretch(), SideWall(-1), SideWall(1),
                 Picture("slot_tray").Pivot(Anchor::Top).At(0, -642));
}

View ChipsFlight() {
    AnimationClip flight(0.8f);
    const auto ticket = [&](int index) {
        const std::string name = Format("Ticket{0}", index);
        const float start = 0.04f * static_cast<float>(index), end = start + 0.49f;
        // Positions count from the box, which stands at the pill's icon. Adding -kChipsX takes the
        // pill's own shift back out, so the tickets start spread around a point near the middle,
        // 60 apart, and all end at 0.
        flight.Keys(name, Channel::X, {{start, -kChipsX + 60 * static_cast<float>(index - 2)}, {end, 0, Ease::InQuad}})
            .Keys(name, Channel::Y, {{start, -560}, {end, 0, Ease::InBack}})
            .Keys(name, Channel::Scale, {{start, 0}, {start + 0.12f, 1.8f}, {end, 0.9f}, {end + 0.05f, 0}});
        return Icon("icon_ticket", 58).Named(name);
    };
    // Making the tickets also writes their keys into flight, so this has to come before the clip
    // is handed to Plays.
    const auto tickets = Repeat(5, ticket);
    return Box("ChipsFlight", tickets).Do(Plays(flight));
}

View Header(const Ref<Game>& game) {
    // The text's insets, 46 on one side and 40 on the other, keep the number clear of the ticket
    // icon and the plus sign.
    const View chips = Pill("icon_ticket", 164)
                           .Named("Chips")
                           .Into(game->valuesUI.chipText)
                           .Edit<Text>([](Text& text) { text.node->Stretch({46, 0, 40, 0}); })
                           .Children(Picture("slot_plus").Pin(Anchor::Right, -14, 0));
    // The purchase effect and the busy bubble start hidden. The game gets references to them here,
    // as it does to the texts it fills in.
    return TopBar(PressAndRelease(Picture("button_back").Named("Back"), game, &Game::ReturnOrForceResultButtonDown,
                                  &Game::ReturnOrForceResultButtonUp)
                      .At(-310, 0)
                      .Into(game->effectUI.exitButton),
                  PressAndRelease(chips, game, &Game::OpenBuyChipHeaderButtonDown, &Game::OpenBuyChipHeaderButtonUp)
                      .At(kChipsX, 0),
                  Pill("icon_coin", 184).Named("Coins").At(48, 0).Into(game->valuesUI.totalCoinText),
                  Pill("icon_shield", 180).Named("Insurance").At(260, 0).Into(game->valuesUI.totalInsuranceText),
                  ChipsFlight().At(kChipsX - 66, 0).Hidden().Into(game->effectUI.chipPurchaseEffect),
                  Bubble(Paragraph("slot.busy", kBody, 480))
                      .Named("Busy")
                      .Pivot(Anchor::Top)
                      .At(-70, -54)
                      .Hidden()
                      .Into(game->effectUI.tapExplanation1));
}

// Makes the manager and gives it its faces. It returns the component so that Deck can store it in
// the game.
Ref<SpinButtonManager> BuildSpinButton(Node& parent) {
    const auto self = parent.AddChild("Spin").Add<SpinButtonManager>();
    // The word and the hint are placed from y as well, so they sink with the face: the word stands
    // at 19 when released and at 8 when pressed.
    const auto look = [&](const std::string& sprite, float y, const std::string& word, const std::string& hint) {
        return Picture(sprite)
            .Children(Value(kTitle.Sized(60), word).At(0, y + 12),
                      Label(hint, kOutlined.Sized(22)).Width(190).At(0, y - 36))
            .Into(self->buttonObjects);
    };
    // The order is fixed: SetButtonUI picks a face by its index, 0 for released, 1 for pressed and
    // 2 for auto-spin. Applying the box to the manager's own node puts the hit area on the node
    // that handles the presses.
    Box("Spin", look("slot_spin_up", 7, "SPIN", "slot.hold_for_auto"),
        look("slot_spin_down", -4, "SPIN", "slot.hold_for_auto").Hidden(),
        look("slot_spin_auto", -2, "AUTO", "slot.tap_to_stop").Do(Plays(Pulse(1.03f, 0.7f))).Hidden())
        .Size(248, 176)
        .TakesHits()
        .ApplyTo(*self->node);
    return self;
}

// Bet on the left, spin in the middle, paytable on the right. The whole deck carries an animator
// that would carry it 600 down within 0.4 s, below the sheet. It is switched off at once, so the
// deck stays in place until the animator is enabled.
View Deck(const Ref<Game>& game) {
    constexpr float kSideX = 240, kSideWidth = 204;
    Game::EffectUI& ui = game->effectUI;
    const View bet =
        Faced(Style::Video, Value(kOutlined.Sized(32)).Stretch().Into(ui.betButtonText)).Named("Bet").Width(kSideWidth);
    // Slides up by 20 in the first 0.2 s, stays fully visible until 1.3 s and has faded out at 1.6
    // s.
    const auto notice = AnimationClip(1.6f)
                            .Keys("", Channel::OffsetY, {{0, -20}, {0.2f, 0, Ease::OutBack}})
                            .Keys("", Channel::Alpha, {{0, 0}, {0.1f, 1}, {1.3f, 1}, {1.6f, 0}});
    // Shows the bet while its button is away.
    const View plate = Picture("pill")
                           .Named("BetPlate")
                           .Size(kSideWidth - 16, 64)
                           .Children(Value(kLight.Sized(32).Colored(palette::kGold)).Stretch());
    // The plate has the same place as the bet button and comes before it, so the button covers it
    // while it is shown.
    return Box("Deck", View(plate).At(-kSideX, 0).Into(ui.betPlateText),
               PressAndRelease(bet, game, &Game::ChangeBetButtonDown, &Game::ChangeBetButtonUp)
                   .At(-kSideX, 0)
                   .Into(ui.betButtonObject),
               Part(BuildSpinButton).Into(game->spinButtonManager),
               kit::Button("slot.paytable", Style::Plain, [game] { game->slotRoleHelpManager->Open(); })
                   .Width(kSideWidth)
                   .At(kSideX, 0),
               Pointer(Paragraph("", kBody, 380), -130)
                   .Named("BetNotice")
                   .At(-110, 66)
                   .Do(Plays(notice))
                   .Hidden()
                   .Into(ui.betEffect)
                   .Into(ui.betChangeText),
               Pointer(Paragraph("slot.bet_locked", kBody, 440), -150)
                   .Named("BetLocked")
                   .At(-90, 66)
                   .Hidden()
                   .Into(ui.tapExplanation2))
        .At(0, kDeckY)
        .With<Animator>(AnimationClip(0.4f).Keys("", Channel::OffsetY, {{0, 0}, {0.4f, -600, Ease::InBack}}))
        .Into(ui.slotUnderAnimator)
        .Edit<Animator>([](Animator& animator) { animator.SetEnabled(false); });
}

// Hidden outside the tutorial.
void BuildTutorial(Node& parent, const Ref<Game>& game) {
    Game::EffectUI& ui = game->effectUI;
    // 104 above the deck's middle, with the tail centred, so the hint points down at the spin
    // button.
    const auto hint = [](const std::string& key) {
        return Pointer(Paragraph(key, kBody, 500)).At(0, kDeckY + 104).Do(Plays(Bob(8, 1)));
    };
    // The layer is built before the windows because both take its component as their first
    // argument. Of the two hints, the second starts hidden inside the layer, so showing the layer
    // brings up the first alone.
    const auto self = Layer("Tutorial", hint("slot.tutorial_spin").Into(ui.tutorialSpinObject),
                            hint("slot.tutorial_again").Hidden().Into(ui.tutorialSpin2Object))
                          .Hidden()
                          .BuildIn(parent)
                          .Add<Component>();

    const auto prizes = Row({}, Picture("image_symbol_6"), Picture("image_symbol_7"), Picture("image_symbol_8")).Fit();
    // The button looks the window up through the game when it is pressed. It cannot capture the
    // window itself, which does not exist until this call returns.
    ui.tutorialFeverObject = Window(
        *self, {.title = "slot.tutorial_fever_title", .name = "FeverLesson"}, prizes, Paragraph("slot.tutorial_fever"),
        kit::Button("ok", Style::Primary, [game] { game->effectUI.tutorialFeverObject->Close(); }));
    // Unlike the fever lesson's button, which just closes its window, this one goes on to the
    // game's ResultButton.
    ui.tutorialEndObject = Window(
        *self, {.title = "slot.tutorial_end_title", .closable = true, .name = "EndLesson"},
        Box("Haul", Rays(340), Icon("image_symbol_8", 200).Do(Plays(Wiggle())), Sparkles().Stretch()).Size(340, 220),
        Paragraph("slot.tutorial_end"), kit::Button("slot.finish", Style::Primary, game, &Game::ResultButton));
}

}  // namespace

void BuildSlotScene(Node& root) {
    const auto game = root.AddChild("SlotGame").Add<SlotGameManager>();
    game->node->Add<GoogleAnalyticsLogScreen>();
    // StageView and OverlaysView read these managers and write into them, so they must exist
    // before the layers are made.
    game->reelManager = game->node->Add<ReelManager>();
    game->slotWinEffectManager = game->node->Add<SlotWinEffectManager>();
    game->feverAnimationController = game->node->Add<FeverAnimationController>();
    game->slotEffectParameter = TunedReels();

    Node& screen = Screen(root);
    Layer("Machine", Room(), StageView(game), CabinetView(game), Deck(game), OverlaysView(game), Header(game))
        .BuildIn(screen);
    // Deck has stored the manager by now. Its press handlers and Update call the game through this
    // link, so it must be set before the first press.
    game->spinButtonManager->slotGameManager = game;
    BuildTutorial(screen, game);
    game->slotDebugManager = BuildSlotDebugPanel(screen, game);
    // Built last, so that dialogs lie over the machine, the tutorial and the debug panel.
    game->dialogs = Layer("Dialogs").BuildIn(screen);
    BuildGameDialogs(*game->dialogs, game);
}
