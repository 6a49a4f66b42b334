/*
 * Starts the game server from the command line and keeps it up until SIGINT or SIGTERM. The file
 * limit and the signal mask are set before the server is built, and the main thread then only
 * waits.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "backend/game_server.h"
#include "core/log.h"

int main(int argc, char** argv) {
    Backend::GameServer::Options options;
    CLI::App command("The game server of Brightmoor Casino. It runs until it is interrupted.");
    command.add_option("--port", options.port, "The port; 0 takes a free one")->required()->check(CLI::Range(0, 65535));
    command.add_option("--database", options.database, "The SQLite file, created if need be")->required();
    command.add_option("--bind", options.address, "The address to listen on")->capture_default_str();
    command.add_option("--developer", options.developers.publicIds, "The public id of a player who is a developer");
    // Returns from main on a bad option and after printing the help.
    CLI11_PARSE(command, argc, argv);

    // Each connection is a file, and the soft limit is often 1,024.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        // A process may raise its soft limit up to the hard one without privileges. If that fails,
        // the old limit stays.
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    // Blocked before any thread starts, so that only this one hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // The clock and the random source are declared before the server, so they are destroyed
        // after it.
        const SystemClock clock;
        SeededRandom random(SeededRandom::FreshSeed());
        const Backend::GameServer server(options, clock, random);
        std::printf("listening on %s\n", server.Url().c_str());
        // Output to a pipe is buffered, and whoever started the server with port 0 needs this line
        // to learn the port.
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& failure) {
        Log::Error("The server could not start: {0}", failure);
        return 1;
    }
    return 0;
}
