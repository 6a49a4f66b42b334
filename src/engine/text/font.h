// The game's lettering: M PLUS 2 ExtraBold, and Noto Sans CJK for the signs and rare kanji that it lacks. Lengths are
// in ems. A glyph is drawn from a field of distances to its outline, so that one picture of it serves every size and
// every outline width. Main thread only; what is loaded lives as long as the process.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

struct GlyphPage;

struct Glyph {
    int face = 0;
    unsigned index = 0;
    // Around the ink, from the pen.
    Rect box;
};

struct ShapedCharacter {
    // Null for a character that the shaper merged into the one before.
    const Glyph* glyph = nullptr;
    Vec2 offset;
    float advance = 0;
};

// One entry for each character. Throws when the fonts are missing.
std::vector<ShapedCharacter> Shape(std::u32string_view text);
// Throws when a font is missing. A font's tables are read only once text needs them: the fallback's are a megabyte,
// and most screens never need it.
void CheckFonts();

struct GlyphField {
    static constexpr float kPixelsPerEm = 64;
    // How far from the outline the field reaches. A stored 0.5 is on the outline, 0 this far outside, 1 inside.
    static constexpr float kReach = 0.25f;

    const GlyphPage* page = nullptr;
    // Texture coordinates of the corners of the glyph's box.
    Rect uv;
};

// Computed when it is first asked for, so that a game that is never drawn pays nothing.
const GlyphField& FieldOf(const Glyph& glyph);
