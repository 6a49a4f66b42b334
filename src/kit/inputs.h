// The controls that hold a value. Take them with Into and connect to their signals.
#pragma once

#include "engine/ui/input_field.h"
#include "kit/window.h"

namespace kit {

// A Toggle that slides on and off.
View Switch();
// A Toggle with a tick.
View CheckBox();

// One Toggle of a TabBar or of any ToggleGroup, with the text of that key and named after it. `onChosen` runs when
// it is switched on.
View Tab(const std::string& key, Action onChosen = {});
// Shares its width among its tabs. None is on until code says which.
View TabBar(const auto&... tabs) {
    return Row({.spacing = 10}, tabs...).Named("Tabs").template With<ToggleGroup>().Size(kWindowContentWidth, 76);
}

struct FieldOptions {
    // The key of the text that shows while it is empty.
    std::string placeholder;
    int characterLimit = 0;
    bool masked = false;
    int lines = 1;
    std::function<bool(char32_t)> filter;
};

// An InputField.
View Field(const FieldOptions& options = {});

// A Slider.
View SliderBar(float width, float min = 0, float max = 1, bool wholeNumbers = false);
// A Dropdown. Code sets the options' texts.
View Choice(float width, std::vector<std::string> options = {});

}  // namespace kit
