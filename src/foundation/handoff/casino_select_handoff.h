#pragma once

#include "core/statics.h"

// The ways back between the shop and casino select. CasinoSelectManager derives from it.
struct CasinoSelectHandoff {
    // Casino select was entered from the shop, and its back button returns there.
    static inline bool& ToShop = Static(false);
    // The shop was entered from casino select, and its back button returns there.
    static inline bool& FromCasinoSelect = Static(false);
};
