// Other programs, started and measured by the benchmarks.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// An Xvfb of our own while there is no display, under the same software drawing that the game gets anywhere else.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    pid_t pid_ = 0;
};

using Facts = std::map<std::string, double>;

// Starts a program with these variables set, or unset where they have no value, and reads the facts that it prints,
// a name and a number a line, as brightmoor-bare and the game's --measure print them. "first_frame_ms" is added: their
// "first_frame_s", the time from the start of the process to its first presented frame, in milliseconds. Empty when
// the program fails.
Facts Run(const std::vector<std::string>& command,
          const std::map<std::string, std::optional<std::string>>& changes = {});
