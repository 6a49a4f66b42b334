/*
 * Ties two scene names to their builders, so scenes can be opened by name.
 */
#include "slot/slot_scenes.h"

#include "engine/scene/scenes.h"
#include "slot/game/slot_views.h"
#include "slot/select/casino_select_manager.h"

void RegisterSlotScenes() {
    Scenes::Register("CasinoSelect", Brightmoor::CasinoSelect::BuildCasinoSelectScene);
    Scenes::Register("Slot", BuildSlotScene);
}
