#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "core/log.h"
#include "engine/audio/audio_clip.h"
#include "platform/desktop/looping_tune.h"
#include "platform/desktop/shared_library.h"

namespace {

constexpr int kChannels = 32;
// In seconds. A jingle takes two megabytes decoded, and is heard only now and then.
constexpr float kLongestKeptEffect = 3;
constexpr int kRate = 44100, kSpeakers = 2;

// SDL_mixer is loaded once SDL has found a sound device, by the thread that opens it: with the libraries that it needs
// in turn it is some sixty, which a machine without sound never needs. Null when it cannot be loaded.
struct Mixer {
    static const Mixer* Load() {
        static const Mixer* const loaded = [] {
            static Mixer mixer;
            void* library = LoadLibrary("libSDL2_mixer-2.0.so.0");
            const auto find = [&](const char* name, auto& function) { return FindFunction(library, name, function); };
            const bool found =
                find("Mix_OpenAudio", mixer.OpenAudio) && find("Mix_AllocateChannels", mixer.AllocateChannels) &&
                find("Mix_MasterVolume", mixer.MasterVolume) && find("Mix_QuerySpec", mixer.QuerySpec) &&
                find("Mix_HookMusic", mixer.HookMusic) && find("Mix_HaltChannel", mixer.HaltChannel) &&
                find("Mix_FreeChunk", mixer.FreeChunk) && find("Mix_CloseAudio", mixer.CloseAudio) &&
                find("Mix_LoadWAV_RW", mixer.LoadWAV_RW) && find("Mix_GroupAvailable", mixer.GroupAvailable) &&
                find("Mix_PlayChannelTimed", mixer.PlayChannelTimed) && find("Mix_Pause", mixer.Pause) &&
                find("Mix_Resume", mixer.Resume) && find("Mix_Volume", mixer.Volume) &&
                find("Mix_Playing", mixer.Playing) && find("Mix_Paused", mixer.Paused) &&
                find("Mix_GetChunk", mixer.GetChunk);
            return found ? &mixer : nullptr;
        }();
        return loaded;
    }

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_MasterVolume) MasterVolume = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_HookMusic) HookMusic = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Paused) Paused = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;

    Mix_Chunk* LoadWAV(const std::string& file) const { return LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1); }
    int PlayChannel(int channel, Mix_Chunk* chunk, int loops) const {
        return PlayChannelTimed(channel, chunk, loops, -1);
    }
};

// Opening the device takes a tenth of a second, and so does finding that there is none, so it is opened beside the
// first frames: until it is open, effects are not heard and music waits for it; without one, music is let go. Tunes
// are decoded as they play, on SDL_mixer's music hook, so that two of them can overlap; effects are decoded when first
// played, in well under a millisecond, on channels of their own. Decoded, the effects take a few megabytes, and a
// screen plays only a few of them.
class MixerAudio final : public AudioDevice {
public:
    explicit MixerAudio(const AudioClips& clips) {
        for (const AudioClip& clip : clips.music) tuneFiles_.insert(clip.file);
        for (const AudioClip& clip : clips.effects) sounds_[clip.file].passing = clip.length > kLongestKeptEffect;
        opener_ = std::thread([this] {
            if (!Open()) {
                const std::scoped_lock lock(mutex_, tunesMutex_);
                silent_ = true;
                tunes_.clear();
            }
            // SDL keeps what it notes for a thread, such as its last error, until the thread says it is done.
            SDL_TLSCleanup();
        });
    }

    ~MixerAudio() override {
        opener_.join();
        if (!open_) return;
        mix_->HookMusic(nullptr, nullptr);
        mix_->HaltChannel(-1);
        for (auto& [file, sound] : sounds_) mix_->FreeChunk(sound.chunk);
        mix_->CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const AudioClip& clip, bool loop, float volume) override {
        if (loop && tuneFiles_.contains(clip.file)) return PlayTune(clip.file, volume);
        const std::scoped_lock lock(mutex_);
        if (!open_) return 0;
        LetGoOfPassingSounds(clip.file);
        Mix_Chunk* chunk = Decode(clip.file);
        const int channel = mix_->GroupAvailable(-1);
        if (!chunk || channel < 0) return 0;
        voices_[channel] = ++lastVoice_;
        SetVolume(lastVoice_, volume);
        mix_->PlayChannel(channel, chunk, loop ? -1 : 0);
        return lastVoice_;
    }

