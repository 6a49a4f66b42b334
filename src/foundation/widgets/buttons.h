// Buttons with a long press, which counts scaled time, and the looks of a button's states.
#pragma once

#include "engine/ui/controls.h"

// Tells of press, release and one long press a press, whether it is interactable or not. It still clicks afterwards.
class CustomButton : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;
    void Update() override;

    Signal<> onPointerDown, onPointerUp, onLongPress;
    float longPressIntervalSeconds = 1;

private:
    void EndPress();

    float pressingSeconds = 0;
    bool isEnabledLongPress = true;
    bool isPressing = false;
};

// Its long press takes the place of the click.
class LongPressButton : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;

    Signal<> onLongPress;
    float longPressIntervalSeconds = 1;

private:
    float pressingSeconds = 0;
    // The long press has fired during this press.
    bool isInvoke = false;
};

// Shows whether a button is interactable.
class SpriteSwapButton : public Component {
public:
    void Awake() override;
    void Update() override;

    // Unless set, the button on this node and the first label at or below it.
    Ref<Button> button;
    Ref<Text> text;
    const Sprite* normalSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
    Color normalTextColor, disabledTextColor;
};

class BoolSpriteImage : public Component {
public:
    // Takes the image on this node, and its sprite for both.
    void OnAttached() override;
    void Set(bool value) { image->sprite = value ? trueSprite : falseSprite; }

    Ref<Image> image;
    const Sprite* trueSprite = nullptr;
    const Sprite* falseSprite = nullptr;
};

// On a child of a button, it widens the area that takes the button's taps.
class ButtonExpansion : public HitArea {};
