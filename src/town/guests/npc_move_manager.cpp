/*
 * Fills the town with guests and moves each along its route. Initialize resets the shared state
 * and seats the first players; after that, Update makes an attempt each span to send out a member
 * or a newcomer. A new guest claims its machine or spot, then SendOff stores its route and starts
 * the first walk. From there the guest's own reports drive it: CheckNextAct finds the route by
 * character number and starts the following act, until the guest is deleted or back in its group.
 */
#include "town/guests/npc_move_manager.h"

#include <numeric>

#include "engine/application.h"
#include "engine/scene/time.h"
#include "foundation/helpers/object_utility.h"
#include "foundation/tutorial/tutorial_status_manager.h"

namespace Brightmoor::NPC {

using ObjectUtility::GetRandom;

namespace {

constexpr int kLowestGrade = 1, kHighestGrade = 8;

bool IsInFirstTutorial() {
    return TutorialStatusManager::IsInTutorial(TutorialType::Normal);
}

}  // namespace

// The values follow the field order of Population: at grade 3, up to six walkers, three seated at
// the start, four for groupMembers and one group. Grades 1 and 2 differ only in the groups.
const std::map<int, AppierNPCData::Population> AppierNPCData::NpcDataValues{
    {1, {4, 2, 0, 0}},  {2, {4, 2, 3, 1}},  {3, {6, 3, 4, 1}},   {4, {8, 4, 6, 2}},
    {5, {10, 5, 8, 2}}, {6, {14, 7, 8, 2}}, {7, {16, 8, 10, 3}}, {8, {18, 9, 12, 3}}};

void NPCMoveManager::Initialize(const HomeMpo& mpo) {
    CurrentPlatform().display.verticalSync = false;
    CurrentPlatform().display.targetFrameRate = 60;
    StartSceneTransition = false;
    initialized_ = true;
    // Twice the height between the seat of a default Machine and the first point of the left
    // casino road; a gap of 1.5 gives a step of 3. LeaveSlot uses it for both sides.
    _roadDistance = std::abs(2 * (SeatOf({}).y - _leftCasinoRoads.front().y));
    _leftSlotVacancy.assign(_leftSlotPos.size(), false);
    _rightSlotVacancy.assign(_rightSlotPos.size(), false);
    _createdGroup = {};
    _npcList.clear();
    _npcBelongGroup.clear();
    _npcActList.clear();
    _npcGradeList.clear();

    SelebNPCInitialize();
    if (IsInFirstTutorial() || _hideNPC) return SwitchSelebDogDisplay(false);
    SortingEachNPCAct(mpo);
}

void NPCMoveManager::SetHideNPC(bool hide) {
    _hideNPC = hide;
    SwitchDisplayNPCs(!hide);
    SwitchSelebDogDisplay(!hide);
}

void NPCMoveManager::Update() {
    if (!initialized_ || IsInFirstTutorial() || _hideNPC) return;
    _createNpcTimeCount += Time::deltaTime;
    if (StartSceneTransition || _createNpcTimeCount < _createNPCSpan) return;
    // At the default chance, one attempt in ten goes to a member, even when the walkers are at
    // their limit. The count restarts whether or not anybody sets out.
    if (Random::Range(0.f, 1.f) < _moveBelongGroupNPCProbability) {
        ChooseMoveGroup();
    } else if (std::ssize(_npcList) < _npcMaxNum) {
        CreateNPC();
    }
    _createNpcTimeCount = 0;
}

void NPCMoveManager::SortingEachNPCAct(const HomeMpo& mpo) {
    for (size_t i = 0; i < _npc.size(); ++i) {
        // A template without a record counts as grade 1. A recorded grade of 0 stays 0, and as a
        // weight of zero it keeps that template from being drawn.
        const int grade = i < mpo.npcs.size() && mpo.npcs[i] ? mpo.npcs[i]->value : kLowestGrade;
        _npcGradeList.push_back(std::clamp(grade, 0, kHighestGrade));
    }
    const int grade = _fixedGrade != 0 ? _fixedGrade : std::ranges::max(_npcGradeList);
    // Raised to at least 1, because the table has no entry for 0 and at() would throw.
    const auto& population = AppierNPCData::NpcDataValues.at(std::clamp(grade, kLowestGrade, kHighestGrade));
    CreateFirstPlaySlotNPCs(population.seatedAtStart);
    CreateGroup(population.groups, population.groupMembers);
    _npcMaxNum = population.maxWalkers;
}

int NPCMoveManager::ChooseNPCType() const {
    // Takes each weight off the draw until it drops below zero. With weights 1, 3 and 4, a draw of
    // 2 becomes 1, then -2, and picks type 1, which has three chances in eight.
    int draw = Random::Range(0, std::reduce(_npcGradeList.begin(), _npcGradeList.end()));
    for (int type = 0; type < std::ssize(_npcGradeList); ++type) {
        draw -= _npcGradeList[type];
        if (draw < 0) return type;
    }
    return 0;
}

Ref<NPCMove> NPCMoveManager::CreateNPCObject(Newcomer newcomer, Vec3 firstPos, std::optional<int> groupNo) {
    const Ref<NPCMove> guest = Instantiate(*_npc.at(newcomer.type), *_createTransform);
    guest->node->SetActive(true);
    guest->Initialize(firstPos, Random::Range(_playSlotTimeMin, _playSlotTimeMax), _npcWaitTimeOfCashier, _moveSpped);
    guest->ActEndAction = Bind(this, &NPCMoveManager::CheckNextAct);
    guest->PositioningEndAction = Bind(this, &NPCMoveManager::SetRadianBelongGroupNPC);
    guest->CharacterNo = newcomer.characterNo;
    // Marks that no machine is held. With the default of 0, FreeMachine would release machine 0
    // for a guest that never took one.
    guest->PointNo = -1;
    guest->SetIsAcceleration(_isAcceleration);
    if (groupNo) {
        guest->GroupNo = *groupNo;
        guest->StartBelongGroup();
        guest->SetSlotProbability(_playSlotContinuationProbability);
    }
    (groupNo ? _npcBelongGroup : _npcList).push_back(guest);
    return guest;
}

void NPCMoveManager::CreateFirstPlaySlotNPCs(int num) {
    for (int i = 0; i < num; ++i) {
        const Newcomer newcomer = DrawNewcomer();
        const std::optional<Machine> machine = ChooseMachine();
        if (!machine) {
            // Lets the next attempt in Update come without waiting out a span.
            _createNpcTimeCount = _createNPCSpan;
            return;
        }
        // Stored directly, not through SendOff, which would start a walk: this guest is already in
        // its seat and begins by playing act 0.
        _npcActList.push_back(RouteOf(newcomer.characterNo).PlayAndLeave(*machine).RowToCashier(*machine).route);
        const Ref<NPCMove> guest = CreateNPCObject(newcomer, SeatOf(*machine));
        TakeMachine(*guest, *machine);
        guest->Face(0);
        guest->PlaySlot(0);
    }
}

void NPCMoveManager::CreateNPC() {
    switch (ChooseCreateNPCActPattern()) {
        case CreateNPCActPattern::PlaySlot: return CreatePlaySlotNPC();
        case CreateNPCActPattern::PlaySlotAfterEnterGroup: return CreateAfterEnterGroupNPC();
        case CreateNPCActPattern::EnterGroup: return CreateImmediatelyEnterGroupNPC();
        case CreateNPCActPattern::End: return;
    }
}

CreateNPCActPattern NPCMoveManager::ChooseCreateNPCActPattern() {
    return static_cast<CreateNPCActPattern>(Random::Range(0, static_cast<int>(CreateNPCActPattern::End)));
}

void NPCMoveManager::CreatePlaySlotNPC() {
    const Newcomer newcomer = DrawNewcomer();
    if (const std::optional<Machine> machine = ChooseMachine()) CreatePlaySlotNPC(newcomer, *machine);
}

void NPCMoveManager::CreatePlaySlotNPC(Newcomer newcomer, Machine machine) {
    const Ref<NPCMove> guest = CreateNPCObject(newcomer, _mainRoad.front());
    TakeMachine(*guest, machine);
    SendOff(*guest, RouteOf(newcomer.characterNo).EntryLeg().CasinoPassToCashier(machine));
}

void NPCMoveManager::CreateAfterEnterGroupNPC() {
    const Newcomer newcomer = DrawNewcomer();
    const std::optional<Machine> machine = ChooseMachine();
    // A spot is reserved only once a machine is found, because reserving already counts a member.
    // Choosing a machine marks nothing, so giving up here leaves no claim behind.
    const std::optional<int> spot = machine ? ReserveSpot() : std::nullopt;
    if (!spot) return;
    const Ref<NPCMove> guest = CreateNPCObject(newcomer, _mainRoad.front(), spot);
    TakeMachine(*guest, *machine);
    SendOff(*guest, RouteOf(newcomer.characterNo).EntryLeg().CasinoPassToSpot(*machine, *spot));
}

void NPCMoveManager::CreateImmediatelyEnterGroupNPC() {
    const Newcomer newcomer = DrawNewcomer();
    const std::optional<int> spot = ReserveSpot();
    if (!spot) return;
    RouteBuilder route = RouteOf(newcomer.characterNo);
    if (!IsUnderFountain(*spot)) route.MainRoad(0, _leftFountainEndIndex);
    const Ref<NPCMove> guest = CreateNPCObject(newcomer, _mainRoad.front(), spot);
    guest->PointArea = AreaType::NotBelong;
    SendOff(*guest, route.Approach(Lane::Left, *spot));
}

std::vector<Machine> NPCMoveManager::FreeMachines(AreaType side) const {
    const std::vector<bool>& taken = side == AreaType::CasinoLeft ? _leftSlotVacancy : _rightSlotVacancy;
    std::vector<Machine> free;
    for (int index = 0; index < std::ssize(taken); ++index) {
        if (!taken[index]) free.push_back({side, index});
    }
    return free;
}

std::vector<Machine> NPCMoveManager::FreeMachines() const {
    std::vector<Machine> free = FreeMachines(AreaType::CasinoLeft);
    std::ranges::copy(FreeMachines(AreaType::CasinoRight), std::back_inserter(free));
    return free;
}

std::optional<Machine> NPCMoveManager::ChooseMachine() const {
    // The side is drawn before the machine, so the odds are even between sides, not machines: with
    // one free on the left and nine on the right, the left one comes up half the time.
    const auto free = FreeMachines(Random::Range(0, 2) == 0 ? AreaType::CasinoLeft : AreaType::CasinoRight);
    return free.empty() ? std::nullopt : std::optional(GetRandom(free));
}

void NPCMoveManager::TakeMachine(NPCMove& guest, Machine machine) {
    guest.PointArea = machine.side;
    guest.PointNo = machine.index;
    (machine.side == AreaType::CasinoLeft ? _leftSlotVacancy : _rightSlotVacancy).at(machine.index) = true;
}

void NPCMoveManager::FreeMachine(NPCMove& guest) {
    // Makes a second release harmless: by then the machine may belong to another guest.
    if (guest.PointNo < 0) return;
    (guest.PointArea == AreaType::CasinoLeft ? _leftSlotVacancy : _rightSlotVacancy).at(guest.PointNo) = false;
    guest.PointNo = -1;
}

void NPCMoveManager::SendOff(NPCMove& guest, const RouteBuilder& builder) {
    _npcActList.push_back(builder.route);
    if (guest.BelongGroup) guest.LeaveGroup = true;
    // The route must not be empty and must open with a walk, as only the position of its first act
    // is used.
    guest.StartMove(0, builder.route.front().position);
}

void NPCMoveManager::RemoveRoute(int characterNo) {
    std::erase_if(_npcActList, [&](const Route& route) { return route.front().characterNo == characterNo; });
}

void NPCMoveManager::CheckNextAct(int characterNo, int beforeAct, bool belongGroup) {
    const auto route =
        std::ranges::find(_npcActList, characterNo, [](const Route& r) { return r.front().characterNo; });
    const int index = GetNPCIndex(characterNo, belongGroup);
    // A member whose route ended in a walk goes on reporting each frame; with its route gone,
    // those reports stop here.
    if (index < 0 || route == _npcActList.end()) return;
    NPCMove& guest = *(belongGroup ? _npcBelongGroup : _npcList)[index];

    const int next = beforeAct + 1;
    if (next >= std::ssize(*route)) {
        // Tested first, since the dog is one of the walkers and would otherwise be destroyed with
        // its node.
        if (characterNo == SELEBNPCNO) return PutSelebDogBack();
        if (!belongGroup) return DeleteCharacter(characterNo, index);
        RemoveRoute(characterNo);
        return FreeMachine(guest);
    }

    const ActType done = (*route)[beforeAct].act;
    if (done == ActType::StopByCashier) _alreadyUseCashier = false;
    // If two walkers finish act 0 together, the first sets the flag and goes on to act 1. The
    // second is given act 0 again, plays another period and asks anew when it ends, until a
    // finished StopByCashier has cleared the flag.
    if (done == ActType::PlaySlot && !belongGroup) {
        if (_alreadyUseCashier) return guest.PlaySlot(beforeAct);
        _alreadyUseCashier = true;
    }

    switch (const NPCAct act = (*route)[next]; act.act) {
        case ActType::Move: return guest.StartMove(next, act.position);
        case ActType::PlaySlot: return guest.PlaySlot(next);
        case ActType::StopByCashier: return guest.StopByCasher(next);
        case ActType::LeaveSlot: return guest.LeaveSlot(next, _roadDistance);
        // The walk to its place is a Positioning act, which ends in TakePlace and not in
        // ActEndAction, so the route has no further use.
        case ActType::ReturnGroup:
            if (!belongGroup) return;
            guest.LeaveGroup = false;
            PositioningReturnGroupNPC(characterNo);
            RemoveRoute(characterNo);
            return FreeMachine(guest);
        default: return;
    }
}

int NPCMoveManager::GetNPCIndex(int characterId, bool inGroup) const {
    const Guests& guests = inGroup ? _npcBelongGroup : _npcList;
    const auto found = std::ranges::find(guests, characterId, [](const auto& guest) { return guest->CharacterNo; });
    return found == guests.end() ? -1 : static_cast<int>(found - guests.begin());
}

void NPCMoveManager::DeleteCharacter(int characterNo, int npcIndexNo) {
    // The erase must come last: the steps before it reach the guest through its index, and erasing
    // shifts the index of those behind it.
    FreeMachine(*_npcList[npcIndexNo]);
    RemoveRoute(characterNo);
    _npcList[npcIndexNo]->node->Destroy();
    _npcList.erase(_npcList.begin() + npcIndexNo);
}

}  // namespace Brightmoor::NPC
