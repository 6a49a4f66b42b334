#include "core/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) paths.push_back(entry.path());
    std::ranges::sort(paths);
    return paths;
}

std::string AssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}
