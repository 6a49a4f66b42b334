/*
 * Builds the overlay that covers a change of scene, with two looks under one canvas: a hand of
 * cards and a taxi ride. Both are built hidden and handed to the SceneTransition, which holds them
 * as its normal and special animation. The cards have one state for coming in and one for going
 * out, whereas the taxi runs through a single clip. Smaller loops, such as the coin, the wheels
 * and the sliding scenery, play on their own nodes beneath.
 */
#include "kit/transition_view.h"

#include "core/format.h"
#include "foundation/sorting_orders.h"
#include "kit/labels.h"
#include "kit/motion.h"

namespace kit {
namespace {

constexpr const char* kCards[] = {"card_spade", "card_heart", "card_club", "card_diamond"};
// Sets both the number of pictures and the number of animated paths. The angles in Cards are
// worked out for four.
constexpr int kCardCount = std::size(kCards);

// A hand of cards fans out behind a coin, and folds away when the next scene is ready.
View Cards() {
    AnimationClip in(0.5f), out(0.22f);
    for (int i = 0; i < kCardCount; ++i) {
        // The path is made of the box's name and the picture's, so it breaks if either is renamed.
        const std::string path = Format("Hand/{0}", kCards[i]);
        // Gives 39, 13, -13 and -39 degrees, a fan that is even about the upright. With another
        // number of cards the 39 must change too, to 13 times one less than the count.
        const float angle = 39 - 26.f * static_cast<float>(i);
        in.Keys(path, Channel::Rotation, {{0.08f, 0}, {0.48f, angle, Ease::OutBack}});
        // Starts from the angle that the opening clip ends on, as the hand's scale below starts
        // from 1, so the folding begins without a jump.
        out.Keys(path, Channel::Rotation, {{0, angle}, {0.18f, 0, Ease::InQuad}});
    }
    in.Keys("Hand", Channel::Scale, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}});
    out.Keys("Hand", Channel::Scale, {{0, 1}, {0.22f, 0, Ease::InBack}});

    // The pivot lies below the card's lower edge, so the cards swing round a common point as if
    // held in a hand, instead of each turning about its own middle.
    const auto card = [](int i) { return Picture(kCards[i]).Pivot({0.5f, -0.35f}).At(0, -150); };
    // Scaling the width through zero to -1 and back looks like a coin turning over.
    const AnimationClip flip = AnimationClip(0.9f).Loop().Keys("", Channel::ScaleX, {{0, 1}, {0.45f, -1}, {0.9f, 1}});
    return Layer("Normal", Picture("transition_night").Stretch(), Rays(860).Tint(palette::kWhite.WithAlpha(0.3f)),
                 Box("Hand", Repeat(kCardCount, card), Picture("transition_coin").At(0, -90).Do(Plays(flip))),
                 Sparkles(14).Size(560, 560))
        .With<Animator>(AnimatorController().State("LoadNormalIn", in).State("LoadNormalOut", out));
}

// The taxi comes in from the left, rolls along while the town slides by, and speeds off to the right.
View Taxi() {
    constexpr float kRoadY = -190;
    // A tiled strip that moves left by exactly one tile and starts again, so the jump back cannot
    // be seen. The strip is one tile wider than its parent, which keeps the right edge covered at
    // the end of the slide. The time follows from the speed: a tile 1200 wide at 120 takes 10
    // seconds.
    const auto sliding = [](const std::string& sprite, float y, float speed) {
        const Vec2 size = FindSprite(sprite)->size;
        const float seconds = size.x / speed;
        return Picture(sprite)
            .Edit<Image>([](Image& image) { image.tiled = true; })
            .Pivot(Anchor::Bottom)
            .At(0, y)
            .StretchX(0, -size.x)
            .Do(Plays(
                AnimationClip(seconds).Loop().Keys("", Channel::OffsetX, {{0, 0}, {seconds, -size.x, Ease::Linear}})));
    };
    // One clockwise turn every 0.4 seconds, which suits a car that drives to the right.
    const auto wheel = [](float x) { return Picture("transition_wheel").At(x, -74).Do(Plays(Spin(0.4f))); };
    const View exhaust = View("Exhaust").At(-190, -56).With<ParticleSystem>(ParticleSettings{.sprites = {"puff"},
                                                                                             .rate = 22,
                                                                                             .direction = {160, 185},
                                                                                             .speed = {300, 480},
                                                                                             .lifetime = {0.35f, 0.55f},
                                                                                             .size = {26, 44},
                                                                                             .endScale = 2,
                                                                                             .fadeOut = 0.8f});
    // Lowering the top anchor to the middle leaves a fill for the lower half, which is then moved
    // down to the level of the road.
    const View deepWater = Fill(Color::Hex(0x2a1140)).Do([](Node& node) { node.anchorMax.y = 0.5f; }).At(0, kRoadY);

    // Only the X and the tilt of the car are keyed, so its height stays as the box below sets it.
    // It brakes to -40, drifts to 20 by the first second and leaves at 900. The clip does not
    // loop.
    const AnimationClip drive =
        AnimationClip(1.5f)
            .Keys("Car", Channel::X, {{0, -720}, {0.55f, -40, Ease::OutCubic}, {1, 20}, {1.5f, 900, Ease::InCubic}})
            .Keys("Car", Channel::Rotation, {{0.3f, 0}, {0.55f, -2}, {0.8f, 0}, {1.05f, 0}, {1.25f, 4}});
    return Layer("Taxi", Picture("transition_dusk").Stretch(), Picture("transition_moon").At(190, 400),
                 Sparkles(9).Size(700, 420).At(0, 400), sliding("transition_skyline", kRoadY + 100, 120), deepWater,
                 sliding("transition_river", kRoadY - 600, 420), sliding("transition_street", kRoadY - 110, 760),
                 sliding("transition_bridge", kRoadY - 290, 900),
                 Box("Car", exhaust, Picture("transition_taxi").Do(Plays(Bob(5, 0.22f))), wheel(-104), wheel(108))
                     .At(0, kRoadY + 84))
        .With<Animator>(drive);
}

}  // namespace

Ref<SceneTransition> BuildSceneTransition(Node& parent) {
    const auto self = parent.AddChild("SceneTransition").Add<SceneTransition>();
    self->fadeTime = 0.25f;
    View("")
        .With<Canvas>(SortingOrder::kTransition)
        .With<CanvasGroup>()
        .Into(self->canvasGroup)
        .TakesHits()
        .Children(Taxi().Hidden().Into(self->specialAnim), Cards().Hidden().Into(self->normalAnim))
        .ApplyTo(*self->node);
    // Has to follow ApplyTo, which is what fills `canvasGroup`. The overlay starts out invisible.
    self->canvasGroup->alpha = 0;
    return self;
}

}  // namespace kit
