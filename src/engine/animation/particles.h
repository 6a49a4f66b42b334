#pragma once

#include "core/random.h"
#include "engine/render/drawable.h"

// Lengths are in the node's own units, times in scaled seconds.
struct ParticleSettings {
    struct Range {
        float min = 0, max = min;
    };

    // Each particle takes one of each.
    std::vector<std::string> sprites;
    std::vector<Color> colors{Color{}};

    // At once when it starts, and then so many a second for `duration`, or for ever when that is 0.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    // It starts as if it had been running this long.
    float prewarm = 0;

    // They appear within this distance of a point of the node's rectangle.
    float radius = 0;
    // Degrees; 90 is up.
    Range direction{0, 360};
    Range speed{100};
    Range lifetime{1};
    // The width; the height follows the sprite.
    Range size{24};
    // Degrees a second.
    Range spin;
    // Turns a second about the vertical axis, as a tossed coin makes.
    Range flip;

    Vec2 gravity;
    // The share of its speed that a particle loses in a second, as an exponent.
    float drag = 0;
    // Its size at the end of its life, relative to the start.
    float endScale = 1;
    // Shares of its life.
    float fadeIn = 0, fadeOut = 0.3f;
    Blend blend = Blend::Normal;
};

// Sparkles, coins and confetti. It starts whenever its node becomes active, unless told otherwise.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    void Play();
    // The living ones fly on.
    void Stop() { emitting_ = false; }
    void Emit(int count);
    int Count() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Advance() override;
    void Draw(DrawList& list, const Placement& state) override;

    ParticleSettings settings;
    bool playOnEnable = true;

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin, flip;
    };

    void Simulate(float seconds);

    std::vector<Particle> particles_;
    std::optional<SeededRandom> random_;
    bool emitting_ = false;
    float elapsed_ = 0, owed_ = 0;
};
