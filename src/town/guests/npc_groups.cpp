/*
 * Fills the spots with groups at the start and later sends rested members to the machines, the
 * cashier, another spot or out of town. ChooseMoveGroup draws a member and an act, the matching
 * Add function builds a route for SendOff, and PositioningOutGroupNPC then closes the gap. Members
 * live in _npcBelongGroup; whoever leaves a group for good moves to _npcList and gets a new
 * number. _existSlotGroupNum counts places that are taken or reserved, not guests who are present.
 * The speed-up and the celebrity dog use the same lists and routes.
 */
#include <numeric>

#include "engine/flow/waits.h"
#include "foundation/helpers/object_utility.h"
#include "town/guests/npc_move_manager.h"

namespace Brightmoor::NPC {

using ObjectUtility::GetRandom;

namespace {

constexpr int kSpots = NPCGroupManager::GroupMaxNum;
constexpr int kSmallestGroup = 2, kLargestGroup = NPCGroupManager::GroupMaxNum;
// A member stands at least this long before it is sent anywhere.
constexpr float kRestSeconds = 5;
constexpr int kFramesBetweenPlayers = 15;

// Those of 0 to count - 1 that pass.
std::vector<int> IndicesWhere(int count, const std::function<bool(int)>& passes) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    std::erase_if(indices, std::not_fn(passes));
    return indices;
}

}  // namespace

// --- The groups at the start

void NPCMoveManager::CreateGroup(int groupNum, int belongNPCNum) {
    // A single group takes the whole number as its size, with no draw.
    std::vector<int> sizes(groupNum, belongNPCNum);
    if (groupNum > 1) {
        for (int& size : sizes) size = Random::Range(kSmallestGroup, kLargestGroup + 1);
        // The sizes are drawn freely and then corrected by one at a time until they add up. For 9
        // guests in 3 groups, a draw of 4, 4 and 3 makes 11, so twice a size above 2 loses one.
        // The total has to lie between 2 and 4 guests per group, or the sizes would all reach
        // their limit first.
        while (const int excess = std::reduce(sizes.begin(), sizes.end()) - belongNPCNum) {
            const int limit = excess > 0 ? kSmallestGroup : kLargestGroup;
            sizes[GetRandom(IndicesWhere(groupNum, [&](int i) { return sizes[i] != limit; }))] += excess > 0 ? -1 : 1;
        }
    }
    for (const int size : sizes) {
        // Each spot is marked as created within this loop, so no two groups are given the same
        // one.
        const int spot =
            GetRandom(IndicesWhere(kSpots, [&](int s) { return !_createdGroup[s] && s != _disableMoveGroupNo; }));
        CreateGroupNPCs(spot, size, _npcGroupManager->GetGroupPositions(spot, size));
        _createdGroup[spot] = true;
    }
}

// The angle is worked out for the full `num`, not for the members made so far, so the first one
// already looks towards the middle of the finished group. GroupIndex records the place in the
// formation, by which later moves are ordered.
void NPCMoveManager::CreateGroupNPCs(int groupNo, int num, const std::vector<Vec3>& transforms) {
    for (int place = 0; place < num; ++place) {
        ++_npcGroupManager->_existSlotGroupNum[groupNo];
        const Ref<NPCMove> member = CreateNPCObject(DrawNewcomer(), transforms[place], groupNo);
        member->GroupIndex = place;
        member->Face(_npcGroupManager->CalclateBelongGroupNPCAngle(transforms[place], groupNo, num));
    }
}

// The place is counted at once, before the guest sets out, so that two guests on their way can't
// both claim the last one. With no spot open, nothing changes.
std::optional<int> NPCMoveManager::ReserveSpot(int except) {
    auto& counts = _npcGroupManager->_existSlotGroupNum;
    const std::vector<int> open = IndicesWhere(
        kSpots, [&](int s) { return s != _disableMoveGroupNo && s != except && counts[s] < kLargestGroup; });
    if (open.empty()) return std::nullopt;
    const int spot = GetRandom(open);
    ++counts[spot];
    return spot;
}

// --- Sending a member away

