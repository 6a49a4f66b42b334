#include <benchmark/benchmark.h>

#include "core/format.h"
#include "core/temporary_folder.h"
#include "engine/text/text_layout.h"
#include "platform/desktop/preferences_file.h"

namespace {

// A fade of the music saves on every frame.
void SavePreferences(benchmark::State& state) {
    const TemporaryFolder folder;
    PreferencesFile file(folder.path);
    PreferencesStorage::Entries entries;
    for (int key = 0; key < 30; ++key) entries[Format("{0:0000000000000000000000000000000000}", key)] = "a value";
    for (auto _ : state) benchmark::DoNotOptimize(file.Save(entries));
}
BENCHMARK(SavePreferences)->Unit(benchmark::kMillisecond)->UseRealTime();

// A counter does this on every frame while it counts.
void LayOutANumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LayOutText("1,234,567", {.minSize = 20}, {{}, {200, 40}}));
}
BENCHMARK(LayOutANumber)->Unit(benchmark::kMicrosecond);

}  // namespace
