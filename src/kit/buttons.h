// Every button dips under the finger, sounds, and is at least 88 units to the touch however small it looks. What it
// does is given last, either as a callback or as an object, its operation and that operation's arguments:
//
//     kit::Button("ok", kit::Style::Primary, self, &PresentDialog::Receive)
//     kit::Tappable(kit::Picture("shop_card"), self, &ShopManager::Choose, 3)
#pragma once

#include "engine/ui/controls.h"
#include "foundation/sound_manager.h"
#include "kit/labels.h"

namespace kit {

// All turn grey while they cannot be used.
enum class Style {
    // Green: yes, buy, go on.
    Primary,
    // Gold: any other choice.
    Plain,
    // Violet: no, later, back.
    Quiet,
    // Red: what cannot be undone.
    Danger,
    // Teal, with a play mark: after a video.
    Video,
};

inline constexpr Vec2 kButtonSize{264, 88};

inline Action ToAction(Action action = {}) {
    return action;
}
template <class Target, class Method, class... Bound>
Action ToAction(Target&& target, Method method, Bound... bound) {
    return Bind(target, method, bound...);
}

// Gives a control its dip and its touch area.
void MakeTactile(Selectable& control);

// A step that makes its node a control of type T, with sound, dip and touch area.
template <std::derived_from<Selectable> T>
View::Step AsControl(std::string sound = "button_pos") {
    return [sound = std::move(sound)](Node& node) {
        const auto tap = node.Add<TapSound>(sound);
        tap->selectable = node.Add<T>();
        MakeTactile(*tap->selectable);
    };
}

// The pieces of a button, for one that needs another control or sound.
View Faced(Style style, const View& content);
View WithClick(View face, Action action, std::string sound = "button_pos");
View Captioned(const std::string& key, Style style);

// Makes any view a button.
View Tappable(const View& face, auto&&... action) {
    return WithClick(face, ToAction(action...));
}

// A button that shows whatever it is given, such as an Amount or an Icon.
View Button(const View& content, Style style, auto&&... action) {
    return WithClick(Faced(style, content), ToAction(action...), style == Style::Quiet ? "button_neg" : "button_pos");
}

// A button with the text of that key, and named after it.
View Button(const std::string& key, Style style, auto&&... action) {
    return Button(Captioned(key, style), style, action...).Named(key);
}

View CloseButton(auto&&... action) {
    return WithClick(Picture("button_close").Named("Close"), ToAction(action...), "button_neg");
}

View BackButton(auto&&... action) {
    return WithClick(Picture("button_back").Named("Back"), ToAction(action...), "button_neg");
}

// Buttons side by side, at the foot of a window.
View Buttons(const auto&... buttons) {
    return Row({.spacing = 24}, buttons...).Named("Buttons").Fit();
}

}  // namespace kit
