/*
 * Plays out one act of a guest from frame to frame. Starting an act records its type and what it
 * needs, such as the two ends of a walk; Update advances it, and EndAct hands its number back
 * through ActEndAction. The type stays the same after that report, so the receiver must start
 * another act, or a finished walk reports again on the next frame.
 */
#include "town/guests/npc_move.h"

#include "core/random.h"
#include "engine/scene/time.h"

namespace Brightmoor::NPC {

float NPCUtility::GetDegreeByTwoPositions(Vec2 distance) {
    const float degrees = std::atan2(distance.y, distance.x) * 57.29578f;
    // atan2 counts counterclockwise from the right; this counts clockwise from the top. Down is
    // -90 and gives 180; left is 180 and gives 450 - 180 = 270, where 90 - 180 would be negative.
    return degrees > 90 ? 450 - degrees : 90 - degrees;
}

void NPCMove::Initialize(Vec3 pos, float playSlotTime, float cashierWaitTime, float moveSpeed) {
    node->SetLocalPosition(pos);
    _playSlotTime = playSlotTime;
    _cashierTime = cashierWaitTime;
    _moveSpeed = moveSpeed;
    SetIsAcceleration(false);
}

void NPCMove::StartMove(int actNo, Vec3 MoveToPosition) {
    _actNo = actNo;
    StartWalk(ActType::Move, MoveToPosition);
}

void NPCMove::PlaySlot(int actNo) {
    _actType = ActType::PlaySlot;
    _actNo = actNo;
    SetPosture(false, true);
}

void NPCMove::StopByCasher(int actNo) {
    _actType = ActType::StopByCashier;
    _actNo = actNo;
    Face(0);
}

void NPCMove::LeaveSlot(int actNo, float moveDistance) {
    StartMove(actNo, node->Position() - Vec3{0, moveDistance});
}

void NPCMove::GroupPositioning(Vec3 moveToPosition) {
    StartWalk(ActType::Positioning, moveToPosition);
}

void NPCMove::StartEverPlaySlot() {
    _actType = ActType::PlayEverSlot;
    Face(0);
    SetPosture(false, true);
}

void NPCMove::StartBelongGroup() {
    BelongGroup = true;
    StandStill();
}

void NPCMove::StandStill() {
    _actType = ActType::Wait;
    SetPosture(false, false);
}

void NPCMove::SetIsAcceleration(bool value) {
    isAcceleration = value;
    if (_npcAnimator) _npcAnimator->speed = Pace();
}

// An animator forgets its parameters while it is hidden.
void NPCMove::OnEnable() {
    SetPosture(walking_, sitting_);
}

void NPCMove::Update() {
    switch (_actType) {
        case ActType::Move:
            if (Walk()) break;
            // Comes before the report, because the receiver may start the next act inside EndAct
            // and set its own posture.
            SetPosture(false, false);
            EndAct();
            break;
        case ActType::PlaySlot: Play(); break;
        case ActType::StopByCashier:
            _cashierTimeCount += Time::deltaTime * Pace();
            if (_cashierTimeCount <= _cashierTime) break;
            _cashierTimeCount = 0;
            EndAct();
            break;
        case ActType::Wait: ReActiveMoveTimer += Time::deltaTime; break;
        case ActType::Positioning:
            if (!Walk()) TakePlace();
            break;
        default: break;
    }
    const Vec3 position = node->Position();
    const float depth = NPCUtility::CalcrateZPosByYPos(position.y);
    if (position.z != depth) node->SetPosition({position.XY(), depth});
}

void NPCMove::StartWalk(ActType act, Vec3 target) {
    _actType = act;
    _ratio = 0;
    _beforeMovePos = node->Position();
    _afterMovePos = target;
    const Vec2 way = (target - _beforeMovePos).XY();
    _moveDistance = way.Length();
    // A walk that is over before it starts has no heading.
    if (_moveDistance >= _toleranceDistance) Face(NPCUtility::GetDegreeByTwoPositions(way));
    SetPosture(true, false);
}

bool NPCMove::Walk() {
    // Tested before the division below, so a walk of no length never divides by zero. z is left
    // out, since Update derives it from y.
    if ((_afterMovePos - node->Position()).XY().Length() < _toleranceDistance) {
        _ratio = 0;
        return false;
    }
    // The ratio is the share of the whole way: at speed 2 over a distance of 4, a frame of 0.1
    // seconds adds 0.05, or 0.15 when sped up. The cap prevents overshooting.
    _ratio = std::min(_ratio + _moveSpeed * Time::deltaTime * Pace() / _moveDistance, 1.f);
    node->SetPosition(Lerp(_beforeMovePos, _afterMovePos, _ratio));
    return true;
}

void NPCMove::Play() {
    _playSlotTimeCount += Time::deltaTime;
    if (_playSlotTimeCount <= _playSlotTime) return;
    _playSlotTimeCount = 0;
    // The count is already back at zero, so a guest that stays plays a whole further period. At a
    // probability of 0.3, a member stays about seven times in ten.
    if (isAcceleration || (BelongGroup && Random::Range(0.f, 1.f) > _playSlotContinuationProbability)) return;
    SetPosture(false, false);
    EndAct();
}

void NPCMove::TakePlace() {
    // A mere shift within the group skips this and keeps the timer's value.
    if (ReturningGroup) {
        LeaveGroup = ReturningGroup = false;
        if (PositioningEndAction) PositioningEndAction(CharacterNo, GroupNo);
        ReActiveMoveTimer = 0;
    }
    StandStill();
}

void NPCMove::EndAct() {
    if (ActEndAction) ActEndAction(CharacterNo, _actNo, BelongGroup);
}

void NPCMove::SetPosture(bool walking, bool sitting) {
    walking_ = walking;
    sitting_ = sitting;
    if (!_npcAnimator) return;
    _npcAnimator->SetBool("walk01", walking);
    _npcAnimator->SetBool("sit01", sitting);
}

}  // namespace Brightmoor::NPC
