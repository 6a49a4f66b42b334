// Whole files, and where the build put the game's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

std::optional<std::string> ReadFile(const std::string& path);

// The paths of the files in a folder, sorted. Throws when there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder);

// The baked assets: the folder "assets" beside the running program's "bin".
std::string AssetFolder();
