// Chance. The game draws from Random, whose source a test can seed or script; the server is handed a source.
// None of this is fit for secrets.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // min <= result < max; min when the range is empty.
    virtual int Range(int min, int max) = 0;
    // min <= result <= max.
    virtual float Range(float min, float max) = 0;
};

// The same seed gives the same draws on every machine.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    static std::uint64_t FreshSeed();

    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

// Answers with the given values in order, whatever the range, and then like a seeded source.
class ScriptedRandom final : public RandomSource {
public:
    struct Call {
        double min, max;
        bool operator==(const Call&) const = default;
    };

    explicit ScriptedRandom(std::deque<double> values = {}) : script(std::move(values)) {}

    int Range(int min, int max) override { return Draw(min, max); }
    float Range(float min, float max) override { return Draw(min, max); }

    std::deque<double> script;
    std::vector<Call> calls;

private:
    template <class T>
    T Draw(T min, T max) {
        calls.push_back({static_cast<double>(min), static_cast<double>(max)});
        if (script.empty()) return rest_.Range(min, max);
        const double value = script.front();
        script.pop_front();
        return static_cast<T>(value);
    }

    SeededRandom rest_{1};
};

// The game's own draws; main thread only. Decoration keeps a SeededRandom of its own, so that sparkles never
// shift a scripted draw.
namespace Random {
int Range(int min, int max);
float Range(float min, float max);
// A version 4 GUID in lower case.
std::string NewGuid();
// Holds until the application ends.
void SetSource(std::shared_ptr<RandomSource> source);
}  // namespace Random
