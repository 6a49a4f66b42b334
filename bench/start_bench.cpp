#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/files.h"
#include "core/temporary_folder.h"

namespace {

// A whole process: a new player's data folder, the built-in server, the first frame of the title drawn and saved, and
// the exit.
void StartToTitle(benchmark::State& state) {
    const TemporaryFolder folder;
    setenv("BENCH_SHOT", (folder.path + "/title.png").c_str(), 1);
    setenv("BENCH_DRIVER", (AssetFolder() + "/../bin/brightmoor-drive").c_str(), 1);
    for (auto _ : state) {
        if (std::system(R"(echo "shot $BENCH_SHOT" | "$BENCH_DRIVER" >/dev/null 2>&1)") != 0) {
            state.SkipWithError("The driver failed");
        }
    }
}
BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
