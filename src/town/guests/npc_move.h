// One guest. It does one act at a time and reports the end of each; its owner decides what comes next.
// The town is the x-y plane, and a guest's z follows from its y, so that lower on the screen is nearer.
#pragma once

#include "engine/animation/animator.h"
#include "town/guests/npc_texture.h"

namespace Brightmoor::NPC {

// A guest is never in LeaveSlot or ReturnGroup: routes name them, and they are carried out as walks.
enum class ActType {
    Move,
    PlaySlot,
    StopByCashier,
    LeaveSlot,
    PlayEverSlot,
    PlaySlotGroup,
    Wait,
    ReturnGroup,
    Positioning,
    END
};

enum class AreaType { MainRoad, CasinoLeft, CasinoRight, NotBelong };

struct NPCUtility {
    // Degrees clockwise from straight up the screen, 0 to 360.
    static float GetDegreeByTwoPositions(Vec2 distance);
    static constexpr float CalcrateZPosByYPos(float yPos) { return (yPos + 8) * 1.3077f; }
};

class NPCMove : public Component {
public:
    // `pos` is local.
    void Initialize(Vec3 pos, float playSlotTime, float cashierWaitTime, float moveSpeed);

    void StartMove(int actNo, Vec3 MoveToPosition);
    void PlaySlot(int actNo);
    void StopByCasher(int actNo);
    // A walk straight down, away from the machine.
    void LeaveSlot(int actNo, float moveDistance);
    // A walk to a place in a group, where the guest then waits.
    void GroupPositioning(Vec3 moveToPosition);
    // Seated for good.
    void StartEverPlaySlot();
    void StartBelongGroup();
    // Gives up whatever it was doing.
    void StandStill();
    void Face(float degrees) { _rotateTransform->localEulerAngles = {0, degrees, 0}; }

    // The chance that a member of a group stands up after a period of play.
    void SetSlotProbability(float probability) { _playSlotContinuationProbability = probability; }
    // A sped-up guest walks, pays and moves three times as fast, and never leaves its machine.
    bool IsAcceleration() const { return isAcceleration; }
    void SetIsAcceleration(bool value);
    ActType Act() const { return _actType; }

    void OnEnable() override;
    void Update() override;

    Ref<NPCTexture> _npcTexture;
    Ref<Node> _rotateTransform;
    Ref<Animator> _npcAnimator;

    // At the end of a walk, a period of play or a stop at the cashier.
    std::function<void(int characterNo, int actNo, bool belongGroup)> ActEndAction;
    // When a returning member has reached its place.
    std::function<void(int characterNo, int groupNo)> PositioningEndAction;

    int CharacterNo = 0;
    // The machine that it holds: the side, and the index on that side or -1.
    AreaType PointArea = AreaType::MainRoad;
    int PointNo = 0;

    bool BelongGroup = false;
    int GroupNo = -1, GroupIndex = -1;
    // Away from its group; on the way to its place in it.
    bool LeaveGroup = false, ReturningGroup = false;
    // Seconds since it last took its place.
    float ReActiveMoveTimer = 0;

private:
    void StartWalk(ActType act, Vec3 target);
    // False once it has arrived.
    bool Walk();
    void Play();
    void TakePlace();
    void EndAct();
    void SetPosture(bool walking, bool sitting);
    float Pace() const { return isAcceleration ? _accelerationSpeed : 1; }

    ActType _actType = ActType::Wait;
    int _actNo = 0;

    float _moveSpeed = 2, _toleranceDistance = 0.02f;
    float _ratio = 0, _moveDistance = 0;
    Vec3 _beforeMovePos, _afterMovePos;

    float _playSlotTime = 5, _playSlotTimeCount = 0;
    float _cashierTime = 2, _cashierTimeCount = 0;
    float _playSlotContinuationProbability = 0;

    bool isAcceleration = false;
    float _accelerationSpeed = 3;
    bool walking_ = false, sitting_ = false;
};

}  // namespace Brightmoor::NPC