void NPCMoveManager::ChooseMoveGroup() {
    const auto drawn = static_cast<GroupNPCActPattern>(Random::Range(0, static_cast<int>(GroupNPCActPattern::End)));
    Guests rested = _npcBelongGroup;
    std::erase_if(rested, [](const Ref<NPCMove>& member) {
        // Members who are away or still walking to their place are passed over, as is anyone who
        // hasn't stood long enough.
        return member->LeaveGroup || member->ReturningGroup || member->ReActiveMoveTimer < kRestSeconds;
    });
    if (rested.empty()) return;
    const Ref<NPCMove> member = GetRandom(rested);

    // In the order of GroupNPCActPattern.
    constexpr std::array kSenders{&NPCMoveManager::AddPlaySlotActToGroupNPC,
                                  &NPCMoveManager::AddPlaySlotLeaveCasinoActNPC,
                                  &NPCMoveManager::AddGoCashierLeaveCasino, &NPCMoveManager::AddLeaveCasinoActNPC,
                                  &NPCMoveManager::AddChangeGroupNPC};
    // The drawn act may be exchanged here, depending on whether the cashier is taken. The result
    // indexes the table, so a new act needs its sender at the same position.
    const auto send = kSenders.at(static_cast<size_t>(ChooseOccurrenceGroupNPCActPattern(drawn)));
    // The spot is read before sending, because a sender may overwrite the member's GroupNo with -1
    // or with its new spot. The group closes up only if the sender really sent someone.
    const int spot = member->GroupNo;
    if ((this->*send)(member->CharacterNo, spot, IsUnderFountain(spot))) PositioningOutGroupNPC(spot);
}

// Whoever leaves town without playing stops at the cashier exactly when it is free.
GroupNPCActPattern NPCMoveManager::ChooseOccurrenceGroupNPCActPattern(GroupNPCActPattern drawn) const {
    using enum GroupNPCActPattern;
    if (drawn != GoCashierLeaveCasino && drawn != LeaveCasino) return drawn;
    return _alreadyUseCashier ? LeaveCasino : GoCashierLeaveCasino;
}

std::optional<Machine> NPCMoveManager::ChooseMachineForMember() {
    const std::optional<Machine> machine = ChooseMachine();
    // Without a machine, the timer for newcomers is set to its full span. The callers then return
    // false before they have changed the member or its group.
    if (!machine) _createNpcTimeCount = _createNPCSpan;
    return machine;
}

// Onto the left lane, and up it into the casino.
RouteBuilder NPCMoveManager::LeaveSpot(int characterNo, float y, bool underFountain) const {
    RouteBuilder route = RouteOf(characterNo).ToLane(Lane::Left, y);
    return underFountain ? route.FountainLeg(Lane::Left) : route;
}

// The member comes back to the same spot, so it stays in _npcBelongGroup and its place stays
// counted; nobody else can reserve it meanwhile.
bool NPCMoveManager::AddPlaySlotActToGroupNPC(int characterId, int groupId, bool underFountain) {
    const std::optional<Machine> machine = ChooseMachineForMember();
    if (!machine) return false;
    NPCMove& member = *Member(characterId);
    TakeMachine(member, *machine);
    SendOff(member,
            LeaveSpot(characterId, member.node->Position().y, underFountain).CasinoPassToSpot(*machine, groupId));
    return true;
}

bool NPCMoveManager::AddPlaySlotLeaveCasinoActNPC(int characterId, int groupId, bool underFountain) {
    const std::optional<Machine> machine = ChooseMachineForMember();
    if (!machine) return false;
    // The machine is chosen first because this step takes the member out of its group for good.
    // Afterwards its GroupNo is -1, so the entry is looked up by `groupId`, and the guest itself
    // is the last in _npcList.
    RouteBuilder route = LeaveSpot(TranslateNPCNormal(characterId), _groupEnterPoint[groupId].y, underFountain);
    TakeMachine(*_npcList.back(), *machine);
    SendOff(*_npcList.back(), route.CasinoPassToCashier(*machine));
    return true;
}

