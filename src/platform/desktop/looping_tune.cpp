/*
 * Decodes a packed Vorbis tune one buffer at a time. Open reads the file and passes its bytes to
 * the constructor, which keeps them and sets a decoder upon them. Read then draws frames from that
 * decoder, whose position carries over between calls.
 */
#include "platform/desktop/looping_tune.h"

// The decoder itself is in the stb library.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

#include "core/files.h"
#include "core/log.h"

std::unique_ptr<LoopingTune> LoopingTune::Open(const std::string& file) {
    auto packed = ReadFile(file);
    std::unique_ptr<LoopingTune> tune(packed ? new LoopingTune(std::move(*packed)) : nullptr);
    if (!tune || !tune->decoder_ || tune->channels_ <= 0) {
        Log::Missing("sound file", file);
        return nullptr;
    }
    return tune;
}

// The decoder reads the bytes where they are.
LoopingTune::LoopingTune(std::string packed)
    : packed_(std::move(packed)),
      decoder_(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(packed_.data()),
                                      static_cast<int>(packed_.size()), nullptr, nullptr)) {
    // The channel count stays 0 here, and Open turns such a tune away; Read's loop, which needs
    // room for one frame, would otherwise go on even with no room left.
    if (!decoder_) return;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
    channels_ = info.channels;
    rate_ = static_cast<int>(info.sample_rate);
}

LoopingTune::~LoopingTune() {
    if (decoder_) stb_vorbis_close(decoder_);
}

void LoopingTune::Read(std::span<std::int16_t> samples) {
    bool restarted = false;
    while (samples.size() >= static_cast<std::size_t>(channels_)) {
        const int frames = stb_vorbis_get_samples_short_interleaved(decoder_, channels_, samples.data(),
                                                                    static_cast<int>(samples.size()));
        if (frames > 0) {
            // The result counts frames, not samples: 512 of them in stereo move the span on by
            // 1024.
            samples = samples.subspan(static_cast<std::size_t>(frames) * channels_);
            restarted = false;
            continue;
        }
        // A tune that gives nothing even from its start is silent.
        if (restarted) break;
        stb_vorbis_seek_start(decoder_);
        restarted = true;
    }
    // Also clears a part frame: of 5 stereo samples, 4 are decoded and the last is zeroed.
    std::ranges::fill(samples, 0);
}
