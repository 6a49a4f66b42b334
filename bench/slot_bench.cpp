// The budgets: 100,000 draws a second, and 0.5 ms for a fever's frame before any pixel is filled.
#include <benchmark/benchmark.h>

#include "app/player.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "slot/game/slot_game_manager.h"
#include "tour.h"

namespace {

void DrawASpin(benchmark::State& state) {
    Log::SetPrintLevel(Log::Level::Warning);
    SlotEffectParameter::Install({});
    SlotLottery lottery;
    lottery.casinoSetting = &SlotMasterDataManager::MstCasinoSettings[2];
    for (auto _ : state) lottery.reelDatas = lottery.LotteryReel(false, std::nullopt);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DrawASpin)->Unit(benchmark::kMicrosecond);

void FeverFrameBeforeDrawing(benchmark::State& state) {
    Player player(
        {.game = {.scene = "Slot"}, .setUp = [](Application&) { SlotGameParameter::ForceSpeialWinDebug = true; }});
    player.Hold("Spin", 1.1f);
    const auto game = Scenes::Find<SlotGameManager>();
    player.Until([&] { return game->isFever; });

    DrawList list;
    for (auto _ : state) {
        // A fever that never gets old never ends.
        game->feverCount = 0;
        Application::Current().Frame(Player::kFrameSeconds);
        Application::Current().Draw(list);
    }
    state.counters["draw_calls"] = list.DrawCallCount();
}
BENCHMARK(FeverFrameBeforeDrawing)->Unit(benchmark::kMillisecond);

// A fever as the player sees it, reached by the casino select, drawn.
void FeverFrameDrawn(benchmark::State& state) {
    Tour tour;
    Drawing& drawing = tour.DrawEveryFrame();
    tour.Go("Slot");
    tour.StartFever();
    for (auto _ : state) {
        tour.KeepFever();
        tour.player.Frames(1);
        drawing.Frame();
    }
    state.counters["draw_calls"] = drawing.list.DrawCallCount();
}
BENCHMARK(FeverFrameDrawn)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
