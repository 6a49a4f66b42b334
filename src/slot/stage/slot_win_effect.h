// The stage above the reels. A Show opens the curtain on a performance for a fixed time; a fever opens it on a
// backdrop that stays until the fever is over. Either way the effect counts as playing until the curtain has closed.
#pragma once

#include "engine/animation/animator.h"
#include "slot/lottery/slot_master_data.h"

class SlotWinEffectManager;

// One performance, or the fever's backdrop; it runs while its node is shown.
class SlotWinEffect : public Component {
public:
    void OnEnable() override { Initialize(); }
    void Update() override;

    void Initialize();
    // The curtain closes in the next frame.
    void Skip() { time = std::min(time, 0.f); }

    Ref<SlotWinEffectManager> slotWinEffectManager;
    float playTime = 10;
    float curtainOpenTime = 1;
    float curtainCloseTime = 1;
    bool IsFever = false;
    bool IsFeverEnd = false;

private:
    // Until the curtain starts to close.
    float time = 0;
    bool isCurtainOpen = false;
    bool isEnd = false;
};

class SlotWinEffectManager : public Component {
public:
    using EndAction = std::function<void(const MstWinEffect&)>;

    // In skip mode these two only call their action.
    void StartEffect(const MstWinEffect& mstWinEffect, EndAction endAction);
    void StartFeverEffect(Action feverEndAction);
    void SetSkipEffect(bool isSkip);
    void SetFeverFinish() { feverSlotWinEffect->IsFeverEnd = true; }

    void EndEffect();
    void FeverEndEffect();
    void ChangeCurtain(bool isOpen);
    void SetWinEffect();

    bool IsEffectPlaying = false;
    bool IsEffectSkip = false;

    Ref<Animator> curtainAnimator;
    // By effect type.
    std::vector<Ref<SlotWinEffect>> slotWinEffects;
    Ref<SlotWinEffect> feverSlotWinEffect;
    // Lies over the reels during a performance.
    Ref<Node> effectReelFilter;

private:
    const MstWinEffect* currentMstWinEffect = nullptr;
    Ref<SlotWinEffect> currentSlotWinEffect;
    EndAction endAction;
    Action feverEndAction;
    std::string lastCurtainStateName;
};

// The way into a fever: lightning, a wait behind the reel filter, and a cut-in under which the symbols change. The
// game calls it every frame and holds still while IsAnimationWaiting.
class FeverAnimationController : public Component {
public:
    void Initialize() { feverEffect2->SetActive(false); }
    // True for the call that starts the entry.
    bool CallStartAnimation();
    void CallEndScreenAnimation();
    void EndAnimation();

    // Animation events.
    void EventStartScreenAnimation();
    void EventSymbolChange();

    bool IsAnimationWaiting = false;
    Ref<Animator> feverEffectAnimator;
    // Shown from the change of symbols until the fever ends.
    Ref<Node> feverEffect2;

private:
    enum class Phase { Idle, Entry, Screen, CutIn, SymbolsChanged };

    Phase stateNum = Phase::Idle;
};

// An empty name sets the speed only.
void SetAnimationState(Animator& animator, const std::string& triggerName, float speed);
