// Effects from recipes: a line for each layer, in the form that docs/assets.md gives.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <sstream>

#include "baker/baker.h"
#include "baker/sound.h"
#include "core/strings.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// One sine of a voice, at `ratio` times the note's pitch. A voice must list its partials by rising
// ratio, because PlayNote stops at the first that is too high.
struct Partial {
    double ratio, gain;
    // Extra dying away over the length of a note.
    double decay = 0;
};

// Tones are sums of sines, so none of them aliases. Noise has no partials.
const std::map<std::string, std::vector<Partial>> kVoices{
    {"sine", {{1, 1}}},
    {"triangle", {{1, 1}, {3, -0.11}, {5, 0.04}}},
    {"square", {{1, 0.8}, {3, 0.27}, {5, 0.14}, {7, 0.08}, {9, 0.04}}},
    {"brass", {{1, 0.6}, {2, 0.4}, {3, 0.3}, {4, 0.2}, {5, 0.13}, {6, 0.08}, {7, 0.05}}},
    {"chime", {{1, 1}, {2, 0.25, 3}, {4, 0.18, 8}}},
    {"metal", {{1, 1}, {1.51, 0.35, 2}, {2.76, 0.4, 4}, {4.07, 0.2, 8}}},
    {"noise", {}}};

// Fail must not return, as the value is read straight after it.
double Number(const std::string& text) {
    const auto value = TryParseDouble(text);
    if (!value) Fail("\"{0}\" is not a number", text);
    return *value;
}

// "440", "A4" or "F#5".
double Hertz(const std::string& pitch) {
    // The place of a letter in this string is its distance in semitones above C, with dots for the
    // notes between: C is 0, F is 5, A is 9. Anything else, such as "440", is read as plain hertz.
    const size_t semitone = std::string_view("C.D.EF.G.A.B").find(pitch.empty() ? '?' : pitch[0]);
    if (semitone == std::string_view::npos) return Number(pitch);
    const int sharp = pitch[1] == '#' ? 1 : 0;
    // Counted from A4, which is 440. F#5 is one octave up and 5 + 1 - 9 = -3 semitones, so 440 *
    // 2^0.75, about 740.
    return 440 * std::exp2(Number(pitch.substr(1 + sharp)) - 4 + (static_cast<double>(semitone) + sharp - 9) / 12);
}

// Times are in seconds; glide, vibrato and scatter are in semitones. The decay is an exponent
// reached at the end of the note: 4 leaves about 2% of the loudness. `partials` must stay first,
// as ReadLayer fills it by position.
struct Layer {
    std::vector<Partial> partials;
    std::vector<double> pitches{440};
    double at = 0, length = 0.2, gain = 1, attack = 0.002, decay = 4, glide = 0, vibrato = 0;
    double repeat = 0, every = 0.1, fade = 1, scatter = 0;
};

Layer ReadLayer(const std::string& voice, std::istream& words) {
    // A further number needs only a member and an entry here. Pitch is handled apart because it
    // takes a list.
    static const std::map<std::string, double Layer::*> kSettings{
        {"at", &Layer::at},           {"for", &Layer::length},      {"gain", &Layer::gain},
        {"attack", &Layer::attack},   {"decay", &Layer::decay},     {"glide", &Layer::glide},
        {"every", &Layer::every},     {"vibrato", &Layer::vibrato}, {"repeat", &Layer::repeat},
        {"scatter", &Layer::scatter}, {"fade", &Layer::fade}};
    if (!kVoices.contains(voice)) Fail("there is no voice \"{0}\"", voice);
    Layer layer{kVoices.at(voice)};
    for (std::string word; words >> word;) {
        const auto setting = Split(word, "=");
        if (setting.size() == 2 && setting[0] == "pitch") {
            // The first pitch given must replace the default 440, not follow it.
            layer.pitches.clear();
            for (const auto& pitch : Split(setting[1], ",")) layer.pitches.push_back(Hertz(pitch));
        } else if (setting.size() == 2 && kSettings.contains(setting[0])) {
            layer.*kSettings.at(setting[0]) = Number(setting[1]);
        } else {
            Fail("there is no setting \"{0}\"", word);
        }
    }
    return layer;
}

