// This build's own programs, started in a process of their own as a player starts them, and seen from outside.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/temporary_folder.h"

// The child's output and error go to files in a temporary folder, and its input is a pipe whose
// writing end is held here. That end also tells whether the child still has to be waited for:
// input_ is -1 once Wait has been called.
class Process {
public:
    // Without a display, unless `variables` ("NAME=VALUE") name one.
    Process(const std::string& name, std::vector<std::string> arguments, std::vector<std::string> variables = {}) {
        std::vector<std::string> environment = variables;
        const auto isReplaced = [&](std::string_view variable) {
            // Inherited display variables are dropped in any case; given ones are already in the
            // list.
            if (variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=")) return true;
            return std::ranges::any_of(variables, [&](const std::string& given) {
                // The '=' is part of the comparison, so that a given HOME=/x replaces HOME but not
                // HOMEPATH.
                return variable.starts_with(given.substr(0, given.find('=') + 1));
            });
        };
        for (char** each = environ; *each; ++each) {
            if (!isReplaced(*each)) environment.emplace_back(*each);
        }
        // By convention the first argument is the program itself, and posix_spawn takes its path
        // from here too.
        arguments.insert(arguments.begin(), AssetFolder() + "/../bin/" + name);
        int input[2];
        EXPECT_EQ(pipe(input), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        // If the child kept its copy of the writing end, it would never see its own input end.
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (files_.path + "/out").c_str(), O_WRONLY | O_CREAT,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (files_.path + "/err").c_str(), O_WRONLY | O_CREAT,
                                         0600);
        EXPECT_EQ(posix_spawn(&id, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                              Pointers(environment).data()),
                  0)
            << arguments[0];
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        input_ = input[1];
    }
    // A copy would wait for and kill the same child a second time.
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        // After Wait the system may give the id to another process, so it must not be signalled
        // again.
        if (input_ >= 0) Kill();
    }

    // Its exit status, once it has ended, or -1 when a signal ended it. Its standard input is closed first.
    int Wait() {
        // A program that reads until its input ends would otherwise wait for this side while this
        // side waits for it.
        close(std::exchange(input_, -1));
        int status = 0;
        waitpid(id, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // SIGKILL can't be caught, so the wait does end, and on return the child is gone along with
    // the file locks it held.
    void Kill() {
        kill(id, SIGKILL);
        Wait();
    }

    // Can be read while the child still runs, and then holds what was written so far.
    std::string Output() const { return ReadFile(files_.path + "/out").value_or(""); }
    std::string Errors() const { return ReadFile(files_.path + "/err").value_or(""); }

    pid_t id = 0;

private:
    // Builds the null-terminated array that posix_spawn takes. The pointers lead into the given
    // strings, which must stay alive and unchanged while it is used.
    static std::vector<char*> Pointers(std::vector<std::string>& words) {
        std::vector<char*> pointers;
        for (std::string& word : words) pointers.push_back(word.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    TemporaryFolder files_;
    int input_ = -1;
};
