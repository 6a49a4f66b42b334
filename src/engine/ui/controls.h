// The controls' behaviour; their look is the kit's. A control is reached through any drawable at or below its node
// that takes hits.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

class Selectable : public Component, public PressHandler {
public:
    // Its own switch, and those of the groups above it.
    bool IsInteractable() const;
    // A finger is down on it, and has not left it.
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerExit(const PointerEvent&) override { pressed_ = false; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnDisable() override { pressed_ = false; }

    bool interactable = true;
    // Its face, for code that changes the sprite.
    Ref<Image> image;

private:
    bool pressed_ = false;
};

class Button : public Selectable {
public:
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

    Signal<> onClick;
};

// The toggles at or below a group's node exclude one another, and a tap never switches the chosen one off.
class ToggleGroup : public Component {};

class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn_; }
    // Signals only a change.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    void Awake() override { Show(); }
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

    Signal<bool> onValueChanged;
    // Active exactly while the toggle is on, and off.
    Ref<Node> onMark, offMark;

private:
    void Set(bool isOn, bool notify);
    void Show();

    bool isOn_ = false;
};

// Runs along the node's width.
class Slider : public Selectable, public DragHandler {
public:
    float Value() const { return value_; }
    // Signals only a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;
    Ref<Image> fill;
    Ref<Node> handle;

private:
    float value_ = 0;
};

// Shows the chosen option, and on a tap all of them.
class Dropdown : public Selectable {
public:
    int Value() const { return value_; }
    // Signals only a change.
    void SetValue(int value);

    void LateUpdate() override;
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;
    void Hide();

    std::vector<std::string> options;
    Signal<int> onValueChanged;
    Ref<Text> caption;
    // Active while the options show.
    Ref<Node> list;
    // A template within the list: a button with a label, copied for each option.
    Ref<Button> itemTemplate;

private:
    void Choose(int value);

    int value_ = 0;
    std::vector<Ref<Node>> items_;
};
