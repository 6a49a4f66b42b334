// The game's colours, by role, and its lettering.
#pragma once

#include "engine/text/text_layout.h"

namespace kit {

namespace palette {
// The one outline, and text on light ground.
inline constexpr Color kInk = Color::Hex(0x3a1f47);
inline constexpr Color kMuted = Color::Hex(0x70507f);
inline constexpr Color kGain = Color::Hex(0x237a31);
inline constexpr Color kLoss = Color::Hex(0xcf2447);
// Text on dark ground.
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kGold = Color::Hex(0xffc93c);
inline constexpr Color kPaleGold = Color::Hex(0xffefa0);
inline constexpr Color kBrightGain = Color::Hex(0xb6f58a);
inline constexpr Color kBrightLoss = Color::Hex(0xff8f9c);
// Grounds.
inline constexpr Color kCream = Color::Hex(0xfff6e3);
inline constexpr Color kSand = Color::Hex(0xe8d3ae);
inline constexpr Color kPlum = Color::Hex(0x3f1a57);
inline constexpr Color kDim = Color::Hex(0x1a0a24);
}  // namespace palette

// A label that does not fit its box shrinks to `minSize` at most. Derive one style from another:
// `kBody.Left().Sized(24).Colored(palette::kGain)`.
struct TextStyle {
    float size = 28;
    Color color = palette::kInk;
    bool outlined = false;
    // Gold lettering runs down to this.
    std::optional<Color> bottomColor;
    HAlign align = HAlign::Center;
    VAlign verticalAlign = VAlign::Middle;
    bool wrap = false;
    bool markup = true;
    float minSize = 20;

    template <class T>
    constexpr TextStyle With(T TextStyle::* member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }

    // clang-format off
    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Left() const { return With(&TextStyle::align, HAlign::Left); }
    constexpr TextStyle Right() const { return With(&TextStyle::align, HAlign::Right); }
    constexpr TextStyle Top() const { return With(&TextStyle::verticalAlign, VAlign::Top); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }
    // For what a player wrote.
    constexpr TextStyle Verbatim() const { return With(&TextStyle::markup, false); }
    // clang-format on
};

// On cream and white.
inline constexpr TextStyle kHeading{.size = 32};
inline constexpr TextStyle kBody{.size = 28};
inline constexpr TextStyle kCaption{.size = 23, .color = palette::kMuted};
// On plum.
inline constexpr TextStyle kLight{.size = 28, .color = palette::kWhite};
// Outlined, for any ground.
inline constexpr TextStyle kTitle{.size = 40, .color = palette::kWhite, .outlined = true};
inline constexpr TextStyle kOutlined{.size = 30, .color = palette::kWhite, .outlined = true};
inline constexpr TextStyle kJackpot{
    .size = 56, .color = Color::Hex(0xffffe8), .outlined = true, .bottomColor = Color::Hex(0xffbe1f)};

}  // namespace kit
