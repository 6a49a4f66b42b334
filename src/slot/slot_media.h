// The slot scene's way to its sounds and pictures. SlotGameManager derives from it, so the reels, effects and dialogs
// can use it without knowing the game.
#pragma once

#include <string>

#include "engine/render/sprite.h"

struct SlotMedia {
    // A music effect (ME) is a jingle: it replaces the one before, and the music is turned down for it.
    static void CallSound(const std::string& soundName, bool isME);
    static void StopME();
    // From the slot atlas; null when it has none of that name.
    static const Sprite* GetSprite(const std::string& spriteName);
};
