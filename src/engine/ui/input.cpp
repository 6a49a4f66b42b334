/*
 * Turns a frame's input events into calls on the handler components of scene nodes. Dispatch takes
 * the events in order, and Press, Move, Release and Type act on one shared State. Press picks the
 * nodes for the press, the drag and the typing, Move may hand the press over to the drag, and
 * Release empties both, while the focus stays for later keys. A handler is found by walking up
 * from the node that was hit.
 */
#include "engine/ui/input.h"

#include <utility>

#include "core/statics.h"
#include "engine/render/stage.h"
#include "engine/ui/canvas.h"

namespace Input {
namespace {

// In units of the reference screen.
constexpr float kDragThreshold = 14;

struct State {
    PointerEvent pointer;
    bool pressedThisFrame = false;
    // Whether the pointer was over `pressed` at the last check, so that OnPointerExit is sent once
    // on leaving and not on each move outside.
    bool isOverPressed = false;
    Ref<Node> pressed, dragged, focused;
    std::string heldLetters;
};

State& state = Static<State>();

template <class Handler>
bool Handles(const std::shared_ptr<Component>& component) {
    // The handler classes do not derive from Component, so only a dynamic_cast across the object
    // can find them.
    return component->IsRunning() && dynamic_cast<Handler*>(component.get());
}

template <class Handler>
Ref<Node> Nearest(Ref<Node> node) {
    while (node && std::ranges::none_of(node->Components(), Handles<Handler>)) node = node->Parent();
    return node;
}

template <class Handler, class... Parameters, class... Arguments>
void Send(const Ref<Node>& node, void (Handler::*hook)(Parameters...), const Arguments&... arguments) {
    if (!node) return;
    // The loop runs over a copy, since a hook may add or remove components; the copied pointers
    // also keep them alive. Each is tested just before its call, so one that an earlier hook has
    // stopped is skipped.
    for (const auto& component : std::vector(node->Components())) {
        if (!Handles<Handler>(component)) continue;
        RunContained([&] { (dynamic_cast<Handler&>(*component).*hook)(arguments...); });
    }
}

// Hit-tests afresh, so a node that something else now covers does not count, while a hit on a
// child without a press handler of its own does.
bool IsOver(const Ref<Node>& control, Vec2 point) {
    return control && PressTarget(Stage::HitTest(point)) == control;
}

void Press(Vec2 position) {
    // Ends a press that is still open, so that its nodes get their OnPointerUp and OnEndDrag
    // before the state is overwritten.
    CancelPress();
    const Ref<Node> hit = Stage::HitTest(position);
    state.pointer = {position, position, false, true};
    state.pressedThisFrame = state.isOverPressed = true;
    state.pressed = PressTarget(hit);
    state.dragged = Nearest<DragHandler>(hit);
    // The focus has already moved when the old node hears of its loss. A press on nothing leaves
    // no focus.
    if (state.focused != state.pressed) Send(std::exchange(state.focused, state.pressed), &KeyHandler::OnFocusLost);
    Send(state.pressed, &PressHandler::OnPointerDown, state.pointer);
}

void Move(Vec2 position) {
    PointerEvent& pointer = state.pointer;
    pointer.position = position;
    // With a canvas scale of 2 the pointer must go more than 28 pixels from where it was pressed.
    const bool isFar = (position - pointer.pressPosition).Length() > kDragThreshold * Canvas::Scale();
    if (state.dragged && !pointer.dragging && isFar) {
        // For a button inside a scrolling list, the button gets OnPointerUp and is forgotten, so
        // Release has nothing left to click. A node that handles both keeps its press and can
        // still be clicked.
        if (state.pressed != state.dragged) {
            pointer.eligibleForClick = false;
            Send(std::exchange(state.pressed, nullptr), &PressHandler::OnPointerUp, pointer);
        }
        pointer.dragging = true;
        Send(state.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    if (pointer.dragging) Send(state.dragged, &DragHandler::OnDrag, pointer);

    const bool isOver = IsOver(state.pressed, position);
    if (std::exchange(state.isOverPressed, isOver) && !isOver)
        Send(state.pressed, &PressHandler::OnPointerExit, pointer);
}

void Release(bool isClick) {
    PointerEvent& pointer = state.pointer;
    // Both are taken out of the state before any hook runs, so a hook that calls CancelPress
    // causes no second OnPointerUp.
    const Ref<Node> pressed = std::exchange(state.pressed, nullptr), dragged = std::exchange(state.dragged, nullptr);
    pointer.eligibleForClick = isClick;
    Send(pressed, &PressHandler::OnPointerUp, pointer);
    if (isClick) Send(pressed, &PressHandler::OnPointerClick, pointer);
    if (pointer.dragging) Send(dragged, &DragHandler::OnEndDrag, pointer);
    pointer.dragging = false;
}

void Type(const InputEvent& event) {
    // Held here because OnKeyboard may change the focus or drop the node.
    const Ref<Node> focused = state.focused;
    Send(focused, &KeyHandler::OnKeyboard, event);
    if (event.key == InputEvent::Key::Enter && focused &&
        IsOver(focused, LocalToScreen(*focused).Point(focused->LocalRect().Center()).XY())) {
        Send(focused, &PressHandler::OnSubmit);
    }
}

}  // namespace

bool WasPressedThisFrame() {
    return state.pressedThisFrame;
}
Vec2 PointerPosition() {
    return state.pointer.position;
}
bool IsLetterHeld(char letter) {
    return state.heldLetters.find(letter) != std::string::npos;
}
Ref<Node> PressTarget(Ref<Node> hit) {
    return Nearest<PressHandler>(std::move(hit));
}
void CancelPress() {
    Release(false);
}

void Dispatch(const std::vector<InputEvent>& events) {
    using Kind = InputEvent::Kind;
    // True only until the next Dispatch, so this has to run once a frame, even without events.
    state.pressedThisFrame = false;
    for (const InputEvent& event : events) {
        switch (event.kind) {
            case Kind::PointerDown: Press(event.position); break;
            case Kind::PointerMove: Move(event.position); break;
            case Kind::PointerUp:
                state.pointer.position = event.position;
                Release(IsOver(state.pressed, event.position));
                break;
            case Kind::Wheel:
                Send(Nearest<WheelHandler>(Stage::HitTest(event.position)), &WheelHandler::OnWheel, event.wheel);
                break;
            case Kind::Text:
            case Kind::Composition:
            case Kind::Key: Type(event); break;
            case Kind::LetterDown: state.heldLetters += event.letter; break;
            // Removes each copy of the letter, so repeated LetterDown events still end with one
            // LetterUp.
            case Kind::LetterUp: std::erase(state.heldLetters, event.letter); break;
        }
    }
}

}  // namespace Input
