/*
 * Times long presses and keeps button visuals in step with their state. Both long-press buttons
 * add up frame time in Update and fire once the interval is reached; a flag then blocks further
 * firing, and the pointer events reset it.
 */
#include "foundation/widgets/buttons.h"

#include "engine/scene/time.h"

void CustomButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    onPointerDown();
    // A listener of onPointerDown may have disabled the button, and OnDisable has then already
    // ended the press; a plain true would leave it counting after the next enable.
    isPressing = IsRunning();
}

void CustomButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    onPointerUp();
    EndPress();
}

// A button that is hidden under the finger never hears of the release.
void CustomButton::OnDisable() {
    Button::OnDisable();
    EndPress();
}

void CustomButton::EndPress() {
    pressingSeconds = 0;
    isEnabledLongPress = true;
    isPressing = false;
}

void CustomButton::Update() {
    if (!isPressing || !isEnabledLongPress) return;
    pressingSeconds += Time::deltaTime;
    if (pressingSeconds < longPressIntervalSeconds) return;
    // Cleared before the signal: if a listener disables the button, EndPress re-arms the flag, and
    // clearing it afterwards would leave the next press without a long press.
    isEnabledLongPress = false;
    onLongPress();
}

void LongPressButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    pressingSeconds = 0;
    isInvoke = false;
}

void LongPressButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    isInvoke = false;
}

void LongPressButton::OnPointerClick(const PointerEvent& event) {
    if (!isInvoke) Button::OnPointerClick(event);
}

void LongPressButton::Update() {
    // While the button is not interactable the count pauses, but keeps the seconds gathered so
    // far.
    if (!IsPressed() || isInvoke || !IsInteractable()) return;
    pressingSeconds += Time::deltaTime;
    if (pressingSeconds < longPressIntervalSeconds) return;
    isInvoke = true;
    onLongPress();
}

void SpriteSwapButton::Awake() {
    if (!button) button = node->Get<Button>();
    // The search starts from the button's node, so the button has to be found first.
    if (!text) text = button->node->GetInChildren<Text>();
}

void SpriteSwapButton::Update() {
    if (normalSprite && disabledSprite) button->image->sprite = button->interactable ? normalSprite : disabledSprite;
    if (text) text->color = button->interactable ? normalTextColor : disabledTextColor;
}

void BoolSpriteImage::OnAttached() {
    image = node->Get<Image>();
    if (image) trueSprite = falseSprite = image->sprite;
}
