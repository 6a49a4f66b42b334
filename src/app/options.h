// What the game and the driver take from their command lines.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/math/vector.h"

struct GameOptions {
    // Empty: the one in the settings, or else the built-in server.
    std::string server;
    std::string dataFolder;
    std::optional<Vec2> size;
    bool developer = false;
    // Empty: the game starts as it does for a player.
    std::string scene;
    // The driver's; the game itself always draws a fresh one.
    std::uint64_t seed = 1;
    // The game's: when above 0, it quits after this many seconds and prints what it measured (brightmoor-bench).
    double measureSeconds = 0;
};

enum class Program { Game, Driver };

// Reads the command line and gives the exit code of `run`. Help, a bad option and an exception each end in one
// message.
int RunProgram(Program program, int argc, char** argv, const std::function<int(const GameOptions&)>& run);
