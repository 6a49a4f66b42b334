#pragma once

#include "app/game.h"

// Plays the game in a window until the player closes it or the game quits.
void PlayOnDesktop(const GameOptions& options, const GameSetUp& setUp = {});
