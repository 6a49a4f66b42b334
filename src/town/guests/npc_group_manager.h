// The spots where guests stand about in groups of up to four, and the formation for each number.
#pragma once

#include "town/guests/npc_move.h"

namespace Brightmoor::NPC {

class NPCGroupManager : public Component {
public:
    // The number of spots, and the largest group.
    static constexpr int GroupMaxNum = 4;
    // By the number of members less one: that many world positions.
    using Formations = std::array<std::vector<Vec3>, GroupMaxNum>;

    // Lays the formations, given around the origin, round every spot's centre, and empties the spots.
    void SetGroupPoses(const Formations& around);

    const std::vector<Vec3>& GetGroupPositions(int groupNo, int groupNum) const {
        return _groupTransforms.at(groupNo).at(groupNum - 1);
    }
    // In reverse order unless `up`.
    std::vector<Vec3> CalcrateGroupCharacterPoses(int groupType, int groupNum, bool up) const;
    // One alone faces the viewer; more face the middle.
    float CalclateBelongGroupNPCAngle(Vec3 pos, int groupNo, int groupNum) const;

    // The spots' centres.
    std::array<Vec3, GroupMaxNum> _groupParent;
    // By spot: the members that stand there, are away from it or are on their way to it.
    std::array<int, GroupMaxNum> _existSlotGroupNum{};
    // Larger groups look at a point below the centre, which turns more faces to the viewer.
    float _shiftDistanceThreeMember = -0.2f, _shiftDistanceFourMember = -0.5f;

private:
    std::array<Formations, GroupMaxNum> _groupTransforms;
};

}  // namespace Brightmoor::NPC
