/*
 * Puts together the cabinet: drums, reels, pay line, bulbs, win display and the highlights of a
 * winning line. CabinetView nests the builders above it and stores the parts in the game's reel
 * manager, effect UI, values UI and fever controller, which must exist beforehand. The symbol
 * table must be loaded too, because it sets how many highlights are made. The bulbs and the
 * suspense frame then look after themselves, while the other moving parts are reached through
 * those fields.
 */
#include "core/format.h"
#include "kit/kit.h"
#include "slot/game/slot_views.h"
#include "slot/reels/loop_texture.h"

namespace {

using namespace kit;

constexpr Vec2 kCell{200, 160};
constexpr float kReelPitch = 208;
// Within a reel. This high, a cell is recycled just after it has left the window.
constexpr float kBottomRowY = Reel::kRecycleY + kCell.y + 10;
// The highlights' parent stands this far above the pay line.
constexpr float kLaneHeight = 320;

// Centres three reels on 0: reels 0, 1 and 2 stand at -208, 0 and 208. Another kReelCount would
// need a different offset.
float ReelX(int reel) {
    return kReelPitch * static_cast<float>(reel - 1);
}

Ref<ReelItem> BuildCell(Node& parent) {
    const auto self = parent.AddChild("Cell").Add<ReelItem>();
    Box("Cell", Picture("image_symbol_1").Named("Symbol").Into(self->image))
        .Size(kCell.x, kCell.y)
        .ApplyTo(*self->node);
    return self;
}

Ref<Reel> BuildReel(Node& parent) {
    const auto self = parent.AddChild("Reel").Add<Reel>();
    Box("Scroll", Template(BuildCell).At(0, kBottomRowY).Into(self->reelItemOriginal))
        .Into(self->scrollObject)
        .BuildIn(*self->node);
    return self;
}

std::vector<View> Drums(const std::string& sprite) {
    return Repeat(kReelCount, [&](int reel) { return Picture(sprite).Size(kCell.x, kReelsSize.y).At(ReelX(reel), 0); });
}

// The picture is larger than the frame by 18 on every side: for a width of 200 it is 236 wide.
View LitFrame(float width, float height) {
    constexpr float kGlow = 36;
    return Picture("slot_line_lit").Size(width + kGlow, height + kGlow).Do(Plays(Blink(0.5f, 0.3f)));
}

// Two beats, or three for the symbols that start something.
AnimationClip HighlightClip(bool isGrand) {
    constexpr float kBeat = 0.45f;
    const int beats = isGrand ? 3 : 2;
    const float length = kBeat * static_cast<float>(beats);
    std::vector<AnimationClip::Key> scale{{0, 1}}, tilt{{0, 0}};
    // Two beats last 0.9 seconds: the symbol is largest at 0.14 and 0.59, back to size at 0.45 and
    // 0.9, and leans the other way on the second beat.
    for (int beat = 0; beat < beats; ++beat) {
        const float start = kBeat * static_cast<float>(beat);
        scale.insert(scale.end(), {{start + 0.14f, 1.24f, Ease::OutQuad}, {start + kBeat, 1}});
        tilt.insert(tilt.end(), {{start + 0.14f, beat % 2 == 0 ? 7.f : -7.f}, {start + kBeat, 0}});
    }
    // The paths name nodes made in Highlight and must change with them. The shine's fade and the
    // word's exit are timed from the end, so they close with the last beat whatever the length.
    return AnimationClip(length)
        .Keys("Symbol", Channel::Scale, scale)
        .Keys("Symbol", Channel::Rotation, tilt)
        .Keys("Shine", Channel::Scale, {{0, 0.3f}, {0.2f, 1, Ease::OutBack}})
        .Keys("Shine", Channel::Alpha, {{length - 0.2f, 1}, {length, 0}})
        .Keys("Shine", Channel::Rotation, {{0, 0}, {length, -70, Ease::Linear}})
        .Keys("Word", Channel::Scale, {{0.15f, 0}, {0.4f, 0.9f, Ease::OutBack}, {length - 0.12f, 0.9f}, {length, 0}});
}

View Highlight(int type) {
    return Template([type](Node& parent) {
        // The index of the highlight is read as a SymbolType, so the types must run from 0 without
        // gaps.
        const MstSymbol& symbol = SymbolOf(static_cast<SymbolType>(type));
        const bool isGrand = symbol.symbolType == SymbolType::Show || symbol.symbolType == SymbolType::Special;
        const auto self = parent.AddChild("Highlight").Add<SlotSymbolEffect>();
        Box("Highlight",
            Box("Shine", Picture("glow").Size(230, 230).Tint(palette::kGold),
                Picture("ef_special").Into(self->imageSpecial),
                Picture("ef_special").Rotate(15).Scale(1.2f).Additive().Into(self->imageSpecialLight)),
            Picture(symbol.spriteName).Named("Symbol").Into(self->imageSymbol),
            Picture("").Named("Word").Size(190, 60).At(0, -84).Into(self->imageSpecial2), Sparkles(14).Size(170, 140))
            .With<Animator>(HighlightClip(isGrand))
            .Into(self->animator)
            .ApplyTo(*self->node);
        return self;
    });
}

// Frames the last reel while it crawls on alone.
class Suspense : public Component {
public:
    explicit Suspense(Ref<SlotGameManager> game) : game_(std::move(game)) {}

