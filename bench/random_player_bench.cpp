// The random player's memory over a long run: its resident size and the heap in use after a tenth, half and all of
// 40,000 actions. What the game and the player keep must level off, so that a leak of the game's shows as a climb:
//
//     build/bin/brightmoor-bench --benchmark_filter=RandomPlayerMemory
//
// It takes a few minutes. The figures are memory, not time, so it needs no quiet machine.
#include <benchmark/benchmark.h>

#include <exception>
#include <string>

#include "core/strings.h"
#include "memory.h"
#include "monkey/monkey.h"

namespace {

constexpr int kActions = 40'000;

void RandomPlayerMemory(benchmark::State& state) {
    for (auto _ : state) {
        Monkey monkey(Monkey::Replies::Fair, 7);
        Log::SetPrintLevel(Log::Level::Error);
        int done = 0;
        for (const int percent : {10, 50, 100}) {
            const int upTo = kActions / 100 * percent;
            try {
                monkey.Play(upTo - done);
            } catch (const std::exception& failure) {
                state.SkipWithError(
                    Format("the random player failed: {0}\n{1}", failure.what(), monkey.Story()).c_str());
                return;
            }
            done = upTo;
            state.counters[Format("resident_at_{0}%_MB", percent)] = ResidentMegabytes();
            state.counters[Format("heap_at_{0}%_MB", percent)] = HeapInUseMegabytes();
        }
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(RandomPlayerMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