bool NPCMoveManager::AddGoCashierLeaveCasino(int characterId, int groupId, bool underFountain) {
    RouteBuilder route = LeaveSpot(TranslateNPCNormal(characterId), _groupEnterPoint[groupId].y, underFountain);
    SendOff(*_npcList.back(), route.CashierLeg());
    // The cashier counts as taken from the moment the guest sets out.
    // ChooseOccurrenceGroupNPCActPattern then makes the next one leave without stopping there.
    _alreadyUseCashier = true;
    return true;
}

bool NPCMoveManager::AddLeaveCasinoActNPC(int characterId, int groupId, bool underFountain) {
    RouteBuilder route = RouteOf(TranslateNPCNormal(characterId)).ToLane(Lane::Right, _groupEnterPoint[groupId].y);
    // The way out runs down the right lane, so it is the spots above the fountain that need the
    // leg past it, the reverse of LeaveSpot.
    if (!underFountain) route.FountainLeg(Lane::Right);
    SendOff(*_npcList.back(), route.Walk(_mainRoad.back()));
    return true;
}

bool NPCMoveManager::AddChangeGroupNPC(int characterId, int groupId, bool underFountain) {
    // The new place is reserved before the old one is given up, so a failure leaves both counts as
    // they were.
    const std::optional<int> target = ReserveSpot(groupId);
    if (!target) return false;
    --_npcGroupManager->_existSlotGroupNum[groupId];

    RouteBuilder route = RouteOf(characterId);
    const Vec3 entry = _groupEnterPoint[*target];
    // Two spots on the same side of the fountain are joined by a direct walk. Otherwise the guest
    // goes up by the left lane or down by the right, like the other guests.
    if (IsUnderFountain(*target) != underFountain) {
        const Lane lane = underFountain ? Lane::Left : Lane::Right;
        route.ToLane(lane, _groupEnterPoint[groupId].y).FountainLeg(lane).ToLane(lane, entry.y, AreaType::MainRoad);
    }
    NPCMove& member = *Member(characterId);
    // From here on the member belongs to the new spot, so PresentMembers no longer finds it at the
    // old one.
    member.GroupNo = *target;
    SendOff(member, route.Walk(entry).Do(ActType::ReturnGroup, AreaType::NotBelong));
    return true;
}

int NPCMoveManager::TranslateNPCNormal(int characterNo) {
    const Ref<NPCMove> guest = Member(characterNo);
    // The count must go down before GroupNo is cleared below, as it is found by that number.
    --_npcGroupManager->_existSlotGroupNum[guest->GroupNo];
    std::erase(_npcBelongGroup, guest);
    _npcList.push_back(guest);
    guest->BelongGroup = false;
    guest->LeaveGroup = true;
    guest->GroupNo = guest->GroupIndex = -1;
    // The old number no longer stands for this guest, so callers have to go on with the one
    // returned.
    return guest->CharacterNo = _setNPCNo++;
}

// --- Formations

NPCMoveManager::Guests NPCMoveManager::PresentMembers(int groupNo) const {
    // The order is that of GroupIndex. Gaps left by members who went away do no harm, since FormUp
    // goes by the order alone.
    Guests present = _npcBelongGroup;
    std::erase_if(present,
                  [&](const Ref<NPCMove>& member) { return member->GroupNo != groupNo || member->LeaveGroup; });
    std::ranges::sort(present, {}, [](const Ref<NPCMove>& member) { return member->GroupIndex; });
    return present;
}

void NPCMoveManager::PositioningOutGroupNPC(int groupNo) {
    FormUp(groupNo, PresentMembers(groupNo), false);
}

void NPCMoveManager::PositioningReturnGroupNPC(int characterId) {
    const int spot = Member(characterId)->GroupNo;
    // Whoever comes back takes the first place, and the others move along.
    Member(characterId)->GroupIndex = -1;
    // An index of -1 sorts before the others, so the one who returns becomes 0 and members 0 and 1
    // become 1 and 2. Its LeaveGroup must be false by now, or PresentMembers would pass it over.
    const Guests present = PresentMembers(spot);
    for (int place = 0; const Ref<NPCMove>& member : present) member->GroupIndex = place++;
    FormUp(spot, present, true);
    _createdGroup[spot] = true;
}

