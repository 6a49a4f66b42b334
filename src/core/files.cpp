/*
 * Reads and lists files, finds the assets, and holds a file through flock. A FileHold owns one
 * descriptor, with -1 for none; moving hands it over, so a single object closes it and thereby
 * ends the hold.
 */
#include "core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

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
    // The directory iterator promises no order.
    std::ranges::sort(paths);
    return paths;
}

std::optional<FileHold> FileHold::Take(const std::string& path) {
    const int file = open(path.c_str(), O_CREAT | O_RDONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) throw std::runtime_error(std::string("it cannot be made: ") + std::strerror(errno));
    int result = 0;
    do {
        // LOCK_NB makes a held file fail at once with EWOULDBLOCK instead of waiting. Only an
        // interruption by a signal is tried again.
        result = flock(file, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return FileHold(file);
    // close may overwrite errno, so the reason is kept first.
    const int failure = errno;
    close(file);
    if (failure == EWOULDBLOCK) return std::nullopt;
    throw std::runtime_error(std::string("it cannot be held: ") + std::strerror(failure));
}

FileHold::FileHold(FileHold&& other) noexcept : file_(std::exchange(other.file_, -1)) {}

FileHold& FileHold::operator=(FileHold&& other) noexcept {
    if (this != &other) {
        if (file_ >= 0) close(file_);
        file_ = std::exchange(other.file_, -1);
    }
    return *this;
}

FileHold::~FileHold() {
    if (file_ >= 0) close(file_);
}

std::string AssetFolder() {
    // The link names the running program: /x/bin/game leads to /x/assets, whatever the working
    // directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}
