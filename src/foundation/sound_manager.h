// Music and effects by clip name: one looping music channel, and one channel for each effect. A name that the pool
// lacks is reported as missing and changes nothing.
#pragma once

#include "core/statics.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"

class SoundPool {
public:
    const std::vector<AudioClip>& Bgm() const { return _bgm; }
    const std::vector<AudioClip>& Se() const { return _se; }

private:
    const std::vector<AudioClip>& _bgm = AudioClips::All().music;
    const std::vector<AudioClip>& _se = AudioClips::All().effects;
};

class SoundManager : public Component {
public:
    // Each setter applies its value to the channels and saves it.
    struct Mute {
        static bool Bgm();
        static bool Se();
        static void SetBgm(bool muted);
        static void SetSe(bool muted);
        static void Initialize();
    };

    struct Volume {
        static float Bgm();
        static float Se();
        static void SetBgm(float volume);
        static void SetSe(float volume);
        static void Initialize();
    };

    static SoundManager& Instance();
    // Applies the kept settings to the channels.
    static void Initialize();

    // Leaves music of that name playing as it is.
    static void PlayBgm(std::string_view name);
    static void StopBgm();
    static void PauseBgm();
    static void ResumeBgm();

    // With `ducking` the music is lowered to that share of its volume while the effect plays.
    static void PlaySe(std::string_view name, bool ducking = false, float duckingVolume = 1);
    // A jingle: the music drops to `volume`, and comes back as the jingle ends.
    static void PlayMe(std::string_view name, float volume);
    static void StopSe(std::string_view name);
    static void StopSe();

    void Awake() override;

private:
    static Ref<AudioSource> FindSe(std::string_view name);
    Task<> Duck(Ref<AudioSource> source, float duckingVolume);
    Task<> FadeBack(float jingleLength);
    void OnSceneLoaded();

    static inline auto& _instance = Static<Ref<SoundManager>>();
    static inline int& duckingCount = Static(0);

    std::shared_ptr<SoundPool> _soundPool;
    Ref<AudioSource> _bgmSource;
    Ref<Node> _seParent;
    std::vector<Ref<AudioSource>> _seSources;
    Task<> meCheckRoutine;
};

// Sounds when its node is tapped. Add it before the control, whose click may switch the control off.
class TapSound : public Component, public PressHandler {
public:
    explicit TapSound(std::string sound = "button_pos") : sound(std::move(sound)) {}

    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

    // If set, it is silent while that cannot be used.
    Ref<Selectable> selectable;
    std::string sound;
};
