// What the performances are made of: jointed paper animals, props and effects, each a function of the seconds since
// it was shown. A performance therefore keeps time with its jingle at any frame rate.
//
// The stage's origin is the middle of its front edge; about 270 units show to either side and 285 above.
#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/particles.h"
#include "engine/ui/view.h"

namespace stagecraft {

inline constexpr Vec2 kStageSize{640, 350};
// Where feet stand.
inline constexpr float kFloor = 26;

inline constexpr Color kRed = Color::Hex(0xf0435f), kTeal = Color::Hex(0x2cc9b4), kViolet = Color::Hex(0xa05fdc),
                       kGold = Color::Hex(0xffc93c), kBlue = Color::Hex(0x4d9cf5), kPink = Color::Hex(0xff8fc0);

enum class Animal { Pig, Bunny, Elephant, Bear, Dog };
enum class Eyes { Open, Happy, Shut, Wide, Dizzy };

// Left and right are the audience's.
struct Posture {
    struct Pair {
        float left = 0, right = left;
    };

    float x = 0;
    // Above the floor.
    float y = 0;
    // Degrees about the belly.
    float lean = 0;
    // Positive is flattened, negative stretched.
    float squash = 0;
    // Degrees outward from hanging down.
    Pair arms{18};
    Pair legs;
    float headTilt = 0;
    Eyes eyes = Eyes::Open;
    // -1 to 1, for twirls.
    float facing = 1;
};

// Props are placed around the middle of the part that carries them.
struct Costume {
    Animal animal;
    Color shirt;
    std::vector<View> head, belly, leftHand, rightHand;
};

View Actor(const Costume& costume, std::function<Posture(float time)> act, float scale = 1);
// Two hops a second with both arms up.
Posture Cheering(float time, float x);

// Calls `move` with the view's node in every frame.
View Moving(View view, std::function<void(Node& node, float time)> move);
View Turning(View view, float degreesPerSecond);
// Shown only for that stretch; its own time starts then.
View During(float from, float to, View view);
View From(float from, View view);

View Prop(const std::string& name, float x = 0, float y = 0);
View Backdrop(const std::string& name);
// A beam from the flies that sweeps to and fro.
View Spotlight(float x, Color color, float phase);
// A word that springs up at that time.
View Caption(float from, const std::string& word);
View Particles(const ParticleSettings& settings);
// Falls over the whole stage.
View Shower(std::vector<std::string> sprites, float size, float rate);
View Confetti();
View Burst(std::vector<std::string> sprites, int count, float x, float y);

// The value at that time between keys.
float Along(float time, std::vector<AnimationClip::Key> keys);
// From -1 to 1, once a unit of `turns`.
float Wave(float turns);
// Arcs from 0 up to 1 and back, once a unit of `beats`.
float Hop(float beats);

}  // namespace stagecraft
