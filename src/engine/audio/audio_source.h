#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/device/platform.h"
#include "engine/scene/component.h"

// One channel of sound. It knows what is playing from the clips' lengths and the frame clock, so the game behaves
// the same with and without an audio device.
class AudioSource : public Component {
public:
    // From the start, in place of whatever Play started before; after Pause, from where it was.
    void Play();
    // Over whatever else the channel is playing.
    void PlayOneShot(const AudioClip& shot);
    void Pause();
    // The one-shots too.
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    void SetMuted(bool muted);

    void OnDisable() override { Stop(); }

    const AudioClip* clip = nullptr;
    bool loop = false;

private:
    struct Playing {
        AudioDevice::Voice voice;
        double endTime;
        bool isOneShot;
    };

    void Begin(const AudioClip& sound, bool isOneShot);
    float Loudness() const { return muted_ ? 0 : volume_; }

    std::vector<Playing> playing_;
    std::optional<double> pausedAt_;
    float volume_ = 1;
    bool muted_ = false;
};
