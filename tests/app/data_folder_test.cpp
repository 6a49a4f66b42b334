// One data folder, one copy of the game at a time: two would each write over what the other keeps.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "core/files.h"
#include "core/temporary_folder.h"
#include "journeys/journey.h"
#include "platform/desktop/machine.h"

namespace {

using testing::HasSubstr;

struct Process {
    pid_t id = 0;
    // Its standard error, and its standard input for as long as this end is open.
    int errors = -1, input = -1;

    // Its exit status, and what it wrote on its standard error.
    std::pair<int, std::string> Wait() {
        if (input >= 0) close(input);
        std::string written;
        char buffer[4096];
        for (ssize_t read; (read = ::read(errors, buffer, sizeof buffer)) > 0;) written.append(buffer, read);
        close(errors);
        int status = 0;
        waitpid(id, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, written};
    }
};

// One of this build's programs, without a display.
Process Start(const std::string& program, const std::string& dataFolder) {
    std::vector<std::string> environment;
    for (char** each = environ; *each; ++each) {
        const std::string_view variable = *each;
        if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=")) {
            environment.emplace_back(variable);
        }
    }
    std::vector<char*> variables;
    for (std::string& each : environment) variables.push_back(each.data());
    variables.push_back(nullptr);
    std::string path = AssetFolder() + "/../bin/" + program, data = "--data", folder = dataFolder;
    char* arguments[] = {path.data(), data.data(), folder.data(), nullptr};

    int errors[2], input[2];
    EXPECT_EQ(pipe(errors), 0);
    EXPECT_EQ(pipe(input), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errors[0]);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    Process process{.errors = errors[0], .input = input[1]};
    EXPECT_EQ(posix_spawn(&process.id, path.c_str(), &actions, nullptr, arguments, variables.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(errors[1]);
    close(input[0]);
    return process;
}

TEST_F(Journey, ASecondCopyOnTheSameDataSaysSoAndEndsWhileTheFirstPlaysOn) {
    StartAtHome();
    const std::string folder = CurrentPlatform().facts.dataFolder;
    const auto kept = ReadFile(folder + "/preferences");
    ASSERT_TRUE(kept);

    for (const char* program : {"brightmoor", "brightmoor-drive"}) {
        const auto [status, errors] = Start(program, folder).Wait();
        EXPECT_EQ(status, 1) << program;
        EXPECT_THAT(errors, testing::AllOf(HasSubstr("Brightmoor Casino is already open on this player's data."),
                                           HasSubstr("ブライトムーアカジノは、このプレイデータでもう開いています。"),
                                           testing::EndsWith(folder + "\n")));
    }
    EXPECT_EQ(ReadFile(folder + "/preferences"), kept);
    player.WaitAndTap("Footer/Settings");
    player.Until("settings.delete");
}

TEST(DataFolder, IsLetGoOfWhenTheCopyThatHeldItIsKilled) {
    const TemporaryFolder folder;
    Process holder = Start("brightmoor-drive", folder.path);
    // Its built-in server keeps its database there, once the folder is held.
    for (int tries = 0; tries < 600 && !std::filesystem::exists(folder.path + "/server.db"); ++tries) usleep(50'000);
    EXPECT_THROW(DataFolderLock{folder.path}, DataFolderInUse);
    kill(holder.id, SIGKILL);
    holder.Wait();
    EXPECT_NO_THROW(DataFolderLock{folder.path});
}

}  // namespace
