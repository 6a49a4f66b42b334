/*
 * Turns the town's road tables into the list of acts that one guest carries out. Walk and Do
 * append single acts, and the longer legs are chains of them that hand back the same builder, so
 * the order of the calls is the order of the walk. TownRoads supplies the geometry: a machine's
 * side picks the tables, its index gives a point on that side's road, and its segment follows from
 * that point. A leg doesn't look at what is already in the route, so the caller has to pick legs
 * that join up.
 */
#include "town/guests/npc_routes.h"

namespace Brightmoor::NPC {

using enum AreaType;

// The result refers to these vectors rather than copying them, so it must not outlive the
// TownRoads. Whatever isn't CasinoLeft gets the right side.
TownRoads::Side TownRoads::SideOf(AreaType side) const {
    if (side == CasinoLeft) return {_leftCasinoRoads, _leftSlotPos, _leftRoadEnterPoint, _leftRoadExitPoint};
    return {_rightCasinoRoads, _rightSlotPos, _rightRoadEnterPoint, _rightRoadExitPoint};
}

Vec3 TownRoads::SeatOf(Machine machine) const {
    const Side side = SideOf(machine.side);
    return side.road.at(side.slotPos.at(machine.index));
}

int TownRoads::SegmentOf(Machine machine) const {
    const Side side = SideOf(machine.side);
    // Finds the last segment that begins at or before the seat, which needs enter points in
    // ascending order. With enter points 0, 5 and 10, a seat at 7 gives 2 - 1 = 1, and so does a
    // seat at 5 itself.
    const auto next = std::ranges::upper_bound(side.enterPoint, side.slotPos.at(machine.index));
    return static_cast<int>(next - side.enterPoint.begin()) - 1;
}

RouteBuilder& RouteBuilder::Walk(Vec3 to, AreaType area) {
    route.push_back({ActType::Move, area, to, characterNo_});
    return *this;
}

RouteBuilder& RouteBuilder::Do(ActType act, AreaType area) {
    route.push_back({act, area, {}, characterNo_});
    return *this;
}

// Both ends are included, and nothing is added when first is past last.
RouteBuilder& RouteBuilder::MainRoad(int first, int last) {
    for (int point = first; point <= last; ++point) Walk(roads_._mainRoad.at(point));
    return *this;
}

RouteBuilder& RouteBuilder::MainRoadToEnd(int first) {
    return MainRoad(first, static_cast<int>(roads_._mainRoad.size()) - 1);
}

RouteBuilder& RouteBuilder::ToLane(Lane lane, float y, AreaType area) {
    const int junction = lane == Lane::Left ? roads_._leftJunctionPoint : roads_._rightJunctionPoint;
    return Walk({roads_._mainRoad.at(junction).x, y, NPCUtility::CalcrateZPosByYPos(y)}, area);
}

// Stops one point short of the junction, where CashierLeg begins, so that the two can be chained
// without repeating a point: by default 0 to 3, then 4 onward.
RouteBuilder& RouteBuilder::EntryLeg() {
    return MainRoad(0, roads_._leftJunctionPoint - 1);
}

RouteBuilder& RouteBuilder::FountainLeg(Lane lane) {
    return lane == Lane::Left ? MainRoad(roads_._leftFountainStartIndex, roads_._leftFountainEndIndex)
                              : MainRoad(roads_._rightFountainStartIndex, roads_._rightFountainEndIndex);
}

RouteBuilder& RouteBuilder::CashierLeg() {
    MainRoad(roads_._leftJunctionPoint, roads_._cashierPoint).Do(ActType::StopByCashier);
    return MainRoadToEnd(roads_._cashierPoint + 1);
}

// Crossing to the lane at the entry's own height makes the last stretch into the spot a level one.
RouteBuilder& RouteBuilder::Approach(Lane lane, int spot) {
    const Vec3 entry = roads_._groupEnterPoint.at(spot);
    return ToLane(lane, entry.y).Walk(entry, NotBelong).Do(ActType::ReturnGroup, NotBelong);
}

RouteBuilder& RouteBuilder::PlayAndLeave(Machine machine) {
    Do(ActType::PlaySlot, machine.side).Do(ActType::LeaveSlot, machine.side);
    return ToExit(machine.side, roads_.SegmentOf(machine), machine.side);
}

RouteBuilder& RouteBuilder::RowToCashier(Machine machine) {
    // A left machine's guest already stands at the left exit; one from the right must first cross
    // to it. The right machine's segment indexes the left tables, so both sides need matching
    // segments.
    if (machine.side == CasinoRight) ToExit(CasinoLeft, roads_.SegmentOf(machine), CasinoLeft);
    return CashierLeg();
}

RouteBuilder& RouteBuilder::CasinoPassToCashier(Machine machine) {
    return ToMachine(machine).PlayAndLeave(machine).RowToCashier(machine);
}

RouteBuilder& RouteBuilder::CasinoPassToSpot(Machine machine, int spot) {
    ToMachine(machine).PlayAndLeave(machine);
    if (machine.side == CasinoLeft) ToExit(CasinoRight, roads_.SegmentOf(machine), AreaType::MainRoad);
    if (roads_.IsUnderFountain(spot)) FountainLeg(Lane::Right);
    return Approach(Lane::Right, spot);
}

RouteBuilder& RouteBuilder::ToMachine(Machine machine) {
    const int segment = roads_.SegmentOf(machine);
    const TownRoads::Side side = roads_.SideOf(machine.side);
    const int entry = side.enterPoint.at(segment), seat = side.slotPos.at(machine.index);
    // The right side is reached through the left one, at the entry of the same segment.
    if (machine.side == CasinoRight)
        Walk(roads_._leftCasinoRoads.at(roads_._leftRoadEnterPoint.at(segment)), CasinoLeft);
    for (int point = entry; point <= seat; ++point) {
        // Points that are other machines' seats are left out, so that a guest doesn't walk through
        // them. With entry 5, seats at 6 and 7 and the target at 7, the guest walks 5, then 7.
        const bool isOtherSeat = point != seat && std::ranges::count(side.slotPos, point) > 0;
        if (!isOtherSeat) Walk(side.road.at(point), machine.side);
    }
    return *this;
}

RouteBuilder& RouteBuilder::ToExit(AreaType side, int segment, AreaType area) {
    const TownRoads::Side of = roads_.SideOf(side);
    return Walk(of.road.at(of.exitPoint.at(segment)), area);
}

}  // namespace Brightmoor::NPC
