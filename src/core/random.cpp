/*
 * Serves the game's random draws from one shared source, created with a fresh seed on first use
 * and replaceable through SetSource. GUIDs bypass that source and use a generator of their own.
 */
#include "core/random.h"

#include <random>

#include "core/statics.h"

namespace {

auto& current = Static<std::shared_ptr<RandomSource>>();

// An empty current, as after ResetStatics or SetSource(nullptr), makes the next draw start a newly
// seeded generator.
RandomSource& Source() {
    if (!current) current = std::make_shared<SeededRandom>(SeededRandom::FreshSeed());
    return *current;
}

}  // namespace

std::uint64_t SeededRandom::FreshSeed() {
    std::random_device device;
    return static_cast<std::uint64_t>(device()) << 32 | device();
}

// SplitMix64.
std::uint64_t SeededRandom::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int SeededRandom::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps the full span of int from overflowing. Range(-5, 5) has width
    // 10 and yields -5 to 4.
    const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float SeededRandom::Range(float min, float max) {
    // 24 bits divided by 2^24 - 1 give a fraction from 0 to 1, both ends included.
    const double fraction = static_cast<double>(Next() >> 40) / ((1 << 24) - 1);
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

int Random::Range(int min, int max) {
    return Source().Range(min, max);
}
float Random::Range(float min, float max) {
    return Source().Range(min, max);
}
void Random::SetSource(std::shared_ptr<RandomSource> source) {
    current = std::move(source);
}

std::string Random::NewGuid() {
    // A separate generator, so that a GUID neither shifts a scripted draw nor repeats under a
    // seeded source.
    SeededRandom random(SeededRandom::FreshSeed());
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        if (c == 'x' || c == 'y') c = "0123456789abcdef"[c == 'x' ? random.Range(0, 16) : random.Range(8, 12)];
    }
    return guid;
}
