// The parts of the casino floor. When an upgrade changes an object's look, the new one is built hidden and comes into
// view through its transformation: smoke gathers for a second, and then it springs out.
#pragma once

#include "engine/animation/animator.h"

// The building, the cashier, the statue, the plants or the fountain.
class InteriorObject : public Component {
public:
    static constexpr const char* StartStateName = "TransformEnd";
    static constexpr const char* ParameterName = "TransformOnce";
    static constexpr const char* EndStateName = "Idle";

    Task<> StartTransform();

    Ref<Animator> _interiorAnimator;
};

// A bubble over the guest at a machine.
class EmotionIcon : public Component {
public:
    // Shows the bubble for one play of that state, and rests half a second. False when the cycle should end.
    Task<bool> PlayEmotion(std::string animationName);

    std::vector<Ref<Component>> emotionIcon;
    Ref<Animator> _emotionAnimator;

private:
    void Show(bool shown);
};

// One slot machine.
class SlotObject : public Component {
public:
    // The longest wait before the first emotion, in seconds.
    static constexpr float WaitTime = 3;

    Task<> StartTransform();
    // The machine glows while it holds coins to collect.
    void SwitchActiveGetableCoinAnimation(bool value) { _slotAnimator->SetBool("SlotFull", value); }
    void PlayTapAnimation() { _slotAnimator->Play("SlotTap"); }

    // Makes each emotion lead to the next.
    void Initialize() { repeatsEmotions_ = true; }
    // Lifts the bubbles clear of the seated guest; the types are those of VisitedGuestKinds (town_view.h).
    void SetPositionByNPCType(int type);
    void PlaySlotEmotion(int positivePercentage);

    Ref<EmotionIcon> _positiveEmotionIcon, _negativeEmotionIcon;
    int id = -1;
    Ref<Animator> _slotAnimator;
    Action AnimationEndAction;

private:
    Task<> PlayEmotions();
    Task<bool> NextPlayEmotion();

    int _positivePercentage = 0;
    bool repeatsEmotions_ = false;
};

// The bank of machines.
class SlotList : public Component {
public:
    std::vector<Ref<SlotObject>> slotList;
};

namespace Brightmoor {

struct CasinoInterior {
    // There are pictures for the appearances from 1 to this; any grander one looks like the last.
    static constexpr int kAppearances = 4;

    static int DrawnAppearance(int appearance) { return std::clamp(appearance, 1, kAppearances); }
    // The sprite of an object's icon; empty for an unknown type.
    static std::string GetInteriorName(int type, int visualLevel);
};

}  // namespace Brightmoor
