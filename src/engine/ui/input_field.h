#pragma once

#include "engine/ui/controls.h"

// Text that the player types. A tap starts the editing; a tap elsewhere, escape, or enter in a single line ends it.
// What is typed is always shown literally.
class InputField : public Selectable, public KeyHandler {
public:
    std::string Value() const;
    // Filtered and cut like typing. Signals only a change.
    void SetValue(std::string_view value);
    bool IsEditing() const { return editing_; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnKeyboard(const InputEvent& event) override;
    void OnFocusLost() override { EndEditing(); }

    // In characters; 0 for none.
    int characterLimit = 0;
    // If set, the characters that may be entered.
    std::function<bool(char32_t)> filter;
    bool masked = false;
    bool multiLine = false;
    Signal<const std::string&> onValueChanged, onEndEdit;

    // Fills a masked parent, in which it slides to keep the caret in view.
    Ref<Text> label;
    // A child of the label.
    Ref<Node> caret;
    // Active while there is no text.
    Ref<Node> placeholder;

private:
    void Insert(std::string_view text);
    void Press(InputEvent::Key key);
    void EndEditing();
    // The point on the baseline before that character of the label.
    Vec2 PenAt(size_t index);
    void ShowCaret();

    std::u32string value_, composition_;
    size_t cursor_ = 0;
    bool editing_ = false;
    double lastEditTime_ = 0;
};
