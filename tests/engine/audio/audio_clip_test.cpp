/*
 * Reads the game's real sound files and checks properties that a listener would notice: a loop of
 * the right length, and effects that are neither too quiet nor too loud and end in silence.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/files.h"

namespace {

TEST(AudioClips, ALoopIsExactlyAsLongAsItsBars) {
    const auto& music = AudioClips::All().music;
    const auto home = std::ranges::find(music, "home_bgm", &AudioClip::name);
    ASSERT_NE(home, music.end());
    // The formula gives about 60.952.
    EXPECT_NEAR(home->length, 32 * 4 * 60 / 126.0, 0.001);
    EXPECT_TRUE(ReadFile(home->file).value_or("").starts_with("OggS"));
}

TEST(AudioClips, EveryEffectIsAudibleUnclippedAndEndsInSilence) {
    constexpr size_t kHeader = 44;
    // With no effects at all, the loop below would pass without checking anything.
    ASSERT_FALSE(AudioClips::All().effects.empty());
    for (const AudioClip& clip : AudioClips::All().effects) {
        SCOPED_TRACE(clip.name);
        const std::string wave = ReadFile(clip.file).value();
        // Samples are 16 bits wide, so 1,044 bytes of file hold 500 of them after the header.
        std::vector<std::int16_t> samples((wave.size() - kHeader) / 2);
        std::memcpy(samples.data(), &wave[kHeader], samples.size() * 2);
        EXPECT_GT(*std::ranges::max_element(samples), 3'000);
        EXPECT_LT(*std::ranges::max_element(samples), 24'000);
        EXPECT_EQ(samples.back(), 0);
    }
}

}  // namespace
