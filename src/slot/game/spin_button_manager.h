#pragma once

#include "engine/ui/input.h"
#include "slot/game/slot_game_manager.h"

// A press spins once. Holding on turns auto-spin on, and the next tap turns it off again.
class SpinButtonManager : public Component, public PressHandler {
public:
    // In real seconds.
    static constexpr float AutoChangeTime = 1;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void Update() override;

    void CancelAutoSpin() { SetAutoSpin(false); }
    void SetButtonUI();

    Ref<SlotGameManager> slotGameManager;
    // Released, pressed, auto-spin.
    std::vector<Ref<Node>> buttonObjects;
    // While set, a tap does nothing, and the first long press closes the dialog.
    bool isTutorialAutoSpinWait = false;
    Ref<Dialog> tutorialAutoSpinObject;

private:
    enum class ButtonState { None, Down };

    void SetAutoSpin(bool isOn);

    ButtonState buttonState = ButtonState::None;
    float downingTime = 0;
    bool isAutoSpin = false;
};
