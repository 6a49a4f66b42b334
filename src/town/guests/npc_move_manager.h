// The life of the home town. Every guest is a walker, who plays, pays and leaves town, or a member of a standing
// group. One that is going somewhere has a route, and the end of each of its acts starts the next. The rules:
//
// - A machine is taken from the moment a route to it is built until its guest has left town or rejoined its group.
// - The cashier serves one walker at a time, from when it stands up; the others play on until their turn.
// - A spot counts its members wherever they are, so a group never outgrows its formations.
//
// npc_move_manager.cpp has the walkers and the routes; npc_groups.cpp the groups, the speed-up and the celebrity dog.
#pragma once

#include <map>
#include <optional>

#include "core/random.h"
#include "server/records/home_records.h"
#include "town/guests/npc_group_manager.h"
#include "town/guests/npc_routes.h"

namespace Brightmoor::NPC {

struct AppierNPCData {
    struct Population {
        int maxWalkers, seatedAtStart, groupMembers, groups;
    };

    // By town grade, 1 to 8.
    static const std::map<int, Population> NpcDataValues;
};

enum class CreateNPCActPattern { PlaySlot, PlaySlotAfterEnterGroup, EnterGroup, End };
enum class GroupNPCActPattern {
    PlaySlotReturnGroup,
    PlaySlotLeaveCasino,
    GoCashierLeaveCasino,
    LeaveCasino,
    ChangeGroup,
    End
};

class NPCMoveManager : public Component, public TownRoads {
public:
    using Guests = std::vector<Ref<NPCMove>>;

    static constexpr int SELEBNPCNO = 999999999;
    // Set when the scene is about to change: nobody new sets out.
    static inline bool& StartSceneTransition = Static(false);

    // Once an entry into the scene. There are no guests during the first tutorial.
    void Initialize(const HomeMpo& mpo);
    // Hidden guests stand still, and come back where they were.
    bool HideNPC() const { return _hideNPC; }
    void SetHideNPC(bool hide);

    // Sends everyone to the machines and fills them, all at three times the pace, and for ten seconds more.
    Task<> AccelerationAllNPC();
    void SwitchSelebDogDisplay(bool state) { _selebNPC->node->SetActive(state); }
    // The celebrity dog walks out of town.
    void ReturnSelebDog();

    void Update() override;

    Ref<NPCGroupManager> _npcGroupManager;
    // The templates, in the order of the home record's guests, and the parent of their copies.
    Guests _npc;
    Ref<Node> _createTransform;
    Ref<NPCMove> _selebNPC;

    float _moveSpped = 2;
    float _playSlotTimeMin = 2.5f, _playSlotTimeMax = 5;
    float _npcWaitTimeOfCashier = 5;
    // Seconds between attempts to send somebody out, and the chance that it is a member rather than a newcomer.
    float _createNPCSpan = 3, _moveBelongGroupNPCProbability = 0.1f;
    float _playSlotContinuationProbability = 0.5f;
    // The spot that stays empty.
    int _disableMoveGroupNo = 2;
    float _accelerationTime = 10;
    // 0 takes the grade of the player's best guest.
    int _fixedGrade = 0;

    // The walkers, the celebrity dog among them, and the members.
    Guests _npcList, _npcBelongGroup;
    std::vector<Route> _npcActList;
    // True means taken.
    std::vector<bool> _leftSlotVacancy, _rightSlotVacancy;
    bool _alreadyUseCashier = false;
    int _npcMaxNum = 15;

private:
    using Lane = RouteBuilder::Lane;

    // Drawn before it is known whether the guest will come.
    struct Newcomer {
        int characterNo, type;
    };

    void SortingEachNPCAct(const HomeMpo& mpo);
    void SwitchDisplayNPCs(bool state) { _createTransform->SetActive(state); }
    int ChooseNPCType() const;
    Newcomer DrawNewcomer() { return {_setNPCNo++, ChooseNPCType()}; }
    Ref<NPCMove> CreateNPCObject(Newcomer newcomer, Vec3 firstPos, std::optional<int> groupNo = std::nullopt);

    void CreateFirstPlaySlotNPCs(int num);
    void CreateNPC();
    static CreateNPCActPattern ChooseCreateNPCActPattern();
    void CreatePlaySlotNPC();
    void CreatePlaySlotNPC(Newcomer newcomer, Machine machine);
    void CreateAfterEnterGroupNPC();
    void CreateImmediatelyEnterGroupNPC();

    std::vector<Machine> FreeMachines(AreaType side) const;
    std::vector<Machine> FreeMachines() const;
    // Nothing when the side that is drawn is full.
    std::optional<Machine> ChooseMachine() const;
    void TakeMachine(NPCMove& guest, Machine machine);
    void FreeMachine(NPCMove& guest);

    RouteBuilder RouteOf(int characterNo) const { return {*this, characterNo}; }
    // Gives the guest its route and starts it on the first walk.
    void SendOff(NPCMove& guest, const RouteBuilder& builder);
    void RemoveRoute(int characterNo);
    void CheckNextAct(int characterNo, int beforeAct, bool belongGroup);
    // -1 when there is no such guest.
    int GetNPCIndex(int characterId, bool inGroup) const;
    void DeleteCharacter(int characterNo, int npcIndexNo);

    void CreateGroup(int groupNum, int belongNPCNum);
    void CreateGroupNPCs(int groupNo, int num, const std::vector<Vec3>& transforms);
    // A spot with room, which then counts one more member.
    std::optional<int> ReserveSpot(int except = -1);
    Ref<NPCMove> Member(int characterId) const { return _npcBelongGroup.at(GetNPCIndex(characterId, true)); }
    // Sorted by their places.
    Guests PresentMembers(int groupNo) const;
    void ChooseMoveGroup();
    GroupNPCActPattern ChooseOccurrenceGroupNPCActPattern(GroupNPCActPattern drawn) const;
    std::optional<Machine> ChooseMachineForMember();
    RouteBuilder LeaveSpot(int characterNo, float y, bool underFountain) const;
    bool AddPlaySlotActToGroupNPC(int characterId, int groupId, bool underFountain);
    bool AddPlaySlotLeaveCasinoActNPC(int characterId, int groupId, bool underFountain);
    bool AddGoCashierLeaveCasino(int characterId, int groupId, bool underFountain);
    bool AddLeaveCasinoActNPC(int characterId, int groupId, bool underFountain);
    bool AddChangeGroupNPC(int characterId, int groupId, bool underFountain);
    // The member becomes the last of the walkers, under the number that comes back.
    int TranslateNPCNormal(int characterNo);
    void PositioningOutGroupNPC(int groupNo);
    void PositioningReturnGroupNPC(int characterId);
    void FormUp(int groupNo, const Guests& members, bool up);
    void SetRadianBelongGroupNPC(int characterId, int groupNo);

    void SetAcceleration(bool on);
    Task<> PlaySlotAllGroupNPC();
    Task<> PlaySlotCreateNPCByReward();
    void SelebNPCInitialize();
    void PutSelebDogBack();

    bool initialized_ = false, _hideNPC = false, _isAcceleration = false;
    float _createNpcTimeCount = 0;
    // The step down from a machine.
    float _roadDistance = 0;
    // The weight of each template.
    std::vector<int> _npcGradeList;
    std::array<bool, NPCGroupManager::GroupMaxNum> _createdGroup{};
    int _setNPCNo = 0;
    Vec3 _selebNPCFirstPos;
};

}  // namespace Brightmoor::NPC
