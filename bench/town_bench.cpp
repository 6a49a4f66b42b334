/*
 * Times the busiest town in two ways: as a bare test scene whose frames are only listed for
 * drawing, and as the full home scene rendered in software. BusyTown builds the first from a
 * hand-made home reply, without a log-in, and the second goes through a Tour. Both prepare the
 * crowd before the loop, so its cost is not timed, and both report the draw calls and models of
 * the last frame.
 */
#include <benchmark/benchmark.h>

#include "app/player.h"
#include "engine/application.h"
#include "tour.h"
#include "town/town_view.h"

namespace {

// The grandest town at its busiest: grade 8, every machine glowing, in a speed-up that does not end.
struct BusyTown {
    BusyTown() {
        HomeMpo home;
        home.npcs.Add().value = 8;
        // One object of each type from 1 to 6, all with the same appearance value.
        for (int type = 1; type <= 6; ++type) {
            CasinoObjectMpo& object = home.objects.Add();
            object.type = static_cast<CasinoObjectType>(type);
            object.appearance = Brightmoor::CasinoInterior::kAppearances;
        }
        floor->Initialize(home.objects);
        for (const auto& machine : floor->SlotList()) machine->SwitchActiveGetableCoinAnimation(true);
        guests->Initialize(home);
        guests->SwitchSelebDogDisplay(true);
        // The walkers and the groups reach their limits at once.
        guests->_createNPCSpan = 0;
        guests->_moveBelongGroupNPCProbability = 0;
        player.Wait(1);
        guests->_accelerationTime = 1e9;
        guests->AccelerationAllNPC().Forget();
        player.Wait(5);
    }

    void ListFrame() {
        Application::Current().Frame(Player::kFrameSeconds);
        Application::Current().Draw(list);
    }

    // Reads the list that the last frame left and takes its first model sheet, so at least one
    // frame must have been listed before.
    void Report(benchmark::State& state) const {
        state.counters["draw_calls"] = list.DrawCallCount();
        state.counters["models"] = static_cast<double>(list.ModelSheets().front().cells.size());
    }

    // These two must stay above the player. Its construction runs the function that assigns them,
    // and if they were declared after it, their own initialization would follow and empty them
    // again.
    Ref<CasinoManager> floor;
    Ref<Brightmoor::NPC::NPCMoveManager> guests;
    Player player{TestScene([this](Node& root) {
        floor = BuildTown(root);
        guests = BuildTownGuests(root);
    })};
    DrawList list;
};

void TownFrameBeforeDrawing(benchmark::State& state) {
    BusyTown town;
    for (auto _ : state) town.ListFrame();
    town.Report(state);
}
BENCHMARK(TownFrameBeforeDrawing)->Unit(benchmark::kMillisecond)->Iterations(2000);

// The busiest town as the player sees it: the home scene, its interface included.
void TownFrameDrawn(benchmark::State& state) {
    Tour tour(MakeGrandest);
    Drawing& drawing = tour.DrawEveryFrame();
    tour.MakeHomeBusiest();
    // Nothing has been drawn up to here, so these ten frames keep the first drawing's one-time
    // work out of the figure.
    for (int frame = 0; frame < 10; ++frame) tour.player.Frames(1), drawing.Frame();
    for (auto _ : state) {
        tour.player.Frames(1);
        drawing.Frame();
    }
    state.counters["draw_calls"] = drawing.list.DrawCallCount();
    state.counters["models"] = static_cast<double>(drawing.list.ModelSheets().front().cells.size());
}
BENCHMARK(TownFrameDrawn)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(30)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

}  // namespace
