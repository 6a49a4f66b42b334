#pragma once

#include "core/statics.h"

// What the windows tell the casino floor. CasinoManager derives from it.
struct CasinoHandoff {
    // Cleared when any window has opened, and set when any has closed.
    static inline bool& IsSlotTapActive = Static(true);
};
