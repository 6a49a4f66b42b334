// The town's roads, and the routes that guests walk along them. The main road comes in on the left of the fountain,
// passes the cashier and leaves on the right; each row of machines has a road of its own, a segment, on either side.
#pragma once

#include "town/guests/npc_move.h"

namespace Brightmoor::NPC {

struct NPCAct {
    ActType act = ActType::Move;
    AreaType area = AreaType::MainRoad;
    // Of a Move.
    Vec3 position;
    int characterNo = 0;
};

// Never empty; all of its acts are one guest's.
using Route = std::vector<NPCAct>;

struct Machine {
    // CasinoLeft or CasinoRight.
    AreaType side = AreaType::CasinoLeft;
    int index = 0;
};

// In world positions; every int is an index into one of the roads.
struct TownRoads {
    // One side of the casino.
    struct Side {
        const std::vector<Vec3>& road;
        const std::vector<int>&slotPos, &enterPoint, &exitPoint;
    };

    Side SideOf(AreaType side) const;
    Vec3 SeatOf(Machine machine) const;
    int SegmentOf(Machine machine) const;
    bool IsUnderFountain(int spot) const { return spot <= _underFountainIndex; }

    std::vector<Vec3> _mainRoad, _leftCasinoRoads, _rightCasinoRoads;
    int _cashierPoint = 5, _leftJunctionPoint = 4, _rightJunctionPoint = 7;
    int _leftFountainStartIndex = 1, _leftFountainEndIndex = 3;
    int _rightFountainStartIndex = 7, _rightFountainEndIndex = 9;
    // By machine.
    std::vector<int> _leftSlotPos, _rightSlotPos;
    // By segment.
    std::vector<int> _leftRoadEnterPoint, _rightRoadEnterPoint, _leftRoadExitPoint, _rightRoadExitPoint;
    // By spot: where members step into it.
    std::vector<Vec3> _groupEnterPoint;
    // The spots up to this one lie below the fountain on the screen.
    int _underFountainIndex = 1;
};

// Each operation adds to the end of the route.
class RouteBuilder {
public:
    enum class Lane { Left, Right };

    RouteBuilder(const TownRoads& roads, int characterNo) : roads_(roads), characterNo_(characterNo) {}

    RouteBuilder& Walk(Vec3 to, AreaType area = AreaType::MainRoad);
    RouteBuilder& Do(ActType act, AreaType area = AreaType::MainRoad);
    RouteBuilder& MainRoad(int first, int last);
    RouteBuilder& MainRoadToEnd(int first);
    // Straight across to the lane, at that height.
    RouteBuilder& ToLane(Lane lane, float y, AreaType area = AreaType::NotBelong);

    RouteBuilder& EntryLeg();
    RouteBuilder& FountainLeg(Lane lane);
    // To the cashier, a stop there, and out of town.
    RouteBuilder& CashierLeg();
    // From the lane into the spot, to join its group.
    RouteBuilder& Approach(Lane lane, int spot);

    // Play, stand up and walk to the end of the machine's row.
    RouteBuilder& PlayAndLeave(Machine machine);
    // From the end of that row.
    RouteBuilder& RowToCashier(Machine machine);
    // From the left lane to the machine, play, and on.
    RouteBuilder& CasinoPassToCashier(Machine machine);
    RouteBuilder& CasinoPassToSpot(Machine machine, int spot);

    Route route;

private:
    RouteBuilder& ToMachine(Machine machine);
    RouteBuilder& ToExit(AreaType side, int segment, AreaType area);

    const TownRoads& roads_;
    int characterNo_;
};

}  // namespace Brightmoor::NPC
