// Where the features are put together.
#pragma once

#include <functional>

#include "app/options.h"

class Application;

// Runs after the features have been registered and before the first scene; a test adds its own scenes here.
using GameSetUp = std::function<void(Application&)>;

// Registers every scene, resource, service and signal, and loads the first scene.
void StartGame(Application& app, const GameOptions& options, const GameSetUp& setUp = {});
