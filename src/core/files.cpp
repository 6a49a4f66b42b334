#include "core/files.h"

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

std::string AssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}
