/*
 * Reaches the atlases through one AtlasManager resource, whose members load them by name when it
 * is constructed.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"

// The game's three atlases: `AtlasManager::UI().GetSprite("icon_coin")`.
class AtlasManager {
public:
    static const SpriteAtlas& UI() { return Instance().ui; }
    static const SpriteAtlas& Slot() { return Instance().slot; }
    static const SpriteAtlas& Interior() { return Instance().interior; }

private:
    static const AtlasManager& Instance() { return *Resources::Load<AtlasManager>("AtlasManager"); }

    // The members are references, so the atlases are owned elsewhere and must outlive this object.
    const SpriteAtlas& ui = SpriteAtlas::Load("ui");
    const SpriteAtlas& slot = SpriteAtlas::Load("slot");
    const SpriteAtlas& interior = SpriteAtlas::Load("interior");
};
