/*
 * Reads the command line of either program into one GameOptions and hands it to `run`, whose
 * result becomes the exit code. Both share most options, but only the driver takes a seed and only
 * the game can be measured. Parsing and running share one try, so whatever they throw ends here as
 * an exit code.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "core/log.h"
#include "core/random.h"
#include "core/strings.h"

namespace {

Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, "x");
    Vec2 size;
    for (int axis = 0; axis < 2; ++axis) {
        // A side that cannot be read counts as 0, which is below the smallest allowed, so one
        // check refuses "720", "720xabc" and "100x900" alike.
        const int side = sides.size() == 2 ? TryParseInt(sides[axis]).value_or(0) : 0;
        // A ParseError by type, so RunProgram reports it like any other bad option.
        if (side < 180 || side > 8192) throw CLI::ValidationError("--size", "expected WxH, each from 180 to 8192");
        size[axis] = static_cast<float>(side);
    }
    return size;
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<int(const GameOptions&)>& run) {
    const bool isGame = program == Program::Game;
    GameOptions options;
    if (isGame) options.seed = SeededRandom::FreshSeed();
    CLI::App parser(isGame ? "Brightmoor Casino" : "Plays Brightmoor Casino from standard input (docs/driver.md)");
    parser.add_option("--server", options.server, "Play against this server instead of the built-in one")
        ->type_name("URL");
    parser
        .add_option("--data", options.dataFolder,
                    isGame ? "Keep the player's data here instead of $XDG_DATA_HOME/brightmoor"
                           : "Keep the player's data here; without it, every run is a new player's")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The size of the screen")
        ->type_name("WxH");
    parser.add_flag("--developer", options.developer, "Have the built-in server treat the player as a developer");
    parser.add_option("--scene", options.scene, "Start in this scene, such as Slot")->type_name("NAME");
    if (!isGame) parser.add_option("--seed", options.seed, "The seed of every draw")->type_name("N");
    if (isGame) {
        parser
            .add_option("--measure", options.measureSeconds,
                        "Quit after this many seconds, and print how long after the start the first frame was shown, "
                        "the memory and the frame times")
            ->type_name("SECONDS");
    }

    try {
        // Fills `options` through the references given above. Slashes at the end of the server's
        // address are then cut, so "/" alone becomes empty and names no server.
        parser.parse(argc, argv);
        while (options.server.ends_with('/')) options.server.pop_back();
        return run(options);
    } catch (const CLI::ParseError& error) {
        // Asking for help arrives here too, and gives 0. This handler has to come before the next,
        // since a ParseError is also a std::exception.
        return parser.exit(error);
    } catch (const std::exception& error) {
        Log::Error("{0}", error);
        return 1;
    }
}
