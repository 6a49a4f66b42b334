#include <iostream>

#include "app/driver.h"
#include "app/options.h"
#include "app/player.h"

int main(int argc, char** argv) {
    return RunProgram(Program::Driver, argc, argv, [](const GameOptions& options) {
        PlayerOptions setting{.game = options, .strict = false};
        // Kept data and other servers have seen the real date.
        if (!options.dataFolder.empty() || !options.server.empty()) setting.start = SystemClock().UtcNow();
        Player player(setting);
        return Drive(player, std::cin, std::cout) ? 0 : 1;
    });
}
