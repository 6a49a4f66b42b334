/*
 * Puts the player's icon on an image, and clears the stored preferences before going to the title
 * scene.
 */
#include "foundation/widgets/player_widgets.h"

#include "foundation/data.h"
#include "foundation/scene_transition.h"

void CharacterChanger::OnEnable() {
    const int icon = User::AssetsData() ? User::AssetsData()->icon : 0;
    // Icon 1 takes sprites[0]; the 0 used without assets fails this check.
    if (icon >= 1 && icon <= std::ssize(sprites)) image->sprite = sprites[icon - 1];
}

void DebugDeleteData::LongTap() {
    Preferences::DeleteAll();
    Preferences::Save();
    SceneTransition::Change("Title");
}