class Synthesiser {
public:
    void Play(const Layer& layer) {
        // Without a repeat each pitch sounds once. With one, the pitches are cycled: three pitches
        // and repeat=5 play 0, 1, 2, 0, 1.
        const size_t count = layer.repeat > 0 ? static_cast<size_t>(layer.repeat) : layer.pitches.size();
        for (size_t i = 0; i < count; ++i) {
            // Shifts a note by up to 0.4 of the spacing either way, but never the first, which
            // stays at `at`. Drawn in a statement of its own because the order in which arguments
            // are evaluated is not fixed, and the order of draws shapes the sound.
            const double late = i > 0 && layer.scatter > 0 ? Chance() * 0.4 : 0;
            PlayNote(layer, layer.at + (static_cast<double>(i) + late) * layer.every,
                     layer.pitches[i % layer.pitches.size()] * std::exp2(Chance() * layer.scatter / 12),
                     layer.gain * std::pow(layer.fade, i));
        }
    }

    // Works on all that has been played so far; layers played later stay dry.
    void Echo(double seconds, double feedback) {
        const size_t delay = sound.SamplesIn(seconds);
        sound.samples.resize(sound.samples.size() + delay * 6);
        // Runs forwards in place, so each echo is itself echoed: with a feedback of 0.5 the
        // repeats come at 0.5, 0.25, 0.125 and so on. The added length leaves room for six.
        for (size_t i = delay; i < sound.samples.size(); ++i) {
            sound.samples[i] += sound.samples[i - delay] * static_cast<float>(feedback);
        }
    }

    Sound sound;

private:
    void PlayNote(const Layer& layer, double start, double pitch, double gain) {
        const size_t first = sound.SamplesIn(start), count = sound.SamplesIn(layer.length);
        // Only ever grows, so layers may come in any order of time and overlap.
        sound.samples.resize(std::max(sound.samples.size(), first + count));
        double phase = 0, low = 0, band = 0;
        for (size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / kSampleRate, progress = time / layer.length;
            const double semitones = layer.glide * progress + layer.vibrato * std::sin(kTurn * 9 * time);
            const double step = pitch * std::exp2(semitones / 12) / kSampleRate;
            // The phase is summed step by step, so that a changing pitch bends the wave without a
            // jump. Working it out from the time and the current pitch would click.
            phase += step * kTurn;

            double value = 0;
            for (const Partial& partial : layer.partials) {
                // `step` is in cycles per sample, and 0.5 is the most that samples can carry. At a
                // step of 0.1 the partial with ratio 3 sounds, while ratio 5 and those after it
                // are left out.
                if (step * partial.ratio > 0.4) break;
                value += partial.gain * std::exp(-partial.decay * progress) * std::sin(phase * partial.ratio);
            }
            if (layer.partials.empty()) {
                // A band-pass filter around the pitch, about as loud at any pitch.
                const double width = std::min(kTurn * step, 1.0);
                // Both values carry over from sample to sample, and the band takes the low just
                // updated, so these two lines must keep their order.
                low += width * band;
                band += width * (Chance() - low - 0.7 * band);
                // A narrower band lets less of the noise through, which this division makes up
                // for.
                value = band / std::sqrt(width);
            }
            // The lower limit avoids dividing by zero when the attack is 0.
            const double rise = std::min(1.0, time / std::max(layer.attack, 1e-4));
            // Full until five sixths of the note, then straight down to nothing: 0.6 at a progress
            // of 0.9. Without it a note with little decay would end in a click.
            const double release = std::min(1.0, (1 - progress) * 6);
            sound.samples[first + i] +=
                static_cast<float>(value * gain * rise * release * std::exp(-layer.decay * progress));
        }
    }

    // -1 to 1, the same in every build.
    double Chance() { return static_cast<double>(dice_()) / std::mt19937::max() * 2 - 1; }

    // Starts from the default seed, and one generator serves all layers, so adding a note or a
    // noise layer changes the draws of those after it.
    std::mt19937 dice_;
};

}  // namespace

// Lines take effect from top to bottom, so an echo belongs below the layers it is meant for. The
// level is not applied here but handed on with the sound; the last one given counts.
SynthesisedEffect Synthesise(const std::string& recipe) {
    Synthesiser synthesiser;
    double level = 0;
    for (const auto& line : Split(recipe, "\n")) {
        std::istringstream words(line);
        const auto next = [&] {
            std::string word;
            words >> word;
            return word;
        };
        const std::string first = next();
        if (first.empty() || first[0] == '#') continue;
        if (first == "level") {
            level = Number(next());
        } else if (first == "echo") {
            // Read before the call, since the two arguments could otherwise be taken from the line
            // in either order.
            const double seconds = Number(next());
            synthesiser.Echo(seconds, Number(next()));
        } else {
            // The voice's name has been taken off the line, so only settings are left in `words`.
            synthesiser.Play(ReadLayer(first, words));
        }
    }
    return {std::move(synthesiser.sound), level};
}
