// Each scene of the game, reached as a player reaches it, against the built-in server: a frame at rest before and
// with drawing, the longest frame of the change into it (the load), and the memory that many changes leave behind.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "app/player.h"
#include "backend/game_server.h"
#include "engine/application.h"
#include "foundation/data.h"
#include "foundation/scene_transition.h"
#include "platform/desktop/offscreen.h"

namespace {

const char* const kScenes[] = {"Title", "Home", "CasinoSelect", "Shop", "Slot"};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The screen as a window would show it, drawn in software.
struct Drawing {
    void Frame() {
        Application::Current().Draw(list);
        screen.Draw(list);
    }

    Offscreen screen{{720, 1280}};
    DrawList list;
};

// A registered player who has finished the tutorials and seen today's pop-ups, so that every scene is at rest.
class Tour {
public:
    Tour() {
        Backend::GameServer& server = player.Server();
        User::RegisterUser(*server.Register("Bench"));
        Data::IsForceShowTermsOfService.Set(false);
        Data::LastInfoId.Set(server.GetEconomy().notices[0]->id);
        server.Arrange([](Backend::Turn& turn) {
            turn.account.tutorial = Backend::Tutorial::Finished();
            turn.assets.login_bonus_datetime = turn.now;
            turn.assets.chips = 30;
        });
        player.WaitAndTap("Title/Start");
        UntilAtRest("Home");
    }

    // Changes to the scene as the game would, and gives the longest single frame on the way, in milliseconds.
    double Go(const std::string& scene) {
        double longest = 0;
        const auto frame = [&] {
            const auto start = std::chrono::steady_clock::now();
            player.Frames(1);
            if (drawing_) drawing_->Frame();
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        };
        if (scene == "Slot") {
            if (player.Scene() != "CasinoSelect") Go("CasinoSelect");
            player.Until("Enter");
            player.Tap("Enter");
        } else {
            SceneTransition::Change(scene);
        }
        for (int frames = 0; !AtRest(scene); ++frames) {
            if (frames > 60 * 60) throw std::runtime_error("the scene " + scene + " never came to rest");
            frame();
        }
        for (int frames = 0; frames < 60; ++frames) frame();
        return longest;
    }

    // From now on every frame of a change is drawn too, and a frame's time includes the drawing.
    Drawing& DrawEveryFrame() {
        if (!drawing_) drawing_ = std::make_unique<Drawing>();
        return *drawing_;
    }

    Player player;

private:
    std::unique_ptr<Drawing> drawing_;

    bool AtRest(const std::string& scene) const { return player.Scene() == scene && SceneTransition::IsChangeComplete; }
    void UntilAtRest(const std::string& scene) {
        player.Until([&] { return AtRest(scene); }, "the scene " + scene);
    }
};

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
