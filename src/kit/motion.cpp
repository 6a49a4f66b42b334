/*
 * Makes looping and one-shot clips, the step that plays a clip on a node, and the particle
 * emitters. The clips key the empty path, which is the playing node itself, so one clip fits a
 * node of any name. Plays turns a clip into a controller with a single state, and Rays shows the
 * whole chain: Spin makes the clip, Plays wraps it, and Do attaches it to the picture.
 */
#include "kit/motion.h"

#include "kit/style.h"

namespace kit {
namespace {

// Starts and ends on `rest`, so the loop closes without a jump. Bob(10, 1.4) is at 0, reaches 10
// after 0.7 seconds and is back at 0 after 1.4.
AnimationClip Swing(Channel channel, float rest, float peak, float seconds) {
    return AnimationClip(seconds).Loop().Keys("", channel, {{0, rest}, {seconds / 2, peak}, {seconds, rest}});
}

// An emitter takes no place in a row or column, so adding one leaves its siblings where they are.
View Emitter(std::string name, const ParticleSettings& settings) {
    return View(std::move(name)).IgnoreLayout().With<ParticleSystem>(settings);
}

}  // namespace

View::Step Plays(const AnimationClip& clip) {
    // The controller is made once, when the step is made, and shared as const by the nodes that
    // the step is applied to.
    const auto controller = std::make_shared<const AnimatorController>(AnimatorController().State("Default", clip));
    return [controller](Node& node) { node.Add<Animator>(controller); };
}

AnimationClip Pulse(float scale, float seconds) {
    return Swing(Channel::Scale, 1, scale, seconds);
}
AnimationClip Bob(float height, float seconds) {
    return Swing(Channel::OffsetY, 0, height, seconds);
}
AnimationClip Blink(float lowAlpha, float seconds) {
    return Swing(Channel::Alpha, 1, lowAlpha, seconds);
}

AnimationClip Spin(float seconds) {
    // A full turn ends at the angle it began with, so the restart does not show. Linear easing
    // keeps the speed even across that seam.
    return AnimationClip(seconds).Loop().Keys("", Channel::Rotation, {{0, 0}, {seconds, -360, Ease::Linear}});
}

AnimationClip Wiggle(float seconds) {
    // The rattle's keys stand at fixed times and end at 0.54, so `seconds` sets only the rest:
    // 1.86 seconds of it at the default 2.4. Keep `seconds` above 0.54.
    return AnimationClip(seconds).Loop().Keys("", Channel::Rotation,
                                              {{0, 0}, {0.08f, 9}, {0.2f, -9}, {0.32f, 6}, {0.44f, -4}, {0.54f, 0}});
}

AnimationClip PopIn(float delay) {
    // The delay is part of the clip: with 0.2 the growth runs from 0.2 to 0.55, which is also the
    // clip's length.
    return AnimationClip(delay + 0.35f).Keys("", Channel::Scale, {{delay, 0}, {delay + 0.35f, 1, Ease::OutBack}});
}

AnimationClip Punch(float scale) {
    return AnimationClip(0.3f).Keys("", Channel::Scale, {{0, 1}, {0.08f, scale, Ease::OutQuad}, {0.3f, 1}});
}

View Sparkles(float rate) {
    return Emitter("Sparkles", {.sprites = {"spark"},
                                .colors = {palette::kWhite, palette::kPaleGold},
                                .rate = rate,
                                .prewarm = 1,
                                .direction = {80, 100},
                                .speed = {4, 20},
                                .lifetime = {0.6f, 1.1f},
                                .size = {18, 40},
                                .fadeIn = 0.35f,
                                .fadeOut = 0.5f});
}

View StarBurst() {
    return Emitter("StarBurst", {.sprites = {"icon_star", "spark"},
                                 .burst = 24,
                                 .speed = {320, 820},
                                 .lifetime = {0.6f, 1},
                                 .size = {24, 50},
                                 .spin = {-240, 240},
                                 .gravity = {0, -300},
                                 .drag = 3,
                                 .endScale = 0.4f});
}

View Confetti() {
    // The directions spread 55 degrees to either side of 90, and the negative gravity then pulls
    // the pieces down.
    return Emitter("Confetti", {.sprites = {"confetti"},
                                .colors = {palette::kGold, Color::Hex(0xff7d96), Color::Hex(0x6fe6cf), palette::kWhite,
                                           Color::Hex(0xb98ae6)},
                                .burst = 70,
                                .direction = {35, 145},
                                .speed = {500, 1400},
                                .lifetime = {1.6f, 2.6f},
                                .size = {14, 24},
                                .spin = {-400, 400},
                                .flip = {0.5f, 2},
                                .gravity = {0, -760},
                                .drag = 2.2f});
}

View Rays(float size) {
    return view::Icon("rays", size).Named("Rays").IgnoreLayout().Do(Plays(Spin()));
}

}  // namespace kit
