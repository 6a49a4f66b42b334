/*
 * Turns pointer events and submits into changes of value and signals. Handlers ask IsInteractable
 * before they change a value, while the setters work from code even on a disabled control. A
 * setter stores the new value before it signals, so a listener reads the new state. Toggles update
 * their marks at once; sliders and dropdowns show their value in LateUpdate.
 */
#include "engine/ui/controls.h"

#include <utility>

#include "engine/ui/canvas.h"

bool Selectable::IsInteractable() const {
    // Starts at the control's own node, so a group on that node counts too.
    for (Ref<Node> each = node; each; each = each->Parent()) {
        if (const auto group = each->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return interactable;
}

void Button::OnSubmit() {
    if (IsInteractable()) onClick();
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!isOn_ || node->GetInParent<ToggleGroup>());
}

void Toggle::Set(bool isOn, bool notify) {
    if (std::exchange(isOn_, isOn) == isOn) return;
    Show();
    if (const auto group = node->GetInParent<ToggleGroup>(); group && isOn) {
        // The others go off, and signal if asked to, before this one signals. Being switched off,
        // they do not go through the group again.
        for (const Ref<Toggle>& other : group->node->GetAllInChildren<Toggle>()) {
            if (other.Get() != this) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged(isOn);
}

void Toggle::Show() {
    if (onMark) onMark->SetActive(isOn_);
    if (offMark) offMark->SetActive(!isOn_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag past the end of the track does not signal
    // again.
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounding comes first, so a bound that is not whole can still be the result. Should the
    // bounds cross, maxValue wins.
    value_ = std::min(std::max(wholeNumbers ? std::round(value) : value, minValue), maxValue);
}

void Slider::LateUpdate() {
    const float fraction = maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    if (fill) fill->fillAmount = fraction;
    if (handle) handle->SetAnchor({fraction, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = LocalToScreen(*node).Bounds(node->LocalRect());
    if (!IsInteractable() || track.IsEmpty()) return;
    // On a track from 100 to 300, a finger at 150 gives a quarter of the range.
    SetValue(Lerp(minValue, maxValue, (event.position.x - track.min.x) / track.Width()));
}

void Dropdown::SetValue(int value) {
    // Without options the value is 0, and LateUpdate shows an empty caption.
    value = std::clamp(value, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    if (std::exchange(value_, value) != value) onValueChanged(value);
}

void Dropdown::LateUpdate() {
    caption->text = std::cmp_less(value_, options.size()) ? options[value_] : "";
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // A tap while the list is open must not add a second set of items.
    if (!IsInteractable() || list->IsActiveSelf()) return;
    for (int i = 0; std::cmp_less(i, options.size()); ++i) {
        const Ref<Button> item = Instantiate(*itemTemplate, *itemTemplate->node->Parent());
        item->node->name = "Option" + std::to_string(i);
        item->node->GetInChildren<Text>()->text = options[i];
        item->onClick.Connect(this, &Dropdown::Choose, i);
        item->node->SetActive(true);
        items_.push_back(item->node);
    }
    list->SetActive(true);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Hide() {
    for (const Ref<Node>& item : std::exchange(items_, {})) item->Destroy();
    list->SetActive(false);
}

void Dropdown::Choose(int value) {
    // Closes first, so that listeners find the list hidden.
    Hide();
    SetValue(value);
}