    void Stop(Voice voice) override {
        std::unique_ptr<LoopingTune> stopped;
        {
            const std::scoped_lock lock(tunesMutex_);
            const auto found = std::ranges::find(tunes_, voice, &Tune::voice);
            if (found != tunes_.end()) {
                stopped = std::move(found->stream);
                tunes_.erase(found);
            }
        }
        if (!stopped) OnChannel(voice, [this](int channel) { mix_->HaltChannel(channel); });
    }

    void SetPaused(Voice voice, bool paused) override {
        if (!OnTune(voice, [&](Tune& tune) { tune.paused = paused; })) {
            OnChannel(voice, [this, paused](int channel) { (paused ? mix_->Pause : mix_->Resume)(channel); });
        }
    }

    void SetVolume(Voice voice, float volume) override {
        const int level = static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
        if (!OnTune(voice, [&](Tune& tune) { tune.volume = level; })) {
            OnChannel(voice, [this, level](int channel) { mix_->Volume(channel, level); });
        }
    }

    void SetSuspended(bool suspended) override {
        {
            const std::scoped_lock lock(tunesMutex_);
            suspended_ = suspended;
        }
        const std::scoped_lock lock(mutex_);
        if (!open_) return;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (suspended) suspendedChannels_[channel] = mix_->Playing(channel) && !mix_->Paused(channel);
            if (suspendedChannels_[channel]) (suspended ? mix_->Pause : mix_->Resume)(channel);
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

    struct Tune {
        Voice voice = 0;
        std::unique_ptr<LoopingTune> stream;
        // Turns the tune into the device's rate and speakers when they differ.
        std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter{nullptr, SDL_FreeAudioStream};
        int volume = MIX_MAX_VOLUME;
        bool paused = false, fitted = false;
    };

    // Whether SDL's driver has a device to play on. Its list of them tells at once, but a driver may list none and
    // still open its default one, which only trying can tell.
    static bool HasDevice() {
        if (SDL_GetNumAudioDevices(0) > 0) return true;
        SDL_AudioSpec wanted{.freq = kRate, .format = AUDIO_S16SYS, .channels = kSpeakers, .samples = 1024};
        SDL_AudioSpec given;
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
            nullptr, 0, &wanted, &given, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        if (device != 0) SDL_CloseAudioDevice(device);
        return device != 0;
    }

    bool Open() {
        // SDL's audio subsystem is opened and closed only here and in the destructor, which waits for this thread.
        const bool found = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && HasDevice();
        const Mixer* mixer = found ? Mixer::Load() : nullptr;
        if (!mixer || mixer->OpenAudio(kRate, AUDIO_S16SYS, kSpeakers, 1024) != 0) {
            Log::Warning("Playing without sound: {0}", found && !mixer ? "SDL_mixer cannot be loaded" : SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        mix_ = mixer;
        mix_->AllocateChannels(kChannels);
        // Leaves room for a jingle, the music and several effects to peak at once.
        mix_->MasterVolume(MIX_MAX_VOLUME * 2 / 3);
        mix_->QuerySpec(&rate_, nullptr, &speakers_);
        master_ = mix_->MasterVolume(-1);
        mix_->HookMusic(&MixerAudio::MixTunes, this);
        const std::scoped_lock lock(mutex_);
        open_ = true;
        return true;
    }

    Voice PlayTune(const std::string& file, float volume) {
        if (IsSilent()) return 0;
        auto stream = LoopingTune::Open(file);
        if (!stream) return 0;
        Tune tune{.stream = std::move(stream)};
        tune.volume = static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
        const std::scoped_lock lock(mutex_, tunesMutex_);
        if (silent_) return 0;
        tune.voice = ++lastVoice_;
        tunes_.push_back(std::move(tune));
        return lastVoice_;
    }

    // On SDL's audio thread: the stream holds silence, and the channels are mixed over it afterwards.
    static void MixTunes(void* self, Uint8* stream, int bytes) {
        auto& audio = *static_cast<MixerAudio*>(self);
        const std::scoped_lock lock(audio.tunesMutex_);
        if (audio.suspended_) return;
        auto& samples = audio.samples_;
        samples.resize(static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
        for (Tune& tune : audio.tunes_) {
            if (tune.paused || tune.volume == 0) continue;
            if (!tune.fitted) audio.Fit(tune);
            if (tune.converter) {
                // Whatever the device's rate, the converter is fed until it has enough.
                std::array<std::int16_t, 2048> read{};
                while (SDL_AudioStreamAvailable(tune.converter.get()) < bytes) {
                    const std::size_t frames = read.size() / tune.stream->Channels();
                    tune.stream->Read({read.data(), frames * tune.stream->Channels()});
                    SDL_AudioStreamPut(tune.converter.get(), read.data(),
                                       static_cast<int>(frames * tune.stream->Channels() * sizeof(std::int16_t)));
                }
                SDL_AudioStreamGet(tune.converter.get(), samples.data(), bytes);
            } else {
                tune.stream->Read(samples);
            }
            // As SDL_mixer weighs a channel.
            SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(samples.data()), AUDIO_S16SYS,
                               static_cast<Uint32>(bytes), audio.master_ * tune.volume / MIX_MAX_VOLUME);
        }
    }

    // A tune may be played before the device is open, so it learns the device's rate and speakers when first mixed.
    void Fit(Tune& tune) const {
        tune.fitted = true;
        if (tune.stream->Rate() == rate_ && tune.stream->Channels() == speakers_) return;
        tune.converter.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(tune.stream->Channels()),
                                                tune.stream->Rate(), AUDIO_S16SYS, static_cast<Uint8>(speakers_),
                                                rate_));
    }

    Mix_Chunk* Decode(const std::string& file) {
        const auto found = sounds_.find(file);
        if (found == sounds_.end()) return nullptr;
        Sound& sound = found->second;
        const auto load = [&] {
            sound.chunk = mix_->LoadWAV(file);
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
                heard = mix_->Playing(channel) && mix_->GetChunk(channel) == sound.chunk;
            }
            if (heard) continue;
            mix_->FreeChunk(sound.chunk);
            sound.chunk = nullptr;
        }
    }

