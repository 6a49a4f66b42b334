/*
 * Gives the benchmarks a display where none is set, and turns another program's output into a map
 * of numbers. Both jobs follow one pattern: make a pipe, spawn a child that writes to it, close
 * the parent's copy of the writing end, then read. Run works on a copy of the environment, so the
 * benchmark's own variables stay as they are, while VirtualDisplay sets DISPLAY for the whole
 * process until it is destroyed.
 */
#include "processes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>
#include <cstdlib>

#include "core/strings.h"

extern char** environ;

VirtualDisplay::VirtualDisplay() {
    if (std::getenv("DISPLAY")) return;
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    const std::string fd = std::to_string(pipe[1]);
    const char* arguments[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                               "1280x1400x24", "-nolisten",  "tcp",      nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) pid_ = 0;
    // With the parent's copy closed, the read below ends at once if Xvfb did not start or dies
    // early. Otherwise it blocks until Xvfb writes its display number, so the display is ready for
    // use: "99" and a newline give ":99".
    close(pipe[1]);
    char number[16] = "";
    const auto read = ::read(pipe[0], number, sizeof number - 1);
    close(pipe[0]);
    if (pid_ && read > 0) setenv("DISPLAY", (":" + std::string(Trim(number))).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (!pid_) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    // A pid is held only if DISPLAY was unset at the start, so unsetting it restores what was
    // there.
    unsetenv("DISPLAY");
}

Facts Run(const std::vector<std::string>& command, const std::map<std::string, std::optional<std::string>>& changes) {
    std::map<std::string, std::string> variables;
    for (char** each = environ; *each; ++each) {
        const std::string variable = *each;
        const auto equals = variable.find('=');
        variables[variable.substr(0, equals)] = variable.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            variables[name] = *value;
        } else {
            variables.erase(name);
        }
    }
    std::vector<std::string> environment;
    for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
    std::vector<char*> environmentPointers, argumentPointers;
    // Pointers are taken only once the vector is complete, since its growth would move the strings
    // they point into.
    for (auto& each : environment) environmentPointers.push_back(each.data());
    environmentPointers.push_back(nullptr);
    std::vector<std::string> arguments = command;
    for (auto& each : arguments) argumentPointers.push_back(each.data());
    argumentPointers.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, arguments[0].c_str(), &actions, nullptr, argumentPointers.data(), environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string output;
    char buffer[4096];
    // Reads to the end before waiting for the child, which would block on a full pipe if nobody
    // emptied it.
    for (ssize_t read; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;) output.append(buffer, read);
    close(pipe[0]);
    int status = 0;
    // After a failed spawn there is no child, so waitpid is not reached.
    if (failed != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    Facts facts;
    for (const auto& line : Split(output, "\n")) {
        const auto fields = Split(line, " ");
        if (fields.size() != 2) continue;
        if (const auto number = TryParseDouble(fields[1])) facts[fields[0]] = *number;
    }
    if (!facts.contains("first_frame_s")) return {};
    facts["first_frame_ms"] = facts["first_frame_s"] * 1e3;
    return facts;
}
