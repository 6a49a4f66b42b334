// Reads the tags that text_layout.h lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

struct CharacterStyle {
    std::optional<Color> color;
    // As a multiple of the label's size.
    float scale = 1;
    // Set when the character stands for a picture.
    std::string sprite;
};

struct StyledText {
    std::u32string codes;
    // One for each code.
    std::vector<CharacterStyle> styles;
};

// `size` is the label's, which <size=N> is measured against.
StyledText ReadMarkup(std::string_view text, float size);
StyledText ReadPlain(std::string_view text);
