/*
 * Runs the transformations of the floor's objects and the emotion bubbles over the machines. Both
 * kinds of object share Transform, which drives an animator by its flags and polls its state.
 * Bubbles run as a chain from PlaySlotEmotion, in which a false result from any link ends the
 * cycle.
 */
#include "town/floor/floor_objects.h"

#include "core/format.h"
#include "core/random.h"
#include "engine/flow/waits.h"
#include "foundation/task_custom.h"

namespace {

constexpr int kGatheringFrames = 60;
constexpr float kRestBetweenEmotions = 0.5f;

// The references are taken by value, so the coroutine holds its own across the waits.
Task<> Transform(Ref<Node> node, Ref<Animator> animator) {
    node->SetActive(true);
    animator->SetBool(InteriorObject::StartStateName, true);
    co_await WaitFrames(kGatheringFrames);
    animator->SetBool(InteriorObject::ParameterName, true);
    co_await WaitUntil([animator] {
        const AnimatorStateInfo state = animator->CurrentState();
        // A machine may settle in its glowing state instead of the idle one, and the wait has to
        // end there too.
        return state.IsName(InteriorObject::EndStateName) || state.IsName("SlotFull");
    });
    animator->SetBool(InteriorObject::StartStateName, false);
}

}  // namespace

Task<> InteriorObject::StartTransform() {
    co_await Transform(node, _interiorAnimator);
}

Task<bool> EmotionIcon::PlayEmotion(std::string animationName) {
    if (!_emotionAnimator) co_return false;
    Show(true);
    _emotionAnimator->Play(animationName);
    // A normalized time of 1 means that the state has played through once.
    co_await WaitUntil([this] { return _emotionAnimator->CurrentState().normalizedTime >= 1; });
    Show(false);
    co_await WaitSeconds(kRestBetweenEmotions);
    co_return !TaskCustom::IsAppQuit;
}

void EmotionIcon::Show(bool shown) {
    for (const Ref<Component>& renderer : emotionIcon) renderer->SetEnabled(shown);
}

Task<> SlotObject::StartTransform() {
    co_await Transform(node, _slotAnimator);
    if (AnimationEndAction) AnimationEndAction();
}

void SlotObject::SetPositionByNPCType(int type) {
    constexpr std::array kLowered{0.4f, 0.3f, 0.4f, 0.f, 0.3f};
    if (type < 0 || type >= std::ssize(kLowered)) return;
    for (const Ref<EmotionIcon>& icon : {_positiveEmotionIcon, _negativeEmotionIcon}) {
        // Measured from the machine, not from the icon's last place, so repeated calls do not add
        // up. Type 1 puts the icons 0.3 below the machine's position.
        icon->node->SetPosition(node->Position() - Vec3{0, kLowered[type]});
    }
}

void SlotObject::PlaySlotEmotion(int positivePercentage) {
    _positivePercentage = positivePercentage;
    PlayEmotions().Forget();
}

Task<> SlotObject::PlayEmotions() {
    // The random delay keeps the machines from showing their bubbles in step.
    co_await WaitSeconds(Random::Range(0.f, WaitTime));
    if (TaskCustom::IsAppQuit) co_return;
    // The emotion is awaited before the flag is read, so one plays even when they do not repeat.
    while (co_await NextPlayEmotion() && repeatsEmotions_) {
    }
}

Task<bool> SlotObject::NextPlayEmotion() {
    const bool isPositive = Random::Range(0, 100) < _positivePercentage;
    if (_positiveEmotionIcon) _positiveEmotionIcon->node->SetActive(isPositive);
    if (_negativeEmotionIcon) _negativeEmotionIcon->node->SetActive(!isPositive);
    const Ref<EmotionIcon> icon = isPositive ? _positiveEmotionIcon : _negativeEmotionIcon;
    // A missing icon yields false and so ends the cycle.
    co_return icon&& co_await icon->PlayEmotion(isPositive ? "PositivIcon" : "NegativIcon");
}

// Type 3 at level 9 gives "icon_interior_3_4", as the level is clamped to the last picture.
std::string Brightmoor::CasinoInterior::GetInteriorName(int type, int visualLevel) {
    return type < 1 || type > 6 ? "" : Format("icon_interior_{0}_{1}", type, DrawnAppearance(visualLevel));
}
