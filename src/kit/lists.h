// Surfaces and the lists made of them.
#pragma once

#include "engine/ui/scroll_rect.h"
#include "kit/window.h"

namespace kit {

// White, raised. Give it a size.
View Card(const auto&... children) {
    return Picture("card").Named("Card").Children(children...);
}
// Lilac, sunken: the ground of an icon or a note.
View Well(const auto&... children) {
    return Picture("well").Named("Well").Children(children...);
}
// A well with one picture in it. Its Image, for Into, is the picture's.
View IconWell(const std::string& icon, float size = 112);
View Divider(float width = kWindowContentWidth);

// A card as wide as a window's contents, with its members side by side.
View ListRow(float height, const auto&... members) {
    return Row({.spacing = 16, .padding = {14, 10, 16, 14}, .align = Anchor::Left}, members...)
        .template With<Image>(FindSprite("card"))
        .Size(kWindowContentWidth, height);
}

// Lines of text one under the other, taking the room that a row has left.
View Lines(const auto&... lines) {
    return Column({.stretch = true}, lines...).Named("Lines").Flexible().FitHeight();
}

// Scrolls `content`, a column or grid, up and down. Give it a size. Its ScrollRect's `content` is where rows go.
View Scrolling(const View& content);

// A scrolling column of rows, as wide as a window's contents.
View ScrollList(float height, const auto&... rows) {
    return Scrolling(Column({.spacing = 12, .padding = Insets::Axes(0, 4), .align = Anchor::Top}, rows...).FitHeight())
        .Size(kWindowContentWidth, height);
}

// A bar that fills from the left. Its Image, for Into, is the fill: set `fillAmount`.
View Gauge(float width, float height = 30);

}  // namespace kit
