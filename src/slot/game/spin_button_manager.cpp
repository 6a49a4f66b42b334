/*
 * Turns a press into one spin and a hold of AutoChangeTime into auto-spin, with Update measuring
 * the time between the two pointer events.
 */
#include "slot/game/spin_button_manager.h"

#include <utility>

#include "engine/scene/time.h"

void SpinButtonManager::OnPointerDown(const PointerEvent&) {
    downingTime = 0;
    buttonState = ButtonState::Down;
    SetButtonUI();
    SlotGameManager::CallSound("button_slots", false);
    if (!isTutorialAutoSpinWait) slotGameManager->SpinButton();
}

void SpinButtonManager::OnPointerUp(const PointerEvent&) {
    // Once a hold has started auto-spin the state is None again, so letting go does not cancel it.
    if (buttonState == ButtonState::Down) CancelAutoSpin();
}

void SpinButtonManager::Update() {
    if (buttonState != ButtonState::Down) return;
    downingTime += Time::unscaledDeltaTime;
    if (downingTime < AutoChangeTime) return;
    if (std::exchange(isTutorialAutoSpinWait, false)) tutorialAutoSpinObject->Close();
    SetAutoSpin(true);
    slotGameManager->SpinButton();
}

void SpinButtonManager::SetAutoSpin(bool isOn) {
    buttonState = ButtonState::None;
    isAutoSpin = isOn;
    SetButtonUI();
    slotGameManager->SetAutoSpin(isOn);
}

void SpinButtonManager::SetButtonUI() {
    // Auto-spin goes first, so a press during it keeps face 2.
    const size_t shown = isAutoSpin ? 2 : static_cast<size_t>(buttonState);
    for (size_t i = 0; i < buttonObjects.size(); ++i) buttonObjects[i]->SetActive(i == shown);
}