void NPCMoveManager::FormUp(int groupNo, const Guests& members, bool up) {
    // There is no formation for zero members; the lookup would ask for index -1.
    if (members.empty()) return;
    const auto places = _npcGroupManager->CalcrateGroupCharacterPoses(groupNo, static_cast<int>(members.size()), up);
    for (size_t i = 0; i < members.size(); ++i) {
        members[i]->GroupPositioning(places[i]);
        // Marks the member as on the move, which keeps ChooseMoveGroup from sending it off before
        // it has arrived.
        members[i]->ReturningGroup = true;
    }
}

void NPCMoveManager::SetRadianBelongGroupNPC(int characterId, int groupNo) {
    NPCMove& member = *Member(characterId);
    // The formation is the one for those present. The spot's count would be too high, as it
    // includes members who are away.
    const int present = static_cast<int>(PresentMembers(groupNo).size());
    member.Face(_npcGroupManager->CalclateBelongGroupNPCAngle(member.node->Position(), groupNo, present));
}

// --- The speed-up

Task<> NPCMoveManager::AccelerationAllNPC() {
    // The time is counted after the last guest has been sent, so the speed-up lasts for the
    // sending and _accelerationTime together.
    SetAcceleration(true);
    co_await PlaySlotAllGroupNPC();
    co_await WaitSeconds(_accelerationTime);
    SetAcceleration(false);
}

void NPCMoveManager::SetAcceleration(bool on) {
    _isAcceleration = on;
    for (const Guests* guests : {&_npcList, &_npcBelongGroup}) {
        for (const Ref<NPCMove>& guest : *guests) guest->SetIsAcceleration(on);
    }
}

Task<> NPCMoveManager::PlaySlotAllGroupNPC() {
    // Members go first, one a frame, and newcomers take the machines that remain. Both lists are
    // read afresh each time round, because guests and machines can change while the task waits.
    while (!StartSceneTransition && !FreeMachines().empty()) {
        Guests present = _npcBelongGroup;
        std::erase_if(present, [](const Ref<NPCMove>& member) { return member->LeaveGroup; });
        if (present.empty()) break;
        const Ref<NPCMove> member = GetRandom(present);
        AddPlaySlotActToGroupNPC(member->CharacterNo, member->GroupNo, IsUnderFountain(member->GroupNo));
        co_await NextFrame();
    }
    co_await PlaySlotCreateNPCByReward();
}

Task<> NPCMoveManager::PlaySlotCreateNPCByReward() {
    while (!StartSceneTransition && !FreeMachines().empty()) {
        CreatePlaySlotNPC(DrawNewcomer(), FreeMachines().front());
        co_await WaitFrames(kFramesBetweenPlayers);
    }
}

// --- The celebrity dog

void NPCMoveManager::SelebNPCInitialize() {
    // The place is remembered while the dog still stands there, as PutSelebDogBack returns it to
    // this point. Being in _npcList and not in _npcBelongGroup, the dog is sped up with the rest
    // but isn't drawn by ChooseMoveGroup.
    _selebNPCFirstPos = _selebNPC->node->Position();
    _selebNPC->CharacterNo = SELEBNPCNO;
    _selebNPC->ActEndAction = Bind(this, &NPCMoveManager::CheckNextAct);
    _npcList.push_back(_selebNPC);
}

void NPCMoveManager::ReturnSelebDog() {
    // The old route goes first, so that the way home starts from where the dog is now.
    RemoveRoute(SELEBNPCNO);
    RouteBuilder route = RouteOf(SELEBNPCNO).ToLane(Lane::Right, _selebNPCFirstPos.y, AreaType::MainRoad);
    SendOff(*_selebNPC, route.MainRoadToEnd(_rightJunctionPoint + 1));
}

void NPCMoveManager::PutSelebDogBack() {
    RemoveRoute(SELEBNPCNO);
    // The dog is hidden before it is moved, so its jump back isn't seen. It ends up facing the
    // viewer, ready for its next appearance.
    SwitchSelebDogDisplay(false);
    _selebNPC->node->SetPosition(_selebNPCFirstPos);
    _selebNPC->StandStill();
    _selebNPC->Face(180);
}

}  // namespace Brightmoor::NPC
