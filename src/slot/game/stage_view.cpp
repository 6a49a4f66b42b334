/*
 * Describes the stage above the reels and the effects that cover them. StageView fills the win
 * effect manager with one hidden act for each effect type, the fever party and the curtain's
 * animator. OverlaysView adds the filter shown during a performance, the fever's entry and the
 * coin burst. Control comes back by two ways: the entry's clips send events to the
 * FeverAnimationController, and the hosts and the filter read the game's state for themselves.
 */
#include "kit/kit.h"
#include "slot/game/slot_views.h"
#include "slot/stage/performances.h"
#include "slot/stage/stagecraft.h"

namespace {

using namespace kit;
using stagecraft::kStageSize;

// The stage's floor. The reels' window ends at -168 + 240 = 72, so 106 are left between the two.
constexpr float kStageY = 178;
constexpr Color kShade = palette::kDim.WithAlpha(0.8f);

// Each half shrinks to 0.12 of its width in 0.9 s, or grows back. Both triggers work from any
// state, so a curtain can turn round halfway, and the blending smooths the jump between the clips.
// "closed" has no clip and leaves the curtain as it was built, at full width.
AnimatorController CurtainMoves() {
    const auto draw = [](float from, float to) {
        const std::vector<AnimationClip::Key> width{{0, from}, {0.9f, to}};
        return AnimationClip(1).Keys("Left", Channel::ScaleX, width).Keys("Right", Channel::ScaleX, width);
    };
    constexpr float kGathered = 0.12f;
    return AnimatorController()
        .State("closed")
        .State("start", draw(1, kGathered))
        .State("close", draw(kGathered, 1))
        .OnTrigger(AnimatorController::kAnyState, "start", "start")
        .OnTrigger(AnimatorController::kAnyState, "close", "close")
        .Blending(0.15f);
}

// The first match wins, so the order matters. A performance sends the hosts away even when the
// game is already at its result, and suspense has to be tested before the plain spin, which would
// otherwise hide it.
HostMood MoodOf(const SlotGameManager& game) {
    if (game.slotWinEffectManager->IsEffectPlaying) return HostMood::Away;
    if (game.isMoveLaneEffect || game.CurrentGameState == SlotGameManager::GameState::Result) return HostMood::Cheering;
    if (game.IsInSuspense()) return HostMood::Tense;
    return game.CurrentGameState == SlotGameManager::GameState::Spin ? HostMood::Watching : HostMood::Waiting;
}

// An act starts hidden and carries a SlotWinEffect that knows its manager.
View Act(View performance, const Ref<SlotWinEffectManager>& stage) {
    return performance.Hidden().Do([stage](Node& node) { node.Add<SlotWinEffect>()->slotWinEffectManager = stage; });
}

View ReelShade() {
    return Picture("slot_drum").Size(kReelsSize.x, kReelsSize.y).Tint(kShade);
}

// Offers the skip button during a performance, and goes when that is over.
class ReelFilter : public Component {
public:
    explicit ReelFilter(Ref<SlotGameManager> game) : game_(std::move(game)) {}

