#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "core/files.h"
#include "core/temporary_folder.h"
#include "engine/audio/audio_clip.h"
#include "platform/desktop/mixer_audio.h"

namespace {

// SDL's "disk" driver mixes into a file.
class MixerAudio : public testing::Test {
protected:
    MixerAudio() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }

    bool NextMixIsSilent() const {
        constexpr std::size_t kUnderWay = 16384, kHeard = 65536;
        const std::size_t start = ReadFile(file)->size() + kUnderWay;
        while (ReadFile(file)->size() < start + kHeard) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return ReadFile(file)->find_first_not_of('\0', start) == std::string::npos;
    }

    const TemporaryFolder folder;
    const std::string file = folder.path + "/mix.raw";
};

TEST_F(MixerAudio, PlaysMusicOnlyWhileItsVoiceHasVolume) {
    const auto audio = OpenAudioDevice();
    ASSERT_TRUE(ReadFile(file));
    const AudioDevice::Voice voice = audio->Play(AudioClips::All().music.at(0), true, 0);
    EXPECT_TRUE(NextMixIsSilent());
    audio->SetVolume(voice, 1);
    // The tune starts once it has been decoded, however long that takes.
    int silentMixes = 0;
    while (NextMixIsSilent()) ASSERT_LT(++silentMixes, 200);
    audio->SetSuspended(true);
    EXPECT_TRUE(NextMixIsSilent());
    audio->SetSuspended(false);
    audio->Stop(voice + 1);
    EXPECT_FALSE(NextMixIsSilent());
}

// A jingle is decoded when it is played and let go once it is no longer heard.
TEST_F(MixerAudio, PlaysAJingleAgainAfterLettingItGo) {
    const auto& effects = AudioClips::All().effects;
    const auto jingle = std::ranges::find_if(effects, [](const AudioClip& clip) { return clip.length > 5; });
    ASSERT_NE(jingle, effects.end());
    const auto audio = OpenAudioDevice();
    ASSERT_TRUE(ReadFile(file));
    for (int time = 0; time < 2; ++time) {
        const AudioDevice::Voice voice = audio->Play(*jingle, false, 1);
        EXPECT_FALSE(NextMixIsSilent()) << time;
        audio->Stop(voice);
        EXPECT_TRUE(NextMixIsSilent()) << time;
        // Whatever is played next lets the stopped jingle go.
        audio->Stop(audio->Play(effects.front(), false, 0));
    }
}

}  // namespace
