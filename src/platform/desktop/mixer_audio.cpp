#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "core/log.h"
#include "engine/audio/audio_clip.h"

namespace {

constexpr int kChannels = 32;
// In seconds. A jingle takes two megabytes decoded, and is heard only now and then.
constexpr float kLongestKeptEffect = 3;

// Music is decoded whole like the short effects, so that it loops without a gap and two tunes can overlap.
class MixerAudio final : public AudioDevice {
public:
    explicit MixerAudio(const AudioClips& clips) {
        Mix_AllocateChannels(kChannels);
        for (const AudioClip& clip : clips.music) sounds_.try_emplace(clip.file);
        for (const AudioClip& clip : clips.effects) sounds_[clip.file].passing = clip.length > kLongestKeptEffect;
        // Decoding a tune takes several frames, so all but the long effects is decoded ahead of its first use.
        decoder_ = std::thread([this] {
            for (const auto& [file, sound] : sounds_) {
                if (!closing_ && !sound.passing) StartAwaiting(file, Decode(file));
            }
        });
    }

    ~MixerAudio() override {
        closing_ = true;
        decoder_.join();
        Mix_HaltChannel(-1);
        for (auto& [file, sound] : sounds_) Mix_FreeChunk(sound.chunk);
        Mix_FreeChunk(silence_);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioClip& clip, bool loop, float volume) override {
        const std::scoped_lock lock(mutex_);
        // No frame waits for a tune, the title's first least of all: silence holds its channel until it is decoded.
        const bool awaits = loop && sounds_.contains(clip.file) && !ready_.contains(clip.file);
        LetGoOfPassingSounds(clip.file);
        Mix_Chunk* chunk = awaits ? silence_ : Decode(clip.file);
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) return 0;
        voices_[channel] = ++lastVoice_;
        awaited_[channel] = awaits ? clip.file : "";
        SetVolume(lastVoice_, volume);
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        return lastVoice_;
    }

    void Stop(Voice voice) override { OnChannel(voice, Mix_HaltChannel); }
    void SetPaused(Voice voice, bool paused) override { OnChannel(voice, paused ? Mix_Pause : Mix_Resume); }
    void SetVolume(Voice voice, float volume) override {
        OnChannel(voice, [=](int channel) { Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME)); });
    }

    void SetSuspended(bool suspended) override {
        const std::scoped_lock lock(mutex_);
        for (int channel = 0; channel < kChannels; ++channel) {
            if (suspended) suspended_[channel] = Mix_Playing(channel) && !Mix_Paused(channel);
            if (suspended_[channel]) (suspended ? Mix_Pause : Mix_Resume)(channel);
        }
    }

private:
    struct Sound {
        std::once_flag decoded;
        Mix_Chunk* chunk = nullptr;
        // A long effect, such as a jingle, is read when it is played, which takes a millisecond or two, and let go
        // once no channel plays it. Only the main thread, holding the mutex, touches its chunk.
        bool passing = false;
    };

    Mix_Chunk* Decode(const std::string& file) {
        const auto found = sounds_.find(file);
        if (found == sounds_.end()) return nullptr;
        Sound& sound = found->second;
        const auto load = [&] {
            sound.chunk = Mix_LoadWAV(file.c_str());
            if (!sound.chunk) Log::Missing("sound file", file);
        };
        if (sound.passing) {
            if (!sound.chunk) load();
        } else {
            std::call_once(sound.decoded, load);
        }
        return sound.chunk;
    }

    void LetGoOfPassingSounds(const std::string& except) {
        for (auto& [file, sound] : sounds_) {
            if (!sound.passing || !sound.chunk || file == except) continue;
            bool heard = false;
            for (int channel = 0; channel < kChannels && !heard; ++channel) {
                heard = Mix_Playing(channel) && Mix_GetChunk(channel) == sound.chunk;
            }
            if (heard) continue;
            Mix_FreeChunk(sound.chunk);
            sound.chunk = nullptr;
        }
    }

    void StartAwaiting(const std::string& file, Mix_Chunk* chunk) {
        const std::scoped_lock lock(mutex_);
        ready_.insert(file);
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!chunk || awaited_[channel] != file || !Mix_Playing(channel)) continue;
            const bool isPaused = Mix_Paused(channel);
            Mix_PlayChannel(channel, chunk, -1);
            if (isPaused) Mix_Pause(channel);
        }
    }

    void OnChannel(Voice voice, const auto& action) {
        const std::scoped_lock lock(mutex_);
        const auto found = std::ranges::find(voices_, voice);
        if (voice != 0 && found != voices_.end()) action(static_cast<int>(found - voices_.begin()));
    }

    std::map<std::string, Sound> sounds_;
    std::array<Uint8, 4096> zeros_{};
    Mix_Chunk* silence_ = Mix_QuickLoad_RAW(zeros_.data(), zeros_.size());
    // Guards the channels, and what follows, against the decoder.
    std::recursive_mutex mutex_;
    std::set<std::string> ready_;
    std::array<std::string, kChannels> awaited_;
    // What each channel plays or last played.
    std::array<Voice, kChannels> voices_{};
    std::array<bool, kChannels> suspended_{};
    Voice lastVoice_ = 0;
    std::atomic<bool> closing_ = false;
    std::thread decoder_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    const AudioClips& clips = AudioClips::All();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        // Leaves room for a jingle, the music and several effects to peak at once.
        Mix_MasterVolume(MIX_MAX_VOLUME * 2 / 3);
        return std::make_unique<MixerAudio>(clips);
    }
    Log::Warning("Playing without sound: {0}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
}
