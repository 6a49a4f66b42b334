// What plays on the stage. Each performance lasts about eleven seconds and follows the beat of its jingle in
// assets/sounds/jingles; past its end it goes on taking its bow.
#pragma once

#include "engine/ui/view.h"
#include "slot/lottery/slot_master_data.h"

View Performance(EffectType type);
// Dances for as long as it is shown.
View FeverParty();

enum class HostMood { Waiting, Watching, Tense, Cheering, Away };
// The three who stand before the closed curtain and follow the game.
View Hosts(std::function<HostMood()> mood);
