// Whole files, and where the build put the game's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

std::optional<std::string> ReadFile(const std::string& path);

// The paths of the files in a folder, sorted. Throws when there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder);

// Holds a whole file for this process alone, for as long as it lives (flock), and makes the file, for its owner only,
// unless it is there. The hold belongs to this open file rather than to the process, so a second hold in the same
// process is refused too, and opening and closing the file by other means never lets it go; the system lets go of it
// when the process ends, however it ends. Programs that the process starts do not inherit it.
class FileHold {
public:
    // Nothing while another holds the file. Throws, saying why in words ("it cannot be made: …"), when the file cannot
    // be opened or held.
    static std::optional<FileHold> Take(const std::string& path);

    FileHold(FileHold&& other) noexcept;
    FileHold& operator=(FileHold&& other) noexcept;
    ~FileHold();

private:
    explicit FileHold(int file) : file_(file) {}

    int file_ = -1;
};

// The baked assets: the folder "assets" beside the running program's "bin".
std::string AssetFolder();
