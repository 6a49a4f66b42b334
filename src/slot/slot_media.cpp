/*
 * Passes sounds to SoundManager and looks up sprites in the slot atlas, sharing one remembered
 * jingle name between CallSound and StopME.
 */
#include "slot/slot_media.h"

#include "core/log.h"
#include "foundation/atlas_manager.h"
#include "foundation/sound_manager.h"

namespace {
constexpr float kMusicUnderJingle = 0.2f;
auto& lastMeName = Static<std::string>();
}  // namespace

void SlotMedia::CallSound(const std::string& soundName, bool isME) {
    if (!isME) return SoundManager::PlaySe(soundName);
    StopME();
    SoundManager::PlayMe(soundName, kMusicUnderJingle);
    lastMeName = soundName;
}

void SlotMedia::StopME() {
    // Empty until the first jingle is played; the name stays after a stop, so a second call stops
    // it again.
    if (!lastMeName.empty()) SoundManager::StopSe(lastMeName);
}

const Sprite* SlotMedia::GetSprite(const std::string& spriteName) {
    const Sprite* sprite = AtlasManager::Slot().GetSprite(spriteName);
    if (!sprite) Log::Error("GetSprite error: {0}, {1}", spriteName, "not in the slot atlas");
    return sprite;
}
