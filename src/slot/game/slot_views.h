// The pieces of the "Slot" scene. Each fills in the references of the game that it is given. The machine is laid out
// on a fixed 720 by 1280 sheet with its origin in the middle.
#pragma once

#include "engine/ui/view.h"
#include "slot/game/slot_game_manager.h"

// The middle of the reels' window, and the window's size.
inline constexpr float kReelsY = -168;
inline constexpr Vec2 kReelsSize{624, 480};

View StageView(const Ref<SlotGameManager>& game);
View CabinetView(const Ref<SlotGameManager>& game);
// What lies over the machine: the reel filters, the fever's entry and the coins.
View OverlaysView(const Ref<SlotGameManager>& game);
// The timing that makes a spin feel right.
SlotEffectParameter TunedReels();

void BuildGameDialogs(Node& parent, const Ref<SlotGameManager>& game);
void BuildSlotScene(Node& root);
