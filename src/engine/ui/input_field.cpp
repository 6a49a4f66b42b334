/*
 * Edits a line or block of text held as code points, so that the cursor, the limit and erasing
 * count characters and not UTF-8 bytes. A click starts the editing, and keyboard events change the
 * value, the cursor and the input method's unfinished composition. LateUpdate then rebuilds the
 * label from these every frame and places the caret by the label's layout. The cursor stays
 * between 0 and the value's length.
 */
#include "engine/ui/input_field.h"

#include <utility>

#include "core/strings.h"
#include "engine/application.h"
#include "engine/scene/time.h"

std::string InputField::Value() const {
    return EncodeUtf8(value_);
}

// Empties the value and types the new one in, which leaves the cursor at the end. Setting an equal
// value moves the cursor but signals nothing.
void InputField::SetValue(std::string_view value) {
    const std::u32string before = std::exchange(value_, {});
    cursor_ = 0;
    Insert(value);
    if (value_ != before) onValueChanged(Value());
}

void InputField::Insert(std::string_view text) {
    for (const char32_t code : DecodeUtf8(text)) {
        // A line break depends on `multiLine` alone and never reaches the filter; other control
        // characters are dropped. Each character is judged by itself, so with a limit of 5 and
        // "abc" held, pasting "wxyz" adds "wx".
        const bool isAllowed = code == U'\n' ? multiLine : code >= U' ' && code != 0x7F && (!filter || filter(code));
        if (isAllowed && (characterLimit == 0 || std::cmp_less(value_.size(), characterLimit))) {
            value_.insert(cursor_++, 1, code);
        }
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The first tap puts the caret at the end; later ones where they land.
    cursor_ = value_.size();
    // During a composition the label holds more than the value, so its indices would not match the
    // cursor's.
    if (std::exchange(editing_, true) && composition_.empty()) {
        const Vec2 tapped = LocalToScreen(*label->node).Inverse().Point(event.position).XY();
        // The pen lies on the baseline; a third of the font size higher is about the middle of the
        // letters, which is what a tap aims at.
        const auto distance = [&](size_t i) { return (PenAt(i) + Vec2{0, label->format.size / 3} - tapped).Length(); };
        for (size_t i = 0; i < value_.size(); ++i) {
            if (distance(i) < distance(cursor_)) cursor_ = i;
        }
    }
    lastEditTime_ = Time::unscaledTime;
    CurrentPlatform().display.SetTextInput(LocalToScreen(*node).Bounds(node->LocalRect()));
}

void InputField::OnKeyboard(const InputEvent& event) {
    if (!editing_) return;
    const std::u32string before = value_;
    lastEditTime_ = Time::unscaledTime;
    if (event.kind == InputEvent::Kind::Composition) {
        // Replaces the whole composition and leaves the value alone, so no change is signalled
        // until the text is committed.
        composition_ = DecodeUtf8(event.text);
    } else if (event.kind == InputEvent::Kind::Text) {
        composition_.clear();
        Insert(event.text);
    } else if (composition_.empty()) {
        // While it composes, the keys are the input method's.
        Press(event.key);
    }
    if (value_ != before) onValueChanged(Value());
}

void InputField::Press(InputEvent::Key key) {
    using Key = InputEvent::Key;
    switch (key) {
        case Key::Backspace:
            if (cursor_ > 0) value_.erase(--cursor_, 1);
            break;
        // With the cursor at the end this erases nothing.
        case Key::Delete: value_.erase(cursor_, 1); break;
        case Key::Left: cursor_ -= cursor_ > 0 ? 1 : 0; break;
        case Key::Right: cursor_ = std::min(cursor_ + 1, value_.size()); break;
        case Key::Home: cursor_ = 0; break;
        case Key::End: cursor_ = value_.size(); break;
        case Key::Enter: multiLine ? Insert("\n") : EndEditing(); break;
        case Key::Escape: EndEditing(); break;
        case Key::Paste: Insert(CurrentPlatform().display.Clipboard()); break;
        case Key::None: break;
    }
}

void InputField::EndEditing() {
    // Lets only the first call through, so the focus loss that follows an escape does not signal
    // the end twice. An unfinished composition is kept as typed text, and its onValueChanged comes
    // before onEndEdit.
    if (!std::exchange(editing_, false)) return;
    const std::string unfinished = EncodeUtf8(std::exchange(composition_, {}));
    Insert(unfinished);
    if (!unfinished.empty()) onValueChanged(Value());
    CurrentPlatform().display.SetTextInput(std::nullopt);
    onEndEdit(Value());
}

void InputField::LateUpdate() {
    std::u32string shown = value_;
    shown.insert(cursor_, composition_);
    // One dot for each code point, so indices into the label still fit.
    if (masked) shown.assign(shown.size(), U'•');
    label->format.markup = false;
    label->text = EncodeUtf8(shown);
    if (placeholder) placeholder->SetActive(shown.empty());

    // Lit for the first 0.6 of each second since the last key or tap, so it stays lit during
    // steady typing.
    caret->SetActive(editing_ && std::fmod(Time::unscaledTime - lastEditTime_, 1.0) < 0.6);
    label->node->offset = {};
    if (editing_) ShowCaret();
}

Vec2 InputField::PenAt(size_t index) {
    const auto& characters = label->Layout().characters;
    if (index < characters.size()) return characters[index].pen;
    if (characters.empty()) return LayOutText("|", label->format, label->node->LocalRect()).characters.at(0).pen;
    const PlacedCharacter& last = characters.back();
    if (last.code != U'\n') return last.pen + Vec2{last.advance, 0};
    // After a final line break the caret belongs one line lower: 36 units for size 30 and line
    // height 1.2.
    return {label->node->LocalRect().min.x, last.pen.y - label->format.size * label->format.lineHeight};
}

void InputField::ShowCaret() {
    const float size = label->format.size;
    const Vec2 middle = PenAt(cursor_ + composition_.size()) + Vec2{1, size * 0.36f};
    caret->SetLocalPosition(middle);
    const Rect room = label->node->LocalRect();
    // Slides the label only as far as needed. With the right edge at 200 and the caret at 230, the
    // offset is -34.
    label->node->offset = {std::min(room.max.x - 4 - middle.x, 0.f),
                           std::max(room.min.y + size * 0.6f - middle.y, 0.f)};
}
