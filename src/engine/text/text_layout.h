// Turns a text into placed glyphs: markup, font fallback, shaping, wrapping in Japanese and English, shrinking.
//
// Markup: <color=#rrggbb[aa]> (or red, or black), <size=N> or <size=N%>, <b> (accepted; the face is bold already),
// <br>, <lt> for "<", and <sprite=name> for a picture as tall as the line. A tag that is unknown or malformed is shown
// as it is written, and so is malformed UTF-8 (as U+FFFD).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/affine.h"

class DrawList;
struct Glyph;
struct Sprite;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// What decides where the glyphs go. Lengths are in the label's own units.
struct TextFormat {
    float size = 28;
    // A text that does not fit its box shrinks, but no further than this. 0: never shrinks.
    float minSize = 0;
    HAlign align = HAlign::Center;
    VAlign verticalAlign = VAlign::Middle;
    // Centred text is wrapped into lines of even length.
    bool wrap = false;
    // Off, every character stands for itself.
    bool markup = true;
    // Distance between baselines, in sizes.
    float lineHeight = 1.3f;

    bool operator==(const TextFormat&) const = default;
};

// What decides how placed glyphs look.
struct TextPaint {
    Color color;
    // When set, the fill runs from `color` at the top of a line to this at its bottom.
    std::optional<Color> bottomColor;
    Color outlineColor{0, 0, 0, 1};
    // How far the outline reaches beyond the fill; up to a fifth of the size.
    float outlineWidth = 0;
    // A copy in the outline's colour this far below the text.
    float shadowDrop = 0;
    // Multiplies everything, coloured runs and pictures too.
    float opacity = 1;
};

// One character of the text without its markup.
struct PlacedCharacter {
    char32_t code = 0;
    // False for white space and line breaks, which have a place and draw nothing.
    bool visible = false;
    // Bottom left, top left, top right, bottom right. Effects may move these before the text is drawn.
    std::array<Vec2, 4> corners;
    // The pen's place on the baseline before this character, and how far it moves on.
    Vec2 pen;
    float advance = 0;

    // What is drawn there: a glyph or a picture.
    const Glyph* glyph = nullptr;
    const Sprite* sprite = nullptr;
    // Set within a <color> tag.
    std::optional<Color> color;
    float size = 0;
};

struct TextLayout {
    std::vector<PlacedCharacter> characters;
    // The room that the lines take.
    Vec2 size;
    // After shrinking.
    float fontSize = 0;
    // The text does not fit its box even at the smallest size. It is drawn all the same.
    bool overflows = false;

    void Draw(DrawList& list, const Affine& toScreen, const TextPaint& paint) const;
};

// Places the text within `box`. A box without width or height sets no limit that way.
TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box);
// The room that the text wants at its full size, wrapped to `width` if the format wraps.
Vec2 MeasureText(std::string_view text, const TextFormat& format, float width);

// Makes a player's own words safe to put into a text with markup: they show exactly as they were typed.
std::string Literal(std::string_view text);
// The text as it reads on screen.
std::string StripMarkup(std::string_view text);
