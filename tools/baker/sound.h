// Sound on its way from a source to a clip.
#pragma once

#include <string>
#include <vector>

inline constexpr int kSampleRate = 44100;

struct Sound {
    int channels = 1;
    // Interleaved; full scale is 1.
    std::vector<float> samples;

    size_t SamplesIn(double seconds) const { return static_cast<size_t>(seconds * kSampleRate + 0.5) * channels; }
    double Seconds() const { return static_cast<double>(samples.size()) / channels / kSampleRate; }
};

struct RenderedScore {
    // Runs on past the last bar while the notes die away.
    Sound sound;
    double writtenSeconds = 0;
};

// Working files are named after `scratchFile`, and removed again.
RenderedScore RenderScore(const std::string& abcFile, const std::string& scratchFile);

struct SynthesisedEffect {
    Sound sound;
    // Decibels above or below the loudness that all effects share.
    double level = 0;
};

SynthesisedEffect Synthesise(const std::string& recipe);
