/*
 * Runs the stage by a countdown. Showing an effect's node starts its clock, the curtain closes at
 * zero, and after the closing time the effect hides itself and reports to the manager, which calls
 * the stored action. A fever's clock stands still until SetFeverFinish. The way into a fever is a
 * separate sequence of phases, moved on by the game's calls and by animation events.
 */
#include "slot/stage/slot_win_effect.h"

#include "core/log.h"
#include "engine/scene/time.h"
#include "foundation/helpers/animation_helpers.h"
#include "slot/slot_media.h"

void SetAnimationState(Animator& animator, const std::string& triggerName, float speed) {
    if (!triggerName.empty()) animator.SetTrigger(triggerName);
    animator.speed = speed;
}

void SlotWinEffect::Initialize() {
    isCurtainOpen = true;
    isEnd = IsFeverEnd = false;
    playTime = SlotGameParameter::WinEffectPlayTime;
    // With 10 seconds of play and 1 for opening, a show's curtain starts to close after 11. A
    // fever starts at 0, so its curtain closes in the first update after IsFeverEnd is set.
    time = IsFever ? 0 : playTime + curtainOpenTime;
}

void SlotWinEffect::Update() {
    if (IsFever && !IsFeverEnd) return;
    time -= Time::deltaTime;
    if (time <= 0 && isCurtainOpen) {
        isCurtainOpen = false;
        slotWinEffectManager->ChangeCurtain(false);
    }
    // The clock runs on below zero while the curtain closes: with a closing time of 1, the effect
    // ends at -1.
    if (isCurtainOpen || time > -curtainCloseTime || isEnd) return;

    isEnd = true;
    node->SetActive(false);
    IsFever ? slotWinEffectManager->FeverEndEffect() : slotWinEffectManager->EndEffect();
}

// Only a pointer to the record is kept, and EndEffect reads through it, so the record must outlive
// the show.
void SlotWinEffectManager::StartEffect(const MstWinEffect& mstWinEffect, EndAction action) {
    currentMstWinEffect = &mstWinEffect;
    if (IsEffectSkip) {
        if (action) action(mstWinEffect);
        return;
    }
    IsEffectPlaying = true;
    endAction = std::move(action);
    SetWinEffect();
    ChangeCurtain(true);
    Restart(*effectReelFilter);
    SlotMedia::CallSound(Format("slots_direction_{0}", NameOf(mstWinEffect.effectType)), true);
}

void SlotWinEffectManager::SetWinEffect() {
    currentSlotWinEffect = slotWinEffects.at(static_cast<size_t>(currentMstWinEffect->effectType));
    for (const auto& effect : slotWinEffects) effect->node->SetActive(effect == currentSlotWinEffect);
}

void SlotWinEffectManager::StartFeverEffect(Action action) {
    if (IsEffectSkip) {
        if (action) action();
        return;
    }
    IsEffectPlaying = true;
    feverEndAction = std::move(action);
    // Must be set before the node is shown, because OnEnable picks the starting time by it.
    feverSlotWinEffect->IsFever = true;
    feverSlotWinEffect->node->SetActive(true);
    ChangeCurtain(true);
}

void SlotWinEffectManager::SetSkipEffect(bool isSkip) {
    IsEffectSkip = isSkip;
    // Skip only lowers the clock to 0, so the curtain still takes its closing time and the action
    // is still called.
    if (IsEffectPlaying && currentSlotWinEffect) currentSlotWinEffect->Skip();
}

void SlotWinEffectManager::EndEffect() {
    // Cleared first, so that the action already finds the effect over.
    IsEffectPlaying = false;
    if (endAction) endAction(*currentMstWinEffect);
}

void SlotWinEffectManager::FeverEndEffect() {
    IsEffectPlaying = false;
    if (feverEndAction) feverEndAction();
}

void SlotWinEffectManager::ChangeCurtain(bool isOpen) {
    const std::string trigger = isOpen ? "start" : "close";
    if (curtainAnimator->CurrentState().IsName(trigger)) return Log::Info("カーテン再生中 1");
    // The animator may not have entered the requested state yet, so the last trigger is compared
    // too. A repeated request then neither plays the sound nor sets the trigger again.
    if (trigger == lastCurtainStateName) return Log::Info("カーテン再生中 2");
    SlotMedia::CallSound("curtain", false);
    lastCurtainStateName = trigger;
    SetAnimationState(*curtainAnimator, trigger, 1);
}

bool FeverAnimationController::CallStartAnimation() {
    if (stateNum != Phase::Idle) return false;
    stateNum = Phase::Entry;
    SetAnimationState(*feverEffectAnimator, "FeverEffectElect", 1);
    IsAnimationWaiting = true;
    Log::Info("CallStartAnimation");
    return true;
}

void FeverAnimationController::EventStartScreenAnimation() {
    IsAnimationWaiting = false;
    stateNum = Phase::Screen;
    SetAnimationState(*feverEffectAnimator, "FeverEffectReelFilter", 1);
    Log::Info("EventStartScreenAnimation");
}

void FeverAnimationController::CallEndScreenAnimation() {
    // Compares by the order in which the phases are declared. Calls in every frame thus send one
    // trigger, until EndAnimation returns to Idle.
    if (stateNum >= Phase::CutIn) return;
    stateNum = Phase::CutIn;
    IsAnimationWaiting = true;
    SetAnimationState(*feverEffectAnimator, "FeverEffectCutIn", 1);
    Log::Info("CallEndScreenAnimation");
}

void FeverAnimationController::EventSymbolChange() {
    stateNum = Phase::SymbolsChanged;
    IsAnimationWaiting = false;
    feverEffect2->SetActive(true);
    Log::Info("EventSymbolChange");
}

void FeverAnimationController::EndAnimation() {
    stateNum = Phase::Idle;
    feverEffect2->SetActive(false);
    Log::Info("EndAnimation");
}
