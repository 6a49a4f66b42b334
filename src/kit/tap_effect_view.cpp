/*
 * Builds the layer that shows a burst where the player taps, and arranges for it to be spawned
 * once the first scene is there. The layer goes under the kept scene, with a canvas of its own,
 * and its controller receives a template from which single effects are made. Each effect is a ring
 * and six stars, moved by one clip that finds them by name.
 */
#include "kit/tap_effect_view.h"

#include "core/format.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/view.h"
#include "foundation/sorting_orders.h"
#include "foundation/widgets/tap_feedback.h"

namespace {

constexpr int kStars = 6;
constexpr float kSeconds = 0.45f;

// A ring widens and stars fly out of it.
AnimationClip Burst() {
    AnimationClip clip(kSeconds);
    // The path must match the name of the ring's picture in BuildEffect. The ring has faded by
    // 0.35, while the stars go on to the clip's end at 0.45.
    clip.Keys("tap_ring", Channel::Scale, {{0, 0.2f}, {0.35f, 0.9f, Ease::OutCubic}})
        .Keys("tap_ring", Channel::Alpha, {{0.08f, 1}, {0.35f, 0}});
    for (int i = 0; i < kStars; ++i) {
        const std::string star = Format("Star{0}", i);
        // The stars leave 60 degrees apart, starting at 15. Even ones travel 68 and grow to full
        // size, odd ones 50 and to 0.7: star 0 ends 68 out at 15 degrees, star 1 50 out at 75.
        const Vec2 end = Vec2{0, i % 2 == 0 ? 68.f : 50.f}.Rotated(15 + 360.f * i / kStars);
        clip.Keys(star, Channel::X, {{0, 0}, {kSeconds, end.x, Ease::OutCubic}})
            .Keys(star, Channel::Y, {{0, 0}, {kSeconds, end.y, Ease::OutCubic}})
            .Keys(star, Channel::Rotation, {{0, 0}, {kSeconds, 140, Ease::Linear}})
            .Keys(star, Channel::Scale, {{0, 0.3f}, {0.12f, i % 2 == 0 ? 1 : 0.7f}, {kSeconds, 0, Ease::InQuad}});
    }
    return clip;
}

Ref<TapAnime> BuildEffect(Node& parent) {
    // These names are the paths that Burst keys, so change both together.
    const auto star = [](int i) { return view::Picture("tap_star").Named(Format("Star{0}", i)); };
    Node& node = view::Box("Tap", view::Picture("tap_ring"), view::Repeat(kStars, star)).BuildIn(parent);
    // Unscaled time lets the burst play on while the game's time is slowed or stopped.
    node.Add<Animator>(Burst())->unscaledTime = true;
    return node.Add<TapAnime>();
}

Ref<TapAnimeController> BuildLayer(Node& parent) {
    const auto self = parent.AddChild("TapEffects").Add<TapAnimeController>();
    self->node->Add<Canvas>(SortingOrder::kTapEffect);
    view::Layer("Content", view::Template(BuildEffect).Into(self->tapAnime)).Into(self->content).BuildIn(*self->node);
    return self;
}

}  // namespace

void RegisterTapEffect(Application& app) {
    app.afterFirstScene.Connect([] { Spawn(AsBuilder(BuildLayer), Scenes::Kept()); });
}