    // The button is shown again each time, so hiding it during one performance does not carry over
    // to the next.
    void OnEnable() override { game_->skipButton->SetActive(true); }
    // The flag is read every frame, so the filter goes however the performance came to its end.
    void LateUpdate() override { node->SetActive(game_->slotWinEffectManager->IsEffectPlaying); }

private:
    Ref<SlotGameManager> game_;
};

// Stores both the skip button and the filter itself. ReelFilter uses the button as soon as it is
// enabled, so the button must be stored by then.
View ShowFilter(const Ref<SlotGameManager>& game) {
    return Box("ShowFilter", ReelShade(), Rays(440).At(0, 60), Picture("image_symbol_9").At(0, 110).Do(Plays(Bob())),
               Label("slot.show_time", kJackpot).At(0, -20).Do(Plays(PopIn())),
               kit::Button("slot.skip", Style::Quiet, game, &SlotGameManager::SkipWinEffectButton)
                   .At(0, -160)
                   .Into(game->skipButton))
        .At(0, kReelsY)
        .Hidden()
        .With<ReelFilter>(game)
        .Do(Plays(AnimationClip(0.3f).Keys("", Channel::Alpha, {{0, 0}, {0.3f, 1}})))
        .Into(game->slotWinEffectManager->effectReelFilter);
}

// The three steps of the entry. The names in the clips are paths to the children that FeverEntry
// builds, and the event names are those it listens for, so a renamed node or event must change in
// both places.
AnimatorController FeverEntryMoves() {
    constexpr float kStrike = 0.9f, kFlash = 0.85f, kCutIn = 1.25f;
    // The flash fades by 0.35 s, stays dark until 0.75 s and is back at 0.6 when the strike ends
    // and the event is sent.
    const auto elect =
        AnimationClip(kStrike)
            .Keys("Lightning", Channel::Active, {{0, 1}})
            .Keys("Flash", Channel::Active, {{0, 1}})
            .Keys("Flash", Channel::Alpha, {{0, 0.6f}, {0.35f, 0}, {kStrike - 0.15f, 0}, {kStrike, 0.6f}})
            .Event(kStrike, "EventStartScreenAnimation");
    // Starts with the flash at 0.6, where the strike left it, so no jump shows between the two
    // clips.
    const auto filter = AnimationClip(0.4f)
                            .Keys("Filter", Channel::Active, {{0, 1}})
                            .Keys("Flash", Channel::Active, {{0, 1}, {0.4f, 0}})
                            .Keys("Flash", Channel::Alpha, {{0, 0.6f}, {0.4f, 0}});
    // The symbols change behind the flash.
    const auto cutIn =
        AnimationClip(kCutIn)
            .Keys("Filter", Channel::Active, {{0, 1}, {kFlash, 0}})
            .Keys("Banner", Channel::Active, {{0, 1}})
            .Keys("Banner", Channel::ScaleY, {{0, 0}, {0.15f, 1, Ease::OutBack}, {kCutIn - 0.15f, 1}, {kCutIn, 0}})
            .Keys("Banner/Word", Channel::X,
                  {{0, 720},
                   {0.25f, 16, Ease::OutCubic},
                   {kCutIn - 0.2f, -16, Ease::Linear},
                   {kCutIn, -720, Ease::InQuad}})
            .Keys("Flash", Channel::Active, {{0, 1}})
            .Keys("Flash", Channel::Alpha, {{kFlash - 0.2f, 0}, {kFlash, 0.9f}, {kCutIn, 0}})
            .Event(kFlash, "EventSymbolChange");
    AnimatorController moves = AnimatorController().State("Idle");
    // Each name serves as both state and trigger, and each step can start from any state.
    for (const auto& [name, clip] :
         {std::pair{"FeverEffectElect", elect}, {"FeverEffectReelFilter", filter}, {"FeverEffectCutIn", cutIn}}) {
        moves.State(name, clip).OnTrigger(AnimatorController::kAnyState, name, name);
    }
    // Only the cut-in goes back to Idle by itself. The other two stay in their state until the
    // next trigger.
    return moves.After("FeverEffectCutIn", "Idle");
}

View FeverEntry(const Ref<FeverAnimationController>& entry) {
    using namespace stagecraft;
    // One bolt for each reel, 208 apart, a third of the window's 624. Each comes down within 0.125
    // s, 0.12 s after the one before, and flickers by mirroring itself whenever the wave changes
    // sign.
    const auto bolt = [](int index) {
        const auto place = static_cast<float>(index);
        return Moving(Prop("lightning", (place - 1) * 208), [place](Node& node, float time) {
            node.localScale = {Wave(time * 5 + place / 3) > 0 ? 1.f : -1.f,
                               Eased(Ease::OutCubic, (time - place * 0.12f) * 8), 1};
        });
    };
    // Counts on from FeverLow, so the three fever symbols must stay next to each other in
    // SymbolType. They pop up at 0.2, 0.8 and 1.4 s, each in a third of a second, and hop in turn.
    const auto prize = [](int index) {
        const auto place = static_cast<float>(index);
        const View symbol =
            Picture(SymbolOf(static_cast<SymbolType>(static_cast<int>(SymbolType::FeverLow) + index)).spriteName);
        return Moving(symbol, [place](Node& node, float time) {
            node.anchoredPosition = {(place - 1) * 190, 30 + 26 * Hop(time * 2.5f - place / 3)};
            node.localScale = Vec3::All(1.15f * Eased(Ease::OutBack, (time - 0.2f - place * 0.6f) * 3));
        });
    };
    // The mask cuts the enlarged, turning picture off at the edges of the reels' window.
    const View filter =
        Box("Filter", ReelShade(), Turning(Picture("ef_special").Scale(3.2f), 70), Repeat(3, prize),
            Label("slot.fever_coming", kJackpot.Sized(52)).Width(580).At(0, -188).Do(Plays(Pulse(1.06f, 0.4f))),
            Sparkles(24).Stretch())
            .Size(kReelsSize.x, kReelsSize.y)
            .With<Mask>();
    // The inner fill is 10 lower at top and bottom, which leaves a gold edge. The width of 2400
    // lets the tilted banner run past the sides of the sheet.
    const View banner = Box("Banner", Fill(palette::kGold), Fill(Color::Hex(0x8a2f8c)).Stretch(Insets::Axes(0, 10)),
                            Sparkles(40).Size(720, 220), Prop("word_fever").Named("Word"))
                            .Size(2400, 260)
                            .Rotate(6);
    // All four parts start hidden, and the clips switch them on. The flash lies over the lightning
    // and the filter, and the banner over the flash, so its word stays readable while the screen
    // is white.
    return Box("FeverEntry", Box("Lightning", ReelShade(), Repeat(3, bolt)).Hidden(), View(filter).Hidden(),
               Box("Flash", Fill(palette::kWhite)).Size(4000, 4000).Hidden(), View(banner).Hidden())
        .At(0, kReelsY)
        .With<Animator>(FeverEntryMoves())
        .Into(entry->feverEffectAnimator)
        .Do([entry](Node& node) {
            // Passes the clips' events on to the controller.
            node.OnMessage("EventStartScreenAnimation",
                           Bind(entry, &FeverAnimationController::EventStartScreenAnimation));
            node.OnMessage("EventSymbolChange", Bind(entry, &FeverAnimationController::EventSymbolChange));
        });
}

// The coins fly up in a fan around 90 degrees and fall again. At 1350 straight up, a coin climbs
// about 414 before gravity turns it, and it is below its start when its 1.5 s are over.
Ref<EffectCoinParticle> BuildCoinBurst(Node& parent) {
    const auto self = parent.AddChild("CoinBurst").Add<EffectCoinParticle>();
    self->effectParticleSystem = self->node->Add<ParticleSystem>(ParticleSettings{.sprites = {"icon_coin"},
                                                                                  .duration = 0.6f,
                                                                                  .direction = {64, 116},
                                                                                  .speed = {800, 1350},
                                                                                  .lifetime = {1.5f},
                                                                                  .size = {40, 62},
                                                                                  .flip = {0.8f, 2},
                                                                                  .gravity = {0, -2200},
                                                                                  .fadeOut = 0.15f});
    return self;
}

}  // namespace

