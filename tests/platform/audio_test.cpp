#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "core/files.h"
#include "core/temporary_folder.h"
#include "engine/audio/audio_clip.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/loaded_library.h"

namespace {

// SDL's "disk" driver mixes into a file.
class MixerAudio : public testing::Test {
protected:
    MixerAudio() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }

    // The device opens beside the first frames; until then it plays no effect.
    void UntilOpen(AudioDevice& audio) const {
        for (int waits = 0; audio.Play(AudioClips::All().effects.front(), false, 0) == 0; ++waits) {
            ASSERT_LT(waits, 500);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(ReadFile(file));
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

// Music played before the device is open is heard once it is.
TEST_F(MixerAudio, PlaysMusicOnlyWhileItsVoiceHasVolume) {
    const auto audio = OpenAudioDevice();
    const AudioDevice::Voice voice = audio->Play(AudioClips::All().music.at(0), true, 0);
    UntilOpen(*audio);
    EXPECT_TRUE(NextMixIsSilent());
    audio->SetVolume(voice, 1);
    EXPECT_FALSE(NextMixIsSilent());
    audio->SetPaused(voice, true);
    EXPECT_TRUE(NextMixIsSilent());
    audio->SetPaused(voice, false);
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
    UntilOpen(*audio);
    for (int time = 0; time < 2; ++time) {
        const AudioDevice::Voice voice = audio->Play(*jingle, false, 1);
        EXPECT_FALSE(NextMixIsSilent()) << time;
        audio->Stop(voice);
        EXPECT_TRUE(NextMixIsSilent()) << time;
        // Whatever is played next lets the stopped jingle go.
        audio->Stop(audio->Play(effects.front(), false, 0));
    }
}

// Effects are decoded when they are first played, and heard at once.
TEST_F(MixerAudio, PlaysEachEffectTheFirstTimeItIsPlayed) {
    const auto& effects = AudioClips::All().effects;
    const auto audio = OpenAudioDevice();
    UntilOpen(*audio);
    for (const AudioClip& effect : effects) {
        if (effect.length < 0.5f || effect.length > 3 || &effect == &effects.front()) continue;
        const AudioDevice::Voice voice = audio->Play(effect, false, 1);
        EXPECT_NE(voice, 0) << effect.name;
        EXPECT_FALSE(NextMixIsSilent()) << effect.name;
        audio->Stop(voice);
    }
}

// Two tunes overlap, as when one fades into the next, and stopping one leaves the other.
TEST_F(MixerAudio, StopsOneTuneOfTwo) {
    const auto& music = AudioClips::All().music;
    const auto audio = OpenAudioDevice();
    UntilOpen(*audio);
    const AudioDevice::Voice first = audio->Play(music.at(0), true, 1), second = audio->Play(music.at(1), true, 1);
    audio->Stop(first);
    EXPECT_FALSE(NextMixIsSilent());
    audio->Stop(second);
    EXPECT_TRUE(NextMixIsSilent());
}

// Where no device opens, neither SDL_mixer, with the sixty libraries that it needs, nor any tune is loaded.
TEST(SilentAudio, LoadsNoMixerAndLetsMusicGoWhereNoDeviceOpens) {
    constexpr const char* kMixer = "libSDL2_mixer-2.0.so.0";
    if (IsLoaded(kMixer)) GTEST_SKIP() << "an earlier test in this process loaded SDL_mixer";
    // SDL's ALSA driver, which finds no device on a machine without a sound card.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec wanted{.freq = 44100, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device != 0) SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (device != 0) GTEST_SKIP() << "this machine has a sound device";
    }
    {
        const auto audio = OpenAudioDevice();
        // A tune is held until the device is found to be missing, and none is played after that.
        for (int waits = 0; audio->Play(AudioClips::All().music.at(0), true, 1) != 0; ++waits) {
            ASSERT_LT(waits, 500);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(audio->Play(AudioClips::All().effects.at(0), false, 1), 0);
    }
    EXPECT_FALSE(IsLoaded(kMixer));
}

}  // namespace
