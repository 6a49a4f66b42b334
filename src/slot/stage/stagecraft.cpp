/*
 * Builds views whose look is worked out anew in each frame from the seconds since they were shown.
 * Moving attaches a clock to a view and hands its time to a function; actors, spotlights, captions
 * and timed cues are all made with it. An actor's function returns a Posture, which the puppet's
 * Strike turns into positions, angles and scales of its parts. Particle effects are configured
 * once and then run by their own system.
 */
#include "slot/stage/stagecraft.h"

#include <array>
#include <utility>

#include "engine/scene/time.h"

namespace stagecraft {
namespace {

using view::Box;
using view::Picture;

// Height of the figure's origin above the feet, in the puppet's own units before scaling.
constexpr float kBellyHeight = 62;

class Mover : public Component {
public:
    explicit Mover(std::function<void(Node&, float)> move) : move_(std::move(move)) {}

    // Each showing starts again from 0 and poses the node at once, so no pose is left over from
    // the last time. During relies on this to give its view a time of its own.
    void OnEnable() override { move_(*node, time_ = 0); }
    void Update() override { move_(*node, time_ += Time::deltaTime); }

private:
    std::function<void(Node&, float)> move_;
    float time_ = 0;
};

class Puppet : public Component {
public:
    void Strike(const Posture& posture, float time) {
        // Indexed by Eyes, so the order must match the enum.
        constexpr std::array kEyes{"puppet_eyes_open", "puppet_eyes_happy", "puppet_eyes_shut", "puppet_eyes_wide",
                                   "puppet_eyes_dizzy"};
        const float scale = node->localScale.x;
        node->anchoredPosition = {posture.x, kFloor};
        // The shadow shrinks as the puppet rises: at 30 units up it has 0.81 of its size, and from
        // 160 on it is gone.
        shadow->localScale = Vec3::All(std::clamp(1 - posture.y / 160, 0.f, 1.f));
        // The height is in stage units but the figure lives inside the scaled node, hence the
        // division: at scale 0.5, a height of 30 becomes 60. The scale must not be 0. Squashing
        // shrinks the figure about the belly, so the belly sinks with it to keep the feet on the
        // floor: a squash of 0.1 puts it at 55.8.
        figure->anchoredPosition.y = posture.y / scale + kBellyHeight * (1 - posture.squash);
        figure->localEulerAngles.z = posture.lean;
        // What is lost in height is partly gained in width: a squash of 0.1 gives 1.07 by 0.9. A
        // negative facing mirrors the figure.
        figure->localScale = {(1 + posture.squash * 0.7f) * posture.facing, 1 - posture.squash, 1};
        head->localEulerAngles.z = posture.headTilt;
        Spread(arms, posture.arms);
        Spread(legs, posture.legs);

        // Open eyes shut for 0.12 seconds in every 3.3; other looks never blink. The offset
        // differs by animal, from 0.5 for the pig to 2.9 for the dog, so different animals shown
        // together do not blink in step.
        const bool blinks = posture.eyes == Eyes::Open && Wrap(time + blinkOffset, 3.3f) < 0.12f;
        const Eyes look = blinks ? Eyes::Shut : posture.eyes;
        if (std::exchange(shown_, look) != look) eyes->SetSprite(kEyes[static_cast<size_t>(look)]);
    }

    Ref<Node> shadow, figure, head;
    std::vector<Ref<Node>> arms, legs;
    Ref<Image> eyes;
    float blinkOffset = 0;

private:
    static void Spread(const std::vector<Ref<Node>>& limbs, Posture::Pair degrees) {
        // Expects the left limb first, as BuildPuppet lists them. Opposite signs make positive
        // degrees point outward on both sides.
        limbs[0]->localEulerAngles.z = -degrees.left;
        limbs[1]->localEulerAngles.z = degrees.right;
    }

