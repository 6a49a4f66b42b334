// ABC scores, played by a General MIDI band.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "baker/baker.h"
#include "baker/sound.h"

namespace {

// Turns an ABC score into stereo samples and its length as written. abc2midi makes a MIDI file,
// fluidsynth plays it into raw floats, and the MIDI file is then measured here, since the
// rendering runs on past the last bar and BakeMusic folds that tail over the start. MidiReader's
// methods share one position in the bytes, so its reads must follow the order of the file.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

class MidiReader {
public:
    explicit MidiReader(std::string bytes) : bytes_(std::move(bytes)) {}

    // Up to the beat on which the longest track ends, at the score's one tempo.
    double Seconds() {
        // Past the header's tag, length, format and track count (4 + 4 + 2 + 2 bytes) to its ticks
        // per beat.
        at_ = 12;
        const double ticksPerBeat = Fixed(2);
        unsigned longest = 0;
        while (at_ < bytes_.size()) longest = std::max(longest, TrackTicks());
        // Rounded to a whole beat, so a track that ends a few ticks off does not shift the loop:
        // 7675 ticks at 480 a beat count as 16 beats, or 8 seconds at 500,000 microseconds each.
        return std::round(longest / ticksPerBeat) * microsecondsPerBeat_ / 1e6;
    }

private:
    unsigned TrackTicks() {
        at_ += 4;
        const size_t size = Fixed(4), end = at_ + size;
        unsigned ticks = 0;
        while (at_ < end) {
            ticks += Variable();
            // abc2midi never leaves a status byte out.
            const unsigned status = Fixed(1);
            if (status < 0xf0) {
                const bool hasOneValue = status >= 0xc0 && status < 0xe0;
                at_ += hasOneValue ? 1 : 2;
                continue;
            }
            // Only a meta event (0xff) has a type byte before its length; for the others `&&`
            // stops before reading one.
            const bool isTempo = status == 0xff && Fixed(1) == 0x51;
            const unsigned length = Variable();
            if (isTempo) {
                microsecondsPerBeat_ = Fixed(length);
            } else {
                at_ += length;
            }
        }
        return ticks;
    }

    unsigned Fixed(unsigned count) {
        unsigned value = 0;
        while (count-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes_.at(at_++));
        return value;
    }

    unsigned Variable() {
        // Seven bits a byte, with the top bit set on all but the last: 0x83 0x60 gives 3 * 128 +
        // 96 = 480.
        for (unsigned value = 0;;) {
            const unsigned byte = Fixed(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

    std::string bytes_;
    size_t at_ = 0;
    // MIDI's tempo when a file sets none: 120 beats a minute.
    double microsecondsPerBeat_ = 500'000;
};

std::string ReadAndRemove(const std::string& path) {
    std::string content = Read(path);
    std::remove(path.c_str());
    return content;
}

}  // namespace

RenderedScore RenderScore(const std::string& abcFile, const std::string& scratchFile) {
    const std::string midi = scratchFile + ".mid", raw = scratchFile + ".raw", log = scratchFile + ".log";
    Write(log, "");
    // abc2midi succeeds whatever it finds, but a bar of the wrong length would put the voices out of step.
    Run({"abc2midi", abcFile, "-o", midi}, log);
    const std::string report = ReadAndRemove(log);
    if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos) Fail("{0}", report);

    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", ToText(kSampleRate), "-T", "raw", "-O",
         "float", "-F", raw, kSoundFont, midi});
    const std::string bytes = ReadAndRemove(raw);
    RenderedScore score{{2, std::vector<float>(bytes.size() / sizeof(float))},
                        MidiReader(ReadAndRemove(midi)).Seconds()};
    // BakeMusic wraps sample positions by the written length, so zero must not get through.
    if (score.sound.samples.empty() || score.writtenSeconds <= 0) Fail("the score has no notes");
    std::memcpy(score.sound.samples.data(), bytes.data(), score.sound.samples.size() * sizeof(float));
    return score;
}
