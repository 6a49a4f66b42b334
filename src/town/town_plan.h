// Where things are in the town. The plan is in pixels of the reference screen from its top left corner, as the
// pictures are; the world has its origin in the middle of that screen and a hundred pixels to a unit.
#pragma once

#include "town/guests/npc_move.h"

namespace TownPlan {

inline constexpr float kPixelsPerUnit = 100;

// From the middle of the screen with y upward, as under a canvas.
constexpr Vec2 ToCanvas(Vec2 place) {
    return {place.x - 360, 640 - place.y};
}

constexpr Vec3 ToWorld(Vec2 place) {
    const Vec2 position = ToCanvas(place) / kPixelsPerUnit;
    return {position, Brightmoor::NPC::NPCUtility::CalcrateZPosByYPos(position.y)};
}

// Machines 0 to 8 stand on the left and 9 to 17 on the right, row by row from the top.
inline constexpr int kRows = 3, kColumns = 3, kMachinesPerSide = kRows * kColumns, kMachines = 2 * kMachinesPerSide;

// The middle of a machine's picture, from the middle of the screen.
constexpr Vec2 MachineCenter(int machine) {
    constexpr std::array kX{-319.8f, -252.8f, -181.8f, 185.f, 252.f, 323.f};
    constexpr std::array kY{219.4f, 78.f, -60.2f};
    return {kX[machine / kMachinesPerSide * kColumns + machine % kColumns], kY[machine % kMachinesPerSide / kColumns]};
}

// These are where things touch the ground.
constexpr Vec2 MachineFoot(int machine) {
    return {360 + MachineCenter(machine).x, 640 - MachineCenter(machine).y + 36};
}
inline constexpr Vec2 kMachineToSeat{0, 20};
inline constexpr Vec2 kCashier{360, 440}, kStatue{360, 604}, kFountain{360, 968};
inline constexpr std::array<Vec2, 2> kPlants{{{200, 866}, {520, 866}}};
inline constexpr Vec2 kCelebrity{556, 958};

// The world's sorting orders. Whatever stands has order 0 and is sorted by its depth.
enum Order { kSky = -9, kSkyline, kGround, kBuilding, kOnFloor, kShadows, kOverhead = 1 };

}  // namespace TownPlan
