// The two widgets that know of the player.
#pragma once

#include "engine/ui/image.h"

// Shows the player's icon whenever it is enabled. Without assets, or for an icon that it lacks, it keeps its sprite.
class CharacterChanger : public Component {
public:
    void OnEnable() override;

    Ref<Image> image;
    // For the icons from 1 on.
    std::vector<const Sprite*> sprites;
};

// Forgets everything on the device, the player's identity included: bind it only among the developer objects.
class DebugDeleteData : public Component {
public:
    void LongTap();
};
