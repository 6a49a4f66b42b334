// Whole files, and where the build put the game's own.
#pragma once

#include <optional>
#include <string>

std::optional<std::string> ReadFile(const std::string& path);

// The baked assets: the folder "assets" beside the running program's "bin".
std::string AssetFolder();
