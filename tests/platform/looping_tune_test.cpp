#include <gtest/gtest.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdlib>
#include <vector>

#include "core/files.h"
#include "engine/audio/audio_clip.h"
#include "platform/desktop/looping_tune.h"

namespace {

// Every tune, read as the mixer reads it in pieces of any size, is the whole tune again and again, sample for
// sample: nothing is left out or put in at the seam. The whole is as long as the loop that the baker cut.
TEST(LoopingTune, GoesOnFromItsStartWithoutAGap) {
    for (const AudioClip& clip : AudioClips::All().music) {
        SCOPED_TRACE(clip.name);
        int channels = 0, rate = 0;
        short* decoded = nullptr;
        const int frames = stb_vorbis_decode_filename(clip.file.c_str(), &channels, &rate, &decoded);
        ASSERT_GT(frames, 0);
        const std::vector<std::int16_t> whole(decoded, decoded + static_cast<std::ptrdiff_t>(frames) * channels);
        std::free(decoded);
        EXPECT_NEAR(static_cast<double>(frames) / rate, clip.length, 0.002);

        const auto tune = LoopingTune::Open(clip.file);
        ASSERT_TRUE(tune);
        EXPECT_EQ(tune->Channels(), channels);
        std::vector<std::int16_t> played;
        for (std::size_t piece = 0; played.size() < whole.size() * 5 / 2; ++piece) {
            std::vector<std::int16_t> samples(channels * (700 + piece % 5 * 311));
            tune->Read(samples);
            played.insert(played.end(), samples.begin(), samples.end());
        }
        std::size_t mismatches = 0;
        for (std::size_t sample = 0; sample < played.size(); ++sample) {
            mismatches += played[sample] != whole[sample % whole.size()];
        }
        EXPECT_EQ(mismatches, 0u);
    }
}

TEST(LoopingTune, IsNullForAFileThatIsNotATune) {
    EXPECT_FALSE(LoopingTune::Open(AssetFolder() + "/settings.toml"));
    EXPECT_FALSE(LoopingTune::Open(AssetFolder() + "/no such tune.ogg"));
}

}  // namespace
