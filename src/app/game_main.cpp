/*
 * Runs the game in a window with the command line's options.
 */
#include "app/desktop_game.h"

int main(int argc, char** argv) {
    return RunProgram(Program::Game, argc, argv, [](const GameOptions& options) {
        PlayOnDesktop(options);
        return 0;
    });
}
