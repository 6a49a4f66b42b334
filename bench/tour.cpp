/*
 * Drives a simulated player through the game's scenes and times the frames. A Tour registers an
 * account, logs in and waits for home; Go then changes scenes, and Drawing renders what the
 * application shows. StartFever works only in the slot scene and MakeHomeBusiest only at home,
 * because each looks up that scene's manager. MeasureDrawnScenes puts these together in that order
 * and collects a median for each run.
 */
#include "tour.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "backend/game_server.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "foundation/data.h"
#include "foundation/scene_transition.h"
#include "home/home_manager.h"
#include "slot/game/slot_game_manager.h"

// Does not advance the game: callers run a frame of the player first, or the same moment is drawn
// again.
void Drawing::Frame() {
    Application::Current().Draw(list);
    screen.Draw(list);
}

Tour::Tour(const std::function<void(Backend::Turn&)>& arrange) {
    Backend::GameServer& server = player.Server();
    User::RegisterUser(*server.Register("Bench"));
    Data::IsForceShowTermsOfService.Set(false);
    Data::LastInfoId.Set(server.GetEconomy().notices[0]->id);
    server.Arrange([&](Backend::Turn& turn) {
        turn.account.tutorial = Backend::Tutorial::Finished();
        turn.assets.login_bonus_datetime = turn.now;
        turn.assets.chips = 30;
        // Comes last, so that the caller can override the values set above, such as the 30 chips.
        if (arrange) arrange(turn);
    });
    player.WaitAndTap("Title/Start");
    UntilAtRest("Home");
}

// The result covers only the frames run by the local function below. On the way to the slot, the
// nested change to the casino select, the wait for the button and the tap are left out of it.
double Tour::Go(const std::string& scene) {
    double longest = 0;
    const auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        player.Frames(1);
        if (drawing_) drawing_->Frame();
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    if (scene == "Slot") {
        if (player.Scene() != "CasinoSelect") Go("CasinoSelect");
        player.Until("Enter");
        player.Tap("Enter");
    } else {
        SceneTransition::Change(scene);
    }
    for (int frames = 0; !AtRest(scene); ++frames) {
        // Ends the run with an error after 3,601 frames, where a scene that never arrives would
        // otherwise loop forever.
        if (frames > 60 * 60) throw std::runtime_error("the scene " + scene + " never came to rest");
        frame();
    }
    // Sixty more frames let the scene settle, and they too count towards the longest.
    for (int frames = 0; frames < 60; ++frames) frame();
    return longest;
}

// The renderer is made on the first call, so a tour that never draws does not pay for it. Later
// calls give the same one, which lives as long as the tour.
Drawing& Tour::DrawEveryFrame() {
    if (!drawing_) drawing_ = std::make_unique<Drawing>();
    return *drawing_;
}

void Tour::MakeHomeBusiest() {
    const auto home = Scenes::Find<HomeManager>();
    for (const auto& machine : home->casinoManager->SlotList()) machine->SwitchActiveGetableCoinAnimation(true);
    auto& guests = *home->npcMoveManager;
    guests.SwitchSelebDogDisplay(true);
    // The walkers and the groups reach their limits at once.
    guests._createNPCSpan = 0;
    guests._moveBelongGroupNPCProbability = 0;
    player.Wait(1);
    // Set before the speed-up starts. Forget leaves that running in the background, since waiting
    // for its end would hold up the benchmark.
    guests._accelerationTime = 1e9;
    guests.AccelerationAllNPC().Forget();
    player.Wait(5);
}

void Tour::StartFever() {
    SlotGameParameter::ForceSpeialWinDebug = true;
    player.Hold("Spin", 1.1f);
    const auto game = Scenes::Find<SlotGameManager>();
    player.Until([&] { return game->isFever; }, "a fever");
    // The flag is shared by the whole process, so it is cleared once the fever has begun, and
    // later spins are not forced.
    SlotGameParameter::ForceSpeialWinDebug = false;
}

void Tour::KeepFever() {
    // A fever that never gets old never ends.
    Scenes::Find<SlotGameManager>()->feverCount = 0;
}

bool Tour::AtRest(const std::string& scene) const {
    // The scene's name alone does not tell that the transition is over, so both are checked.
    return player.Scene() == scene && SceneTransition::IsChangeComplete;
}

void Tour::UntilAtRest(const std::string& scene) {
    player.Until([&] { return AtRest(scene); }, "the scene " + scene);
}

void MakeGrandest(Backend::Turn& turn) {
    turn.account.objectLevels = std::vector<int>(turn.account.objectLevels.size(), 50);
    turn.account.guestRanks = std::vector<int>(turn.account.guestRanks.size(), 8);
}

namespace {

// `eachFrame` runs before the clock starts, so its cost stays out of the figure.
double MedianFrame(Tour& tour, Drawing& drawing, const std::function<void()>& eachFrame = {}) {
    constexpr int kFrames = 30;
    std::vector<double> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (eachFrame) eachFrame();
        const auto start = std::chrono::steady_clock::now();
        tour.player.Frames(1);
        drawing.Frame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Only the middle element has to be in its place, so a full sort is not needed. Of 30 frames
    // this takes index 15, the upper of the two middle ones.
    std::ranges::nth_element(frames, frames.begin() + kFrames / 2);
    return frames[kFrames / 2];
}

}  // namespace

std::vector<std::pair<std::string, std::vector<double>>> MeasureDrawnScenes(
    int rounds, const std::function<void(const std::string& scene)>& beforeEachRun) {
    std::vector<std::pair<std::string, std::vector<double>>> scenes;
    const auto add = [&](const std::string& name, double frame) {
        // A name seen before gets another figure in its own entry, and a new one is appended, so
        // the result keeps the order in which scenes were first measured.
        const auto found = std::ranges::find(scenes, name, &std::pair<std::string, std::vector<double>>::first);
        (found == scenes.end() ? scenes.emplace_back(name, std::vector<double>{}) : *found).second.push_back(frame);
    };
    {
        // This tour lives in a block of its own so that its game is gone before the second tour
        // starts another.
        Tour tour;
        Drawing& drawing = tour.DrawEveryFrame();
        for (const char* scene : {"Title", "Home", "CasinoSelect", "Shop", "Slot"}) {
            tour.Go(scene);
            for (int round = 0; round < rounds; ++round) {
                if (beforeEachRun) beforeEachRun(scene);
                add(scene, MedianFrame(tour, drawing));
            }
        }
        // Relies on the slot being the last scene of the loop above.
        tour.StartFever();
        tour.KeepFever();
        for (int frame = 0; frame < 10; ++frame) tour.player.Frames(1), drawing.Frame();
        for (int round = 0; round < rounds; ++round) {
            if (beforeEachRun) beforeEachRun("a fever");
            add("a fever", MedianFrame(tour, drawing, [&] { tour.KeepFever(); }));
        }
    }
    Tour tour(MakeGrandest);
    Drawing& drawing = tour.DrawEveryFrame();
    tour.MakeHomeBusiest();
    // Waiting does not draw, so these are this tour's first drawn frames. They take the one-time
    // work before the timed runs begin.
    for (int frame = 0; frame < 10; ++frame) tour.player.Frames(1), drawing.Frame();
    for (int round = 0; round < rounds; ++round) {
        if (beforeEachRun) beforeEachRun("the busiest home");
        add("the busiest home", MedianFrame(tour, drawing));
    }
    return scenes;
}
