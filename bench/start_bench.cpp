#include <benchmark/benchmark.h>

#include "core/files.h"
#include "core/temporary_folder.h"
#include "processes.h"

namespace {

// The whole game as a player starts it, in its window and with the built-in server, from the start of its process to
// its first presented frame, which is the title's. BesideTheBareProgram gives this beside the bare program.
void StartToTitle(benchmark::State& state) {
    const VirtualDisplay display;
    const TemporaryFolder data;
    const std::vector<std::string> game = {
        AssetFolder() + "/../bin/brightmoor", "--measure", "0.01", "--size", "720x1280", "--data", data.path};
    // The first start makes the player's data.
    Run(game);
    double total = 0;
    for (auto _ : state) {
        const Facts facts = Run(game);
        if (facts.empty()) {
            state.SkipWithError("The game failed");
            break;
        }
        total += facts.at("first_frame_ms");
        state.SetIterationTime(facts.at("first_frame_ms") / 1e3);
    }
    state.counters["first_frame_ms"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
