// One pointer and the keyboard. A press goes to the nearest node, from the one that was hit upward, that has a running
// PressHandler, and to all such handlers on it in the order in which they were added; drags and the wheel find their
// handlers in the same way. A drag that another node takes ends the press without a click.
#pragma once

#include "engine/device/platform.h"
#include "engine/scene/node.h"

struct PointerEvent {
    // Screen pixels.
    Vec2 position, pressPosition;
    bool dragging = false;
    // Letting go now would be a click.
    bool eligibleForClick = false;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // The pointer, still down, has left the node.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the pointer was let go over the node.
    virtual void OnPointerClick(const PointerEvent&) {}
    // The enter key, while the node that was pressed last can still be reached.
    virtual void OnSubmit() {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

// Gets typing while its node is the one that was pressed last.
class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    virtual void OnKeyboard(const InputEvent& event) = 0;
    virtual void OnFocusLost() {}
};

namespace Input {

bool WasPressedThisFrame();
Vec2 PointerPosition();
// For developers' shortcuts; typing goes through KeyHandler.
bool IsLetterHeld(char letter);

// The node that would get a press on `hit`, if any.
Ref<Node> PressTarget(Ref<Node> hit);

// For the application.
void Dispatch(const std::vector<InputEvent>& events);
void CancelPress();

}  // namespace Input
