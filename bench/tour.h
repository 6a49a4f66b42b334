// The scenes of the game reached as a player reaches them, against the built-in server, for the benchmarks that
// measure a scene at rest.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/player.h"
#include "engine/render/draw_list.h"
#include "platform/desktop/offscreen.h"

namespace Backend {
struct Turn;
}

// The screen as a window would show it, drawn in software.
struct Drawing {
    void Frame();

    Offscreen screen{{720, 1280}};
    DrawList list;
};

// A registered player who has finished the tutorials and seen today's pop-ups, so that every scene is at rest; the
// tour starts at home.
class Tour {
public:
    // `arrange` changes the player's account before the first log-in.
    explicit Tour(const std::function<void(Backend::Turn&)>& arrange = {});

    // Changes to the scene as the game would, and gives the longest single frame on the way, in milliseconds.
    double Go(const std::string& scene);

    // From now on every frame of a change is drawn too, and a frame's time includes the drawing.
    Drawing& DrawEveryFrame();

    // At home, the grandest casino at its busiest: every machine glowing, and guests at their limits in a speed-up
    // that does not end.
    void MakeHomeBusiest();
    // At the slot machine, a fever of free spins; each frame must call KeepFever() so that it never ends.
    void StartFever();
    void KeepFever();

    Player player;

private:
    std::unique_ptr<Drawing> drawing_;

    bool AtRest(const std::string& scene) const;
    void UntilAtRest(const std::string& scene);
};

// The grandest home, with guests of the highest rank: for Tour's `arrange`.
void MakeGrandest(Backend::Turn& turn);

// The drawn frame of each scene at rest, the busiest home and a fever among them: for each, the median time of a frame
// in each of `rounds` runs of frames, in milliseconds. The figures include the frame before drawing. `beforeEachRun`,
// if given, is called with the scene's name before each of its runs, so that what is measured beside it takes turns
// with it.
std::vector<std::pair<std::string, std::vector<double>>> MeasureDrawnScenes(
    int rounds, const std::function<void(const std::string& scene)>& beforeEachRun = {});