    void LateUpdate() override {
        Node& frame = node->Child(0);
        // Checked before the frame is switched on below, so the sound plays once as the suspense
        // begins and not in every frame of it.
        if (game_->IsInSuspense() && !frame.IsActiveSelf()) SlotMedia::CallSound("reel_suspense", false);
        frame.SetActive(game_->IsInSuspense());
    }

private:
    Ref<SlotGameManager> game_;
};

// Neighbours take turns.
std::vector<View> Bulbs() {
    std::vector<View> bulbs;
    const auto add = [&](float x, float y, int place) {
        const std::string first = place % 2 == 0 ? "slot_bulb_on" : "slot_bulb_off",
                          second = place % 2 == 0 ? "slot_bulb_off" : "slot_bulb_on";
        bulbs.push_back(Picture(first).At(x, y).With<LoopTexture>(std::vector{FindSprite(first), FindSprite(second)}));
    };
    for (const float side : {-1.f, 1.f}) {
        // The top bulbs sit at 222, 262 and 302 to either side, then nine run down from 224 to
        // -224. The side starts counting at 1, so its first bulb differs from the last one on top,
        // number 2.
        for (int i = 0; i < 3; ++i) add(side * (222 + 40 * static_cast<float>(i)), 299, i);
        for (int i = 0; i < 9; ++i) add(side * 336, 224 - 56 * static_cast<float>(i), i + 1);
    }
    return bulbs;
}

View WinPlate(SlotGameManager& game) {
    // Bump is given no way back to Idle, so its trigger is accepted from any state; otherwise a
    // second win would not bounce.
    const auto bump = AnimationClip(0.5f).Keys("Coins", Channel::Scale,
                                               {{0, 1}, {0.1f, 1.3f, Ease::OutQuad}, {0.5f, 1, Ease::OutBounce}});
    // The number is held by its right edge, so new digits and the bump push it leftwards and the
    // edge stays put.
    return Box("Win", Value(kLight.Colored(palette::kBrightLoss), "WIN").At(-138, 0),
               Value(kJackpot.Sized(44).Right())
                   .Named("Coins")
                   .Width(262)
                   .Pivot(Anchor::Right)
                   .At(168, 0)
                   .Into(game.valuesUI.justGetCoinText))
        .With<Animator>(AnimatorController()
                            .State("Idle")
                            .State("Bump", bump)
                            .OnTrigger(AnimatorController::kAnyState, "Bump", "CoinGetAnimation"))
        .Into(game.effectUI.headerTextAnimator);
}

}  // namespace

SlotEffectParameter TunedReels() {
    // A quick start and a firm stop. The keys past 1 set the speed of the bounce.
    const AnimationCurve brisk{{0, 0.2f}, {0.03f, 1}, {0.9f, 1}, {1, 0.45f}};
    // The last few symbols crawl through the window one by one.
    const AnimationCurve teasing{
        {0, 0.2f}, {0.02f, 1}, {0.82f, 1}, {0.94f, 0.17f, -1.9f, -1.9f}, {1, 0.055f, -1.9f, 0}, {1.0004f, 0.4f}};
    // The lists hold an entry for each reel. Among the slow curves the last reel alone gets the
    // teasing one, and it is the reel that the suspense frame surrounds.
    return {.reelWaitSecond = {0.13f, 0.21f, 0.29f},
            .reelSpeedAnimationCurves = {brisk, brisk, brisk},
            .reelSpeedSlowAnimationCurves = {brisk, brisk, teasing},
            .reelSpeedRate = 1.7f,
            .reelBounceSpeedRate = 0.16f,
            .reelBounceRange = 30};
}

View CabinetView(const Ref<SlotGameManager>& game) {
    // A reel is lowered to bring its template cell just under the pay line: kBottomRowY +
    // (-kBottomRowY - 160) puts that cell at -160, one row down.
    const auto reels = Repeat(kReelCount, [&](int reel) {
        return Part(BuildReel)
            .Named(Format("Reel{0}", reel))
            .At(ReelX(reel), -kBottomRowY - kCell.y)
            .Into(game->reelManager->reels);
    });
    const auto highlights = Repeat(static_cast<int>(SlotMasterDataManager::MstSymbols.size()),
                                   [&](int type) { return Highlight(type).Into(game->effectUI.laneEffectSymbols); });
    const View shade = Picture("slot_drum_shade").Width(kReelsSize.x);
    // Listed from back to front. The highlights stay outside the reels' mask, so that a growing
    // symbol is not cut off at the window's edge.
    return Box("Cabinet", Picture("slot_cabinet").At(0, 39), Bulbs(), WinPlate(*game).At(0, 299), Drums("slot_drum"),
               Box("FeverLights", Drums("slot_drum_fever"), Sparkles(16).Size(kReelsSize.x, kReelsSize.y),
                   LitFrame(kReelsSize.x + 16, kReelsSize.y + 16))
                   .Hidden()
                   .Into(game->feverAnimationController->feverEffect2),
               Box("Reels", reels, View(shade).Dock(Anchor::Top), View(shade).Pin(Anchor::Bottom, 0, 28).Rotate(180))
                   .Size(kReelsSize.x, kReelsSize.y)
                   .With<Mask>(),
               Picture("slot_line").Width(684),
               Box("Suspense", LitFrame(kCell.x, kReelsSize.y).At(ReelX(2), 0).Hidden()).With<Suspense>(game),
               LitFrame(644, 164).Named("LaneFrame").Hidden().Into(game->effectUI.laneEffectFrame),
               Box("Lane", highlights).At(0, kLaneHeight))
        .At(0, kReelsY);
}
