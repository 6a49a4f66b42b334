// A tune decoded as it plays, instead of whole ahead of time: a tune of a minute takes ten megabytes decoded, and
// under a megabyte as it was baked. The baker cuts a tune to exactly one loop, so it goes on from its start without a
// gap.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

class LoopingTune {
public:
    // Null, and reported as missing, when the file cannot be read or decoded.
    static std::unique_ptr<LoopingTune> Open(const std::string& file);
    LoopingTune(const LoopingTune&) = delete;
    LoopingTune& operator=(const LoopingTune&) = delete;
    ~LoopingTune();

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }

    // Fills whole frames of interleaved samples, going on from the start after the end.
    void Read(std::span<std::int16_t> samples);

private:
    explicit LoopingTune(std::string packed);

    std::string packed_;
    stb_vorbis* decoder_;
    int channels_ = 0, rate_ = 0;
};
