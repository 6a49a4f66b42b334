/*
 * Runs the game's audio from one kept component, with static calls that reach it through Instance,
 * which creates it on first use. Awake builds the sources that the other calls rely on. Mute and
 * volume are saved as preferences, and the Initialize functions bring the sources back in line
 * with them. Duck lowers the music on its source and leaves the saved volume alone, while PlayMe
 * and FadeBack move the saved volume itself.
 */
#include "foundation/sound_manager.h"

#include "core/log.h"
#include "engine/flow/waits.h"
#include "engine/scene/scenes.h"
#include "foundation/preference.h"

namespace {

constexpr Preference<bool> kMuteBgm{"BGM"}, kMuteSe{"SE"};
constexpr Preference<float> kBgmVolume{"SoundManager.Volume.BgmKey", 1}, kSeVolume{"SoundManager.Volume.SeKey", 1};

}  // namespace

bool SoundManager::Mute::Bgm() {
    return kMuteBgm();
}
bool SoundManager::Mute::Se() {
    return kMuteSe();
}
float SoundManager::Volume::Bgm() {
    return kBgmVolume();
}
float SoundManager::Volume::Se() {
    return kSeVolume();
}

void SoundManager::Mute::SetBgm(bool muted) {
    kMuteBgm.Set(muted);
    // Inside Mute this name means Mute::Initialize, so the volumes are not touched.
    Initialize();
}

void SoundManager::Mute::SetSe(bool muted) {
    kMuteSe.Set(muted);
    Initialize();
}

void SoundManager::Mute::Initialize() {
    Instance()._bgmSource->SetMuted(Bgm());
    for (const auto& source : Instance()._seSources) source->SetMuted(Se());
}

void SoundManager::Volume::SetBgm(float volume) {
    kBgmVolume.Set(volume);
    Instance()._bgmSource->SetVolume(volume);
}

void SoundManager::Volume::SetSe(float volume) {
    kSeVolume.Set(volume);
    for (const auto& source : Instance()._seSources) source->SetVolume(volume);
}

void SoundManager::Volume::Initialize() {
    Instance()._bgmSource->SetVolume(Bgm());
    for (const auto& source : Instance()._seSources) source->SetVolume(Se());
}

SoundManager& SoundManager::Instance() {
    // Awake is what fills _instance, so it must have run by the time CreateKept returns.
    if (!_instance) CreateKept<SoundManager>("SoundManager");
    return *_instance;
}

void SoundManager::Initialize() {
    Volume::Initialize();
    Mute::Initialize();
}

void SoundManager::Awake() {
    // Has to come first: Initialize below goes through Instance(), which would create another
    // manager while this is still null.
    _instance = this;
    _soundPool = Resources::Load<SoundPool>("SoundPool");
    _bgmSource = node->AddChild("Bgm").Add<AudioSource>();
    _bgmSource->loop = true;
    _seParent = node->AddChild("Se");
    for (const AudioClip& clip : _soundPool->Se()) {
        // Each source points into the pool's own list, so that list must not grow or move
        // afterwards.
        _seSources.emplace_back(_seParent->AddChild(clip.name).Add<AudioSource>())->clip = &clip;
    }
    Initialize();
    Scenes::loaded.Connect(this, &SoundManager::OnSceneLoaded);
}

void SoundManager::OnSceneLoaded() {
    meCheckRoutine.Stop();
    Volume::SetBgm(1);
}

void SoundManager::PlayBgm(std::string_view name) {
    AudioSource& source = *Instance()._bgmSource;
    // Compares the clip alone, not whether it is sounding.
    if (source.clip && source.clip->name == name) return;
    const auto& clips = Instance()._soundPool->Bgm();
    const auto found = std::ranges::find(clips, name, &AudioClip::name);
    if (found == clips.end()) return Log::Missing("music", name);
    source.Stop();
    source.clip = &*found;
    source.Play();
}

void SoundManager::StopBgm() {
    Instance()._bgmSource->Stop();
}
void SoundManager::PauseBgm() {
    Instance()._bgmSource->Pause();
}
void SoundManager::ResumeBgm() {
    Instance()._bgmSource->Play();
}

Ref<AudioSource> SoundManager::FindSe(std::string_view name) {
    for (const auto& source : Instance()._seSources) {
        if (source->clip->name == name) return source;
    }
    Log::Missing("sound", name);
    return nullptr;
}

void SoundManager::PlaySe(std::string_view name, bool ducking, float duckingVolume) {
    const Ref<AudioSource> source = FindSe(name);
    if (!source) return;
    source->PlayOneShot(*source->clip);
    // Started after the sound, because Duck ends as soon as the source is not playing.
    if (ducking) Instance().StartRoutine(Instance().Duck(source, duckingVolume));
}

Task<> SoundManager::Duck(Ref<AudioSource> source, float duckingVolume) {
    ++duckingCount;
    _bgmSource->SetVolume(Volume::Bgm() * duckingVolume);
    co_await WaitUntil([source] { return !source->IsPlaying(); });
    // Only the last of several overlapping effects restores the music. With a saved volume of 0.8,
    // ducks of 0.5 and 0.25 set 0.4 and then 0.2; the first to end leaves 0.2, and the second
    // brings back 0.8.
    if (--duckingCount == 0) _bgmSource->SetVolume(Volume::Bgm());
}

void SoundManager::PlayMe(std::string_view name, float volume) {
    const Ref<AudioSource> source = FindSe(name);
    if (source) source->Play();
    Volume::SetBgm(volume);
    SoundManager& self = Instance();
    // Two fades at once would both raise the volume, so a new jingle replaces the old one's fade.
    self.meCheckRoutine.Stop();
    // A jingle that was not found counts as length 0, so the music still drops and fades back.
    self.meCheckRoutine = self.StartRoutine(self.FadeBack(source ? source->clip->length : 0));
}

Task<> SoundManager::FadeBack(float jingleLength) {
    co_await WaitSeconds(jingleLength - 0.5f);
    // The steps go by frames, not seconds: from 0.5 the way back takes about 25 frames. The call
    // after the loop trims an overshoot such as 1.01.
    while (Volume::Bgm() < 1) {
        Volume::SetBgm(Volume::Bgm() + 0.02f);
        co_await NextFrame();
    }
    Volume::SetBgm(1);
}

void SoundManager::StopSe(std::string_view name) {
    if (const Ref<AudioSource> source = FindSe(name)) source->Stop();
}

void SoundManager::StopSe() {
    for (const auto& source : Instance()._seSources) source->Stop();
}

void TapSound::OnSubmit() {
    // Without a selectable nothing but an empty name silences it; a set one must be both enabled
    // and interactable.
    if (sound.empty() || (selectable && !(selectable->IsEnabled() && selectable->IsInteractable()))) return;
    SoundManager::PlaySe(sound);
}
