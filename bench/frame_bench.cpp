// What a frame costs before any pixel is filled. The budget for the large screen is 0.5 ms.
#include <benchmark/benchmark.h>

#include "app/player.h"
#include "core/format.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"

namespace {

void RunFrames(benchmark::State& state, const View& screen) {
    const Player player(TestScene([&](Node& root) { screen.BuildIn(*root.AddChild("Canvas").Add<Canvas>()->node); }));
    Application& app = Application::Current();
    DrawList list;
    for (auto _ : state) {
        app.Frame(Player::kFrameSeconds);
        app.Draw(list);
    }
    state.counters["draw_calls"] = list.DrawCallCount();
}

// 200 cells of ten nodes, all on screen: each has an animator, a label and a row of icons.
void TwoThousandNodesWithTwoHundredAnimators(benchmark::State& state) {
    const auto pulse = std::make_shared<const AnimatorController>(AnimatorController().State(
        "Pulse", AnimationClip(1).Loop().Keys("Face", Channel::Scale, {{0, 1}, {0.5f, 0.8f}, {1, 1}})));
    const auto cell = [&](int index) {
        const auto icon = [](int) { return view::Icon("tap_star", 10); };
        const View label = View("Label").With<Text>(Format("Lv{0}", index)).Size(70, 20).Edit<Text>([](Text& text) {
            text.format.size = 16;
        });
        return view::Box("Cell", view::Icon("tap_ring", 56).Named("Face"), label,
                         view::Row({}, view::Repeat(6, icon)).Fit().At(0, -20))
            .With<Animator>(pulse);
    };
    RunFrames(state, view::Grid({.columns = 10, .size = {72, 64}}, view::Repeat(200, cell)));
}
BENCHMARK(TwoThousandNodesWithTwoHundredAnimators)->Unit(benchmark::kMillisecond);

void SixHundredSprites(benchmark::State& state) {
    const auto sprite = [](int index) { return view::Picture(index % 2 == 0 ? "tap_star" : "tap_ring"); };
    RunFrames(state, view::Grid({.columns = 20, .size = {36, 36}}, view::Repeat(600, sprite)));
}
BENCHMARK(SixHundredSprites)->Unit(benchmark::kMillisecond);

}  // namespace