    // Must agree with the sprite that BuildPuppet gives the eyes, since Strike sets a sprite only
    // when the look changes.
    Eyes shown_ = Eyes::Open;
};

void BuildPuppet(Node& node, const Costume& costume) {
    // Both tables are indexed by Animal, so their order must match the enum.
    constexpr std::array kHeads{"puppet_pig", "puppet_bunny", "puppet_elephant", "puppet_bear", "puppet_dog"};
    constexpr std::array kFurs{0xffb9c6, 0xfffaf2, 0xaab9e0, 0xc98d55, 0xf3cf93};
    const auto kind = static_cast<size_t>(costume.animal);
    const Color fur = Color::Hex(kFurs[kind]);
    const auto self = node.Add<Puppet>();
    self->blinkOffset = 0.5f + 0.6f * static_cast<float>(kind);

    // The pivot lies near the top of the picture, so that the leg swings from the hip.
    const auto leg = [&](float x) {
        return Picture("puppet_leg").Tint(fur).Pivot({0.5f, 0.8f}).At(x, -26).Into(self->legs);
    };
    // The hand sits inside the arm's box, so whatever it holds swings along with the arm.
    const auto arm = [&](float x, const std::vector<View>& held) {
        return Box("Arm", Box("Hand", held).At(0, -30), Picture("puppet_arm").Tint(fur).At(0, -15))
            .At(x, 17)
            .Into(self->arms);
    };
    // The shadow stays outside the figure, so that jumping, leaning and squashing leave it on the
    // floor.
    view::Box("Puppet", Picture("puppet_shadow").Into(self->shadow),
              Box("Figure", leg(-15), leg(15), Picture("puppet_body").Tint(costume.shirt),
                  Box("Neck", Picture(kHeads[kind])
                                  .At(0, 36)
                                  .Children(Picture("puppet_eyes_open").At(0, 4).Into(self->eyes), costume.head))
                      .At(0, 28)
                      .Into(self->head),
                  costume.belly, arm(-27, costume.leftHand), arm(27, costume.rightHand))
                  .Into(self->figure))
        .ApplyTo(node);
}

}  // namespace

// The puppet is built before the clock is attached, because Strike needs the Puppet and its parts
// from the first call on.
View Actor(const Costume& costume, std::function<Posture(float)> act, float scale) {
    return Moving(View("Actor").Scale(scale).Do([costume](Node& node) { BuildPuppet(node, costume); }),
                  [act = std::move(act)](Node& node, float time) { node.Get<Puppet>()->Strike(act(time), time); });
}

Posture Cheering(float time, float x) {
    // At the top of a hop, 0.25 seconds in, the puppet is 30 up, stretched by 0.07, with arms at
    // 135 degrees. On landing it is squashed by 0.1 with arms at 95.
    const float hop = Hop(time * 2);
    return {.x = x,
            .y = 30 * hop,
            .squash = 0.1f - 0.17f * hop,
            .arms = {95 + 40 * hop},
            .legs = {22 * hop},
            .headTilt = 5 * Wave(time),
            .eyes = Eyes::Happy};
}

View Moving(View view, std::function<void(Node&, float)> move) {
    return view.With<Mover>(std::move(move));
}

View Turning(View view, float degreesPerSecond) {
    return Moving(std::move(view), [=](Node& node, float time) { node.localEulerAngles.z = time * degreesPerSecond; });
}

// A hidden view cannot run its own clock, so a box that stays shown watches the time for it. The
// end is exclusive: a cue from 2 to 5 and one from 5 to 8 never overlap.
View During(float from, float to, View view) {
    return Moving(Box("Cue", view.Hidden()),
                  [=](Node& node, float time) { node.Child(0).SetActive(time >= from && time < to); });
}

View From(float from, View view) {
    return During(from, INFINITY, std::move(view));
}

View Prop(const std::string& name, float x, float y) {
    return Picture("prop_" + name).At(x, y);
}

View Backdrop(const std::string& name) {
    return Picture("set_" + name).Pivot(Anchor::Bottom);
}

View Spotlight(float x, Color color, float phase) {
    // One sweep takes three seconds and goes 16 degrees to each side of a line tilted towards the
    // middle of the stage. At x 140 the tilt is -10, so the beam moves between -26 and 6. The
    // phase is in turns: 0.5 makes two beams swing in opposition.
    return Moving(Picture("slot_beam").Pivot(Anchor::Top).At(x, kStageSize.y).Tint(color.WithAlpha(0.42f)).Additive(),
                  [=](Node& node, float time) { node.localEulerAngles.z = 16 * Wave(time / 3 + phase) - x / 14; });
}

View Caption(float from, const std::string& word) {
    // The movement sits inside From, so the spring starts when the word appears and reaches 0.8 of
    // its size 0.9 seconds later.
    return From(from, Moving(Prop("word_" + word, 0, 250), [](Node& node, float time) {
                    node.localScale = Vec3::All(0.8f * Eased(Ease::OutElastic, time / 0.9f));
                    node.localEulerAngles.z = 3 * Wave(time);
                }));
}

View Particles(const ParticleSettings& settings) {
    return View("Particles").With<ParticleSystem>(settings);
}

View Shower(std::vector<std::string> sprites, float size, float rate) {
    // Directions around 270 degrees point down. The source is 540 wide and lies at 320, just above
    // the visible 285, so sprites drift in from out of sight.
    return Particles({.sprites = std::move(sprites),
                      .rate = rate,
                      .direction = {250, 290},
                      .speed = {110, 190},
                      .lifetime = {2.4f},
                      .size = {size * 0.8f, size * 1.15f},
                      .spin = {-160, 160},
                      .flip = {0.4f, 1.3f},
                      .gravity = {0, -30},
                      .fadeOut = 0.1f})
        .Size(540, 0)
        .At(0, 320);
}

View Confetti() {
    return Shower({"confetti"}, 12, 34).Edit<ParticleSystem>([](ParticleSystem& system) {
        system.settings.colors = {kRed, kTeal, kGold, kPink, Color{}};
    });
}

View Burst(std::vector<std::string> sprites, int count, float x, float y) {
    return Particles({.sprites = std::move(sprites),
                      .burst = count,
                      .radius = 20,
                      .speed = {140, 460},
                      .lifetime = {0.9f, 1.5f},
                      .size = {24, 40},
                      .spin = {-240, 240},
                      .gravity = {0, -420},
                      .drag = 1})
        .At(x, y);
}

float Along(float time, std::vector<AnimationClip::Key> keys) {
    return AnimationClip::Track{"", Channel::X, std::move(keys)}.ValueAt(time);
}

float Wave(float turns) {
    return std::sin(2 * kPi * turns);
}

float Hop(float beats) {
    const float part = Wrap(beats, 1);
    // A parabola, like a real jump: a quarter of a beat gives 0.75, half a beat 1, and each whole
    // beat is back at 0.
    return 4 * part * (1 - part);
}

}  // namespace stagecraft
