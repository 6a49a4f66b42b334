/*
 * Turns formations given around the origin into world places at each spot, then hands out those
 * places and the angle at which a member looks towards its group's middle.
 */
#include "town/guests/npc_group_manager.h"

namespace Brightmoor::NPC {

void NPCGroupManager::SetGroupPoses(const Formations& around) {
    for (int spot = 0; spot < GroupMaxNum; ++spot) {
        _groupTransforms[spot] = around;
        for (std::vector<Vec3>& formation : _groupTransforms[spot]) {
            // The centres in _groupParent must be set before this call, since later changes to
            // them don't move the places.
            for (Vec3& place : formation) place += _groupParent[spot];
        }
    }
    _existSlotGroupNum = {};
}

std::vector<Vec3> NPCGroupManager::CalcrateGroupCharacterPoses(int groupType, int groupNum, bool up) const {
    std::vector<Vec3> places = GetGroupPositions(groupType, groupNum);
    if (!up) std::ranges::reverse(places);
    return places;
}

float NPCGroupManager::CalclateBelongGroupNPCAngle(Vec3 pos, int groupNo, int groupNum) const {
    if (groupNum == 1) return 180;
    Vec3 center = _groupParent.at(groupNo);
    if (groupNum == 3) center.y += _shiftDistanceThreeMember;
    if (groupNum == 4) center.y += _shiftDistanceFourMember;
    return NPCUtility::GetDegreeByTwoPositions((center - pos).XY());
}

}  // namespace Brightmoor::NPC
