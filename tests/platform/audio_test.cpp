#include <gtest/gtest.h>

#include <thread>

#include "core/files.h"
#include "core/temporary_folder.h"
#include "engine/audio/audio_clip.h"
#include "platform/desktop/mixer_audio.h"

namespace {

// SDL's "disk" driver mixes into a file.
TEST(MixerAudio, PlaysMusicOnlyWhileItsVoiceHasVolume) {
    const TemporaryFolder folder;
    const std::string file = folder.path + "/mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const auto nextMixIsSilent = [&] {
        constexpr std::size_t kUnderWay = 16384, kHeard = 65536;
        const std::size_t start = ReadFile(file)->size() + kUnderWay;
        while (ReadFile(file)->size() < start + kHeard) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return ReadFile(file)->find_first_not_of('\0', start) == std::string::npos;
    };

    const auto audio = OpenAudioDevice();
    ASSERT_TRUE(ReadFile(file));
    const AudioDevice::Voice voice = audio->Play(AudioClips::All().music.at(0), true, 0);
    EXPECT_TRUE(nextMixIsSilent());
    audio->SetVolume(voice, 1);
    // The tune starts once it has been decoded, however long that takes.
    int silentMixes = 0;
    while (nextMixIsSilent()) ASSERT_LT(++silentMixes, 200);
    audio->SetSuspended(true);
    EXPECT_TRUE(nextMixIsSilent());
    audio->SetSuspended(false);
    audio->Stop(voice + 1);
    EXPECT_FALSE(nextMixIsSilent());
}

}  // namespace
