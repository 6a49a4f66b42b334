/*
 * Plays a main clip and any number of one-shots as voices of the audio device. What is still
 * playing is worked out from each voice's end time on the unscaled clock, never asked of the
 * device.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/application.h"
#include "engine/scene/time.h"

namespace {
AudioDevice& Device() {
    return CurrentPlatform().audio;
}
}  // namespace

void AudioSource::Play() {
    if (pausedAt_) {
        for (Playing& each : playing_) {
            // The end moves by the length of the pause: a clip due to end at 12, paused at 10 and
            // resumed at 15, now ends at 17.
            each.endTime += Time::unscaledTime - *pausedAt_;
            Device().SetPaused(each.voice, false);
        }
        pausedAt_.reset();
        return;
    }
    std::erase_if(playing_, [](const Playing& each) {
        if (!each.isOneShot) Device().Stop(each.voice);
        return !each.isOneShot;
    });
    if (clip) Begin(*clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    Begin(shot, true);
}

void AudioSource::Begin(const AudioClip& sound, bool isOneShot) {
    // While paused, the end times have not been moved yet, so a voice with sound left could look
    // finished and be forgotten.
    if (!pausedAt_) std::erase_if(playing_, [](const Playing& each) { return each.endTime <= Time::unscaledTime; });
    const bool loops = loop && !isOneShot;
    const double endTime = loops ? std::numeric_limits<double>::infinity() : Time::unscaledTime + sound.length;
    playing_.push_back({Device().Play(sound, loops, Loudness()), endTime, isOneShot});
}

void AudioSource::Pause() {
    // A second Pause must not overwrite the moment of the first, or Play would shift the end times
    // by too little.
    if (!IsPlaying()) return;
    pausedAt_ = Time::unscaledTime;
    for (const Playing& each : playing_) Device().SetPaused(each.voice, true);
}

void AudioSource::Stop() {
    for (const Playing& each : playing_) Device().Stop(each.voice);
    playing_.clear();
    pausedAt_.reset();
}

bool AudioSource::IsPlaying() const {
    return !pausedAt_ &&
           std::ranges::any_of(playing_, [](const Playing& each) { return each.endTime > Time::unscaledTime; });
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    for (const Playing& each : playing_) Device().SetVolume(each.voice, Loudness());
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    SetVolume(volume_);
}
