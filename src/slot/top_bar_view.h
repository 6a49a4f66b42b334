#pragma once

#include "kit/kit.h"

// The plum bar across the top of a visit's screens. Its members are placed from the middle of its one row.
View TopBar(const auto&... members) {
    return kit::Picture("bar_top")
        .Named("Header")
        .Dock(Anchor::Top)
        .StretchX()
        .Height(114)
        .Children(kit::Box("Row", members...).Pin(Anchor::Top, 0, -48));
}