    bool IsSilent() {
        const std::scoped_lock lock(tunesMutex_);
        return silent_;
    }

    bool OnTune(Voice voice, const auto& action) {
        const std::scoped_lock lock(tunesMutex_);
        const auto found = std::ranges::find(tunes_, voice, &Tune::voice);
        if (voice == 0 || found == tunes_.end()) return false;
        action(*found);
        return true;
    }

    void OnChannel(Voice voice, const auto& action) {
        const std::scoped_lock lock(mutex_);
        const auto found = std::ranges::find(voices_, voice);
        if (open_ && voice != 0 && found != voices_.end()) action(static_cast<int>(found - voices_.begin()));
    }

    std::set<std::string> tuneFiles_;
    std::map<std::string, Sound> sounds_;
    // Guards the channels and what follows.
    std::recursive_mutex mutex_;
    const Mixer* mix_ = nullptr;
    bool open_ = false;
    // What each channel plays or last played.
    std::array<Voice, kChannels> voices_{};
    std::array<bool, kChannels> suspendedChannels_{};
    Voice lastVoice_ = 0;
    // Guards the tunes and what follows, against the audio thread; it is never held while calling SDL_mixer.
    std::mutex tunesMutex_;
    std::vector<Tune> tunes_;
    // Set once no device could be opened.
    bool silent_ = false;
    bool suspended_ = false;
    std::vector<std::int16_t> samples_;
    // The device's, set before the audio thread first mixes.
    int rate_ = 0, speakers_ = 0, master_ = MIX_MAX_VOLUME;
    std::thread opener_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    return std::make_unique<MixerAudio>(AudioClips::All());
}
