#pragma once

#include "core/statics.h"

// What is set before a change to the shop. ShopManager derives from it.
struct ShopHandoff {
    static constexpr int kGuestTab = 1, kInsuranceTab = 2, kPackTab = 3;

    // The tab that the shop opens on, and afterwards the last one shown.
    static inline int& _displaytab = Static(kGuestTab);
};

// ShopNotEnoughDialog derives from it.
struct ShopNotEnoughHandoff {
    // The tickets that a visit takes.
    static inline int& NeedChipSwapSlotScene = Static(5);
};
