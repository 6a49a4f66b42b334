/*
 * Runs one monkey from the command line and reports through the exit code: 2 for unusable
 * arguments, 1 when play throws, after printing the story, and 0 otherwise, with the actions made
 * in each scene.
 */
#include <cstdio>

#include "core/strings.h"
#include "monkey/monkey.h"

int main(int argc, char** argv) {
    const std::map<std::string_view, Monkey::Replies> kinds = {
        {"fair", Monkey::Replies::Fair}, {"lossy", Monkey::Replies::Lossy}, {"absurd", Monkey::Replies::Absurd}};
    // The count is tested first, so the arguments are read only if they exist.
    if (argc < 4 || !kinds.contains(argv[1]) || !TryParseInt(argv[2]) || !TryParseInt(argv[3])) {
        std::fputs("usage: brightmoor-monkey fair|lossy|absurd SEED ACTIONS [SCREENSHOT_OF_A_FAILURE]\n", stderr);
        return 2;
    }

    Monkey monkey(kinds.at(argv[1]), *TryParseInt(argv[2]));
    Log::SetPrintLevel(Log::Level::Error);
    try {
        monkey.Play(*TryParseInt(argv[3]));
    } catch (const std::exception& failure) {
        std::printf("%s\nFAILED: %s\n", monkey.Story().c_str(), failure.what());
        if (argc > 4) monkey.player.Shot(argv[4]);
        return 1;
    }
    for (const auto& [scene, actions] : monkey.Visits()) std::printf("%s: %d actions\n", scene.c_str(), actions);
    return 0;
}
