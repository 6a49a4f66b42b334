// The game measured beside brightmoor-bare (bench/bare), in one run, as ratios: the real game in its window, from the
// start of its process to its first presented frame, with its memory at rest on the title with and without a sound
// device; and the drawn frame of every scene against the bare program's frame. Run it on 8 cores:
//
//     taskset -c 0-7 env LP_NUM_THREADS=8 build/bin/brightmoor-bench --benchmark_filter=BesideTheBareProgram
//
// Without a DISPLAY it starts an Xvfb of its own. Each process runs for a few seconds on its first screen; the bare
// program and the game take turns, so that what else the machine does falls on both alike. So do the bare program and
// each run of a scene's frames: a scene's frame is set beside the bare program's frames of the runs between its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/format.h"
#include "core/strings.h"
#include "core/temporary_folder.h"
#include "processes.h"
#include "tour.h"

namespace {

constexpr int kRounds = 7;
constexpr double kSecondsEach = 3;
// Of the bare program between runs of a scene's frames, which take less than a second each.
constexpr double kSecondsBetween = 1;

struct Spread {
    double median = 0, least = 0, most = 0;
};

Spread Of(std::vector<double> values) {
    if (values.empty()) return {};
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

int CoresAllowed() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    return CPU_COUNT(&cores);
}

class Table {
public:
    void Row(const std::string& what, const Spread& bare, const Spread& game) {
        const auto ratios = game.median / bare.median;
        rows_ += Format("| {0} | {1} | {2} | {3:0.00}× |\n", what, Cell(bare), Cell(game), ratios);
    }
    void Print() const {
        std::cout << "\n| | bare program | the game | ratio |\n|---|---|---|---|\n" << rows_ << std::endl;
    }

private:
    static std::string Cell(const Spread& spread) {
        return Format("{0:0.0} ({1:0.0} to {2:0.0})", spread.median, spread.least, spread.most);
    }
    std::string rows_;
};

void BesideTheBareProgram(benchmark::State& state) {
    const char* threads = std::getenv("LP_NUM_THREADS");
    if (CoresAllowed() != 8 || !threads || std::string(threads) != "8") {
        state.SkipWithError("Run it as: taskset -c 0-7 env LP_NUM_THREADS=8 brightmoor-bench");
        return;
    }
    const VirtualDisplay display;
    const std::string bin = AssetFolder() + "/../bin/";
    const TemporaryFolder data;
    const std::string seconds = Format("{0}", kSecondsEach);
    const std::vector<std::string> bare = {bin + "brightmoor-bare", seconds};
    const std::vector<std::string> game = {bin + "brightmoor", "--measure", seconds,  "--size",
                                           "720x1280",         "--data",    data.path};
    // Without a sound device is what a machine without a sound card gets; SDL's dummy device plays to nowhere.
    const std::map<std::string, std::optional<std::string>> quiet = {{"SDL_AUDIODRIVER", std::nullopt}},
                                                            sound = {{"SDL_AUDIODRIVER", "dummy"}};

    std::map<std::string, std::vector<Facts>> runs;
    for (auto _ : state) {
        // The first of each is not counted: it makes the player's data and brings the files into memory.
        Run(bare, quiet);
        Run(game, quiet);
        for (int round = 0; round < kRounds; ++round) {
            for (const auto& [name, command, environment] :
                 {std::tuple{"bare", &bare, &quiet}, {"game", &game, &quiet}, {"game with sound", &game, &sound}}) {
                Facts facts = Run(*command, *environment);
                if (facts.empty()) {
                    state.SkipWithError(Format("{0} failed", name).c_str());
                    return;
                }
                runs[name].push_back(std::move(facts));
            }
        }
    }
    const auto spread = [&](const std::string& name, const std::string& fact, double scale = 1) {
        std::vector<double> values;
        for (const Facts& facts : runs[name]) values.push_back(facts.at(fact) * scale);
        return Of(values);
    };
    const double megabytes = 1.0 / 1024;
    const Spread bareFirst = spread("bare", "first_frame_ms"), barePeak = spread("bare", "peak_kB", megabytes),
                 bareFrame = spread("bare", "frame_median_ms");
    Table table;
    table.Row("first presented frame from process start, ms", bareFirst, spread("game", "first_frame_ms"));
    table.Row("the same with a sound device, ms", bareFirst, spread("game with sound", "first_frame_ms"));
    table.Row("peak memory at rest on the title, MB", barePeak, spread("game", "peak_kB", megabytes));
    table.Row("the same with a sound device, MB", barePeak, spread("game with sound", "peak_kB", megabytes));
    table.Row("resident at rest on the title, MB", spread("bare", "resident_kB", megabytes),
              spread("game", "resident_kB", megabytes));
    table.Row("the same with a sound device, MB", spread("bare", "resident_kB", megabytes),
              spread("game with sound", "resident_kB", megabytes));
    table.Row("shared libraries", spread("bare", "shared_libraries"), spread("game", "shared_libraries"));
    table.Row("drawn frame of the title in its window, wake to swap, ms", bareFrame, spread("game", "frame_median_ms"));
    const std::vector<std::string> bareBetween = {bin + "brightmoor-bare", Format("{0}", kSecondsBetween)};
    std::map<std::string, std::vector<double>> bareBeside;
    bool bareFailed = false;
    const auto scenes = MeasureDrawnScenes(kRounds, [&](const std::string& scene) {
        const Facts facts = Run(bareBetween, quiet);
        if (facts.empty()) {
            bareFailed = true;
        } else {
            bareBeside[scene].push_back(facts.at("frame_median_ms"));
        }
    });
    if (bareFailed) {
        state.SkipWithError("bare failed between the scenes' frames");
        return;
    }
    for (const auto& [scene, frame] : scenes) {
        table.Row(Format("drawn frame of {0}, ms", scene), Of(bareBeside[scene]), Of(frame));
    }
    table.Print();

    state.counters["first_frame_ratio"] = spread("game", "first_frame_ms").median / bareFirst.median;
    state.counters["peak_ratio"] = spread("game", "peak_kB").median / spread("bare", "peak_kB").median;
    state.counters["peak_with_sound_ratio"] =
        spread("game with sound", "peak_kB").median / spread("bare", "peak_kB").median;
}
BENCHMARK(BesideTheBareProgram)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
