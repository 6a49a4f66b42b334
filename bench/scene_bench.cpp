// Each scene of the game, reached as a player reaches it, against the built-in server: a frame at rest before and
// with drawing, the longest frame of the change into it (the load), and the memory that many changes leave behind.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <string>

#include "engine/application.h"
#include "memory.h"
#include "tour.h"

namespace {

const char* const kScenes[] = {"Title", "Home", "CasinoSelect", "Shop", "Slot"};

void SceneFrameBeforeDrawing(benchmark::State& state) {
    Tour tour;
    const std::string scene = kScenes[state.range(0)];
    tour.Go(scene);
    DrawList list;
    for (auto _ : state) {
        tour.player.Frames(1);
        Application::Current().Draw(list);
    }
    state.SetLabel(scene);
    state.counters["draw_calls"] = list.DrawCallCount();
}
BENCHMARK(SceneFrameBeforeDrawing)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(600);

void SceneFrameDrawn(benchmark::State& state) {
    Tour tour;
    const std::string scene = kScenes[state.range(0)];
    // Drawn on the way, so that the renderer is made and the scene's pictures are read before the first timed frame.
    Drawing& drawing = tour.DrawEveryFrame();
    tour.Go(scene);
    // The processor time of every thread, which shows what drawing costs however many cores share it.
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    for (auto _ : state) {
        tour.player.Frames(1);
        drawing.Frame();
    }
    getrusage(RUSAGE_SELF, &after);
    const auto ms = [](const rusage& usage) {
        const auto of = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
        };
        return of(usage.ru_utime) + of(usage.ru_stime);
    };
    state.counters["all_threads_cpu_ms"] = (ms(after) - ms(before)) / static_cast<double>(state.iterations());
    state.SetLabel(scene);
}
BENCHMARK(SceneFrameDrawn)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The longest frame of the change into each scene, drawn: it builds the scene and reads the pictures it shows first.
void SceneLoad(benchmark::State& state) {
    Tour tour;
    tour.DrawEveryFrame();
    const std::string scene = kScenes[state.range(0)];
    double longest = 0;
    for (auto _ : state) {
        tour.Go(scene == "Home" ? "Shop" : "Home");
        longest = std::max(longest, tour.Go(scene));
    }
    state.SetLabel(scene);
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(SceneLoad)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(5);

// 200 changes between the scenes, every frame drawn: resident memory after the first 10, after 100 and at the end, and
// the process's peak. Run it on its own, since the peak is the whole process's.
void TwoHundredSceneChanges(benchmark::State& state) {
    for (auto _ : state) {
        Tour tour;
        tour.DrawEveryFrame();
        const char* const round[] = {"Shop", "Home", "CasinoSelect", "Slot", "Home"};
        double afterTen = 0, afterHundred = 0;
        for (int change = 0; change < 200; ++change) {
            tour.Go(round[change % std::size(round)]);
            if (change == 9) afterTen = ResidentMegabytes();
            if (change == 99) afterHundred = ResidentMegabytes();
        }
        state.counters["resident_after_10_MB"] = afterTen;
        state.counters["resident_after_100_MB"] = afterHundred;
        state.counters["resident_after_200_MB"] = ResidentMegabytes();
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(TwoHundredSceneChanges)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