View StageView(const Ref<SlotGameManager>& game) {
    const Ref<SlotWinEffectManager> stage = game->slotWinEffectManager;
    // The index becomes the EffectType, so the table and the enum must keep the same order. A row
    // added to the table needs its performance.
    const auto acts = Repeat(static_cast<int>(SlotMasterDataManager::MstWinEffects.size()), [&](int type) {
        return Act(Performance(static_cast<EffectType>(type)), stage).Into(stage->slotWinEffects);
    });
    // Each half is held by its outer lower corner, so scaling its width gathers it towards the
    // side.
    const View curtain = Box("Curtain", Picture("slot_curtain").Named("Left").Pivot(Anchor::BottomLeft).At(-322, 0),
                             Picture("slot_curtain").Named("Right").Pivot(Anchor::BottomRight).At(322, 0))
                             .With<Animator>(CurtainMoves())
                             .Into(stage->curtainAnimator);
    // The curtain lies over the acts and hides them when closed, while the hosts stand in front of
    // it.
    const View boards = Box("Boards", acts, Act(FeverParty(), stage).Into(stage->feverSlotWinEffect), curtain,
                            Hosts([game] { return MoodOf(*game); }));
    // Only the boards are masked by the opening. The drapes, the marquee and the valance come
    // after it and cover its edges.
    return Box("Stage",
               Box("Opening", View(boards).Pin(Anchor::Bottom))
                   .Size(kStageSize.x, kStageSize.y)
                   .Pivot(Anchor::Bottom)
                   .With<Mask>(),
               Picture("slot_drape").At(-308, 176),
               Picture("slot_drape").At(308, 176).Do([](Node& node) { node.localScale.x = -1; }),

               // Only a tall screen shows this; on others it is behind the top bar.
               Picture("slot_marquee").At(0, 422), Picture("slot_valance").At(0, 320))
        .At(0, kStageY);
}

View OverlaysView(const Ref<SlotGameManager>& game) {
    // The coin burst is given to the game as an original to copy, placed at the middle of the
    // reels.
    return Box("Overlays", ShowFilter(game), FeverEntry(game->feverAnimationController),
               Template(BuildCoinBurst).At(0, kReelsY).Into(game->effectUI.effectCoinOriginal));
}
