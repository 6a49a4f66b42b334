/*
 * Scatters sprites over the node's rectangle, moves them and fades them out, all in the node's own
 * space. Play starts the emission, and Advance hands each frame's scaled time to Simulate, which
 * moves the particles, drops the dead and then emits what the rate calls for. Draw only reads the
 * particles.
 */
#include "engine/animation/particles.h"

#include "engine/scene/time.h"

namespace {
// Every system scatters differently, and the same way in every run.
auto& nextSeed = Static<std::uint64_t>();
}  // namespace

void ParticleSystem::Play() {
    emitting_ = true;
    elapsed_ = owed_ = 0;
    Emit(settings.burst);
    constexpr float kStep = 0.1f;
    // Runs in whole steps, so a prewarm of 0.25 takes three of them and simulates 0.3 seconds.
    // This time counts towards the duration too.
    for (float left = settings.prewarm; left > 0; left -= kStep) Simulate(kStep);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || settings.sprites.empty()) return;
    // The seed is taken at the first real emission, so it depends on the order in which systems
    // first emit.
    if (!random_) random_.emplace(nextSeed++);
    const auto within = [this](ParticleSettings::Range range) { return random_->Range(range.min, range.max); };
    const auto oneOf = [this](const auto& list) { return list[random_->Range(0, static_cast<int>(list.size()))]; };
    const Rect area = node->LocalRect();
    for (int i = 0; i < count; ++i) {
        const Sprite* sprite = FindSprite(oneOf(settings.sprites));
        if (!sprite) continue;
        // The square root spreads points evenly over the disc: half the radius encloses a quarter
        // of the area, so a draw of 0.25 must land at half the radius.
        const Vec2 scatter = Vec2{settings.radius * std::sqrt(within({0, 1})), 0}.Rotated(within({0, 360}));
        const float spin = within(settings.spin);
        particles_.push_back({.sprite = sprite,
                              .color = oneOf(settings.colors),
                              .position = area.At({within({0, 1}), within({0, 1})}) + scatter,
                              .velocity = Vec2{within(settings.speed), 0}.Rotated(within(settings.direction)),
                              .age = 0,
                              .lifetime = within(settings.lifetime),
                              .size = within(settings.size),
                              .angle = spin == 0 ? 0 : within({0, 360}),
                              .spin = spin,
                              .flip = within(settings.flip)});
    }
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    particles_.clear();
}

void ParticleSystem::Advance() {
    Simulate(Time::deltaTime);
}

void ParticleSystem::Simulate(float seconds) {
    // As an exponential, the loss doesn't depend on the frame rate: two half steps multiply to the
    // same factor as a whole one.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting_) return;
    // The fraction carries over. At 25 a second and steps of 0.1, the first step owes 2.5 and
    // emits 2, and the next owes 3 and emits 3.
    owed_ += settings.rate * seconds;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    elapsed_ += seconds;
    if (settings.duration > 0 && elapsed_ >= settings.duration) Stop();
}

void ParticleSystem::Draw(DrawList& list, const Placement& state) {
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        float alpha = state.alpha;
        // With a fade of 0 the condition never holds, so nothing is divided by zero.
        if (life < settings.fadeIn) alpha *= life / settings.fadeIn;
        if (1 - life < settings.fadeOut) alpha *= (1 - life) / settings.fadeOut;
        const float scale = particle.size / particle.sprite->size.x * Lerp(1.f, settings.endScale, life);
        // A quarter turn shows the sprite edge on; the floor of 0.15 keeps a sliver of it visible.
        const float face = std::max(std::abs(std::cos(2 * kPi * particle.flip * particle.age)), 0.15f);
        const Affine placement = Affine::FromPose(particle.position, {0, 0, particle.angle}, {scale * face, scale, 1});
        list.AddSprite(*particle.sprite, state.toScreen * placement, Rect::FromCenter({}, particle.sprite->size),
                       {(particle.color * color).Faded(alpha), settings.blend});
    }
}
