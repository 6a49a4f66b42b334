// The server program itself, killed when this is destroyed.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/files.h"

class ServerProcess {
public:
    // This build's program unless another is named.
    explicit ServerProcess(const std::string& database, std::string program = {}) {
        if (program.empty()) program = AssetFolder() + "/../bin/brightmoor-server";
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // Port 0 lets the system pick a free port, so the real one is known only from the first
        // line.
        const char* arguments[] = {program.c_str(), "--port", "0", "--database", database.c_str(), nullptr};
        const int error = posix_spawn(&id_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Our copy of the write end must go before the read, or a server that dies without a word
        // would leave the loop waiting for ever.
        close(output[1]);
        for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) firstLine += letter;
        close(output[0]);
        if (error != 0) throw std::runtime_error("The server did not start");
    }
    ~ServerProcess() {
        // SIGKILL cannot be caught, so the server gets no orderly stop.
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    // Two copies would hold the same process id, and each would kill it.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::string Url() const { return firstLine.substr(firstLine.find("http")); }
    // The last colon is the one before the port, so a line that ends in ":4000" gives 4000.
    int Port() const { return std::stoi(firstLine.substr(firstLine.rfind(':') + 1)); }
    // A line of /proc/PID/status such as "VmRSS" or "VmHWM", in KB; 0 once the process is gone.
    long MemoryKb(const std::string& name) const {
        std::ifstream status("/proc/" + std::to_string(id_) + "/status");
        for (std::string line; std::getline(status, line);) {
            // "VmRSS:  1234 kB" gives 1234, because stol skips the blanks and stops at the unit.
            if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
        }
        return 0;
    }
    // VmHWM starts again from VmRSS.
    void ResetPeakMemory() const { std::ofstream("/proc/" + std::to_string(id_) + "/clear_refs") << "5"; }
    // waitpid gives 0 only while the child runs; after its end it gives the id once and then -1.
    bool IsRunning() const { return waitpid(id_, nullptr, WNOHANG) == 0; }

    std::string firstLine;

private:
    pid_t id_ = 0;
};
