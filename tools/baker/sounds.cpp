// Brings sounds to an even loudness and writes them as clips. engine/audio/audio_clip.cpp reads the lists.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "baker/baker.h"
#include "baker/sound.h"

namespace {

// How loud a sound's loudest stretch of `window` seconds is made, in decibels of full scale. The targets leave room
// for several effects over the music.
struct Loudness {
    double decibels, window;
};
constexpr Loudness kMusic{-23, 3}, kJingle{-18, 1}, kEffect{-17, 0.1};
constexpr float kCeiling = 0.7f;

double Measure(const Sound& sound, double window) {
    // The ear makes little of deep bass, so it is filtered out of the measure.
    std::vector<double> low(sound.channels), energy{0};
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        double& bass = low[i % sound.channels];
        bass += (sound.samples[i] - bass) * 0.015;
        energy.push_back(energy.back() + std::pow(sound.samples[i] - bass, 2));
    }
    const size_t span = sound.SamplesIn(window);
    double loudest = 0;
    for (size_t end = 0; end < energy.size(); ++end) {
        loudest = std::max(loudest, energy[end] - energy[end - std::min(end, span)]);
    }
    return std::sqrt(loudest / static_cast<double>(span));
}

float Peak(const Sound& sound) {
    return std::abs(std::ranges::max(sound.samples, {}, [](float sample) { return std::abs(sample); }));
}

void Normalise(Sound& sound, Loudness target) {
    const double measured = Measure(sound, target.window);
    if (!(measured > 0)) Fail("the sound is silent");
    const double gain = std::min<double>(std::pow(10, target.decibels / 20) / measured, kCeiling / Peak(sound));
    for (float& sample : sound.samples) sample *= static_cast<float>(gain);
}

// Cuts off what is too quiet to hear, and fades the last moment so that the end does not click.
void TrimTail(Sound& sound) {
    const auto audible = [](float sample) { return std::abs(sample) > 0.003f; };
    const size_t end = sound.samples.rend() - std::find_if(sound.samples.rbegin(), sound.samples.rend(), audible);
    sound.samples.resize(end - end % sound.channels);
    const size_t fade = std::min(sound.SamplesIn(0.01), sound.samples.size());
    for (size_t i = 0; i < fade; ++i) sound.samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

std::string Wave(const Sound& sound) {
    std::string file;
    const auto put = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
    };
    const size_t dataSize = sound.samples.size() * 2, frameSize = static_cast<size_t>(sound.channels) * 2;
    file += "RIFF";
    put(36 + dataSize, 4);
    file += "WAVEfmt ";
    put(16, 4);  // size of this chunk
    put(1, 2);   // plain PCM
    put(sound.channels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2);  // bits a sample
    file += "data";
    put(dataSize, 4);
    for (const float sample : sound.samples) put(std::lround(sample * INT16_MAX), 2);
    return file;
}

void List(const std::string& output, const char* kind, const std::string& file, const Sound& sound) {
    Write(output, Format("{0}\t{1}\t{2}/{3}\t{4:0.000}\n", kind, Stem(file), FileName(Folder(file)), FileName(file),
                         sound.Seconds()));
}

// Uncompressed, so that it can be loaded at the moment when it is first played.
void WriteEffect(const std::string& output, Sound sound, Loudness loudness) {
    Normalise(sound, loudness);
    TrimTail(sound);
    const std::string file = WithEnding(output, ".wav");
    Write(file, Wave(sound));
    List(output, "effect", file, sound);
}

}  // namespace

void BakeMusic(const std::string& output, const Paths& inputs) {
    auto [sound, seconds] = RenderScore(inputs.at(0), output);
    // What rings on after the last bar is heard over the first, as it would be if the band played on.
    const size_t loop = sound.SamplesIn(seconds);
    for (size_t i = loop; i < sound.samples.size(); ++i) sound.samples[i % loop] += sound.samples[i];
    sound.samples.resize(loop);
    Normalise(sound, kMusic);

    const std::string wave = WithEnding(output, ".wav"), file = WithEnding(output, ".ogg");
    Write(wave, Wave(sound));
    Run({"oggenc", "--quiet", "--quality", "4", "--serial", "1", "-o", file, wave});
    std::remove(wave.c_str());
    List(output, "music", file, sound);
}

void BakeJingle(const std::string& output, const Paths& inputs) {
    WriteEffect(output, RenderScore(inputs.at(0), output).sound, kJingle);
}

void BakeEffect(const std::string& output, const Paths& inputs) {
    const auto [sound, level] = Synthesise(Read(inputs.at(0)));
    WriteEffect(output, sound, {kEffect.decibels + level, kEffect.window});
}
