/*
 * Runs one build step per process: main looks the step up by name and hands it the output path and
 * the inputs. The helpers for files, paths and child processes report trouble through Fail, and
 * main turns exceptions into a message and exit code 1.
 */
#include "baker/baker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "core/files.h"
#include "core/strings.h"

std::string Read(const std::string& path) {
    auto content = ReadFile(path);
    if (!content) Fail("cannot read {0}", path);
    return std::move(*content);
}

void Write(const std::string& path, std::string_view content) {
    // The path is made absolute first because a bare file name has an empty parent, which
    // create_directories would reject.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a write error, such as a full disk, that the destructor would
    // swallow.
    if (!(file << content).flush()) Fail("cannot write {0}", path);
}

void Run(const std::vector<std::string>& command, const std::string& logFile) {
    std::vector<char*> arguments;
    // The pointers borrow from the command's strings, and the list must end in a null. The command
    // needs at least the program's name.
    for (const auto& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!logFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t child = 0;
    // The spawn call returns its error number instead of setting errno, and looks the program up
    // in PATH.
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) Fail("cannot start {0}; is everything in packages.txt installed?", command[0]);

    int status = 0;
    // The status is nonzero both for a failing exit code and for a child ended by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) Fail("failed: {0}", Join(command, " "));
}

std::string Folder(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename();
}

std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem();
}

// Only the last ending goes: "a.tar.gz" with ".png" becomes "a.tar.png". The new ending brings its
// own dot.
std::string WithEnding(const std::string& path, std::string_view ending) {
    return std::filesystem::path(path).replace_extension().concat(ending);
}

void JoinLists(const std::string& output, const Paths& inputs) {
    std::string index;
    std::map<std::string, std::string> listOfName;
    for (const auto& input : inputs) {
        const std::string list = Read(input);
        for (const auto& line : Split(list, "\n")) {
            const auto fields = Split(line, "\t");
            if (fields.size() < 2 || fields[0] == "page" || fields[0] == "also") continue;
            // The name is the second field and must be unique over all the lists, also within one.
            const auto [first, isNew] = listOfName.emplace(fields[1], input);
            if (!isNew) Fail("the name \"{0}\" is used in both {1} and {2}", fields[1], first->second, input);
        }
        // Nothing is put between the lists, so each input has to end with its own line break.
        index += list;
    }
    Write(output, index);
}

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(const std::string&, const Paths&)> steps{
        {"compose", ComposePicture},
        {"draw", DrawPicture},
        {"draw-at-reference", DrawPictureAtReference},
        {"pack", PackGroup},
        {"pack-at-reference", PackGroupAtReference},
        {"music", BakeMusic},
        {"jingles", BakeJingle},
        {"effects", BakeEffect},
        {"join", JoinLists}};
    if (argc < 3 || !steps.contains(argv[1])) {
        std::cerr << "usage: baker STEP OUTPUT INPUT...\n";
        return 2;
    }
    try {
        steps.at(argv[1])(argv[2], {argv + 3, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        // The message names the first input, or the output if there are no inputs.
        std::cerr << (argc > 3 ? argv[3] : argv[2]) << ": error: " << error.what() << '\n';
        return 1;
    }
}
