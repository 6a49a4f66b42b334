// The town as the home scene and the visit scene build it. It lies in the world, under every canvas, and a place on
// the floor is the same place on a canvas however the screen is shaped (town_plan.h).
#pragma once

#include "town/floor/casino_manager.h"
#include "town/guests/npc_move_manager.h"

// The casino's objects, as resources under "Interior/".
void RegisterTown();

// The camera, the scenery, and a floor that is empty until it is given its objects.
Ref<CasinoManager> BuildTown(Node& parent);

// The roads, the spots, the guest templates and the celebrity dog.
Ref<Brightmoor::NPC::NPCMoveManager> BuildTownGuests(Node& parent);

// Hidden guests to be copied with Instantiate; a copy is hidden too until it is made active.
std::vector<Ref<Brightmoor::NPC::NPCMove>> BuildGuestTemplates(Node& parent, const std::vector<Animal>& kinds);

// The guests of a visited casino, numbered as SlotObject::SetPositionByNPCType expects.
inline std::vector<Animal> VisitedGuestKinds() {
    return {Animal::Pig, Animal::Bear, Animal::Dog, Animal::Bunny, Animal::Elephant};
}
