// What the two dialogs that trade diamonds for tickets have in common. Code sets the numbers.
#pragma once

#include "kit/kit.h"

// Both texts come to exist when the view is built, and are written to these references then, so
// pass fields that live on and not locals.
inline View TicketOffer(Ref<Text>& price, Ref<Text>& volume) {
    using namespace kit;
    // The amount receives the text of its own side, so a caller can set price and volume apart.
    const auto side = [](const std::string& name, const std::string& picture, float size, Ref<Text>& amount) {
        return Well(Icon(picture, size).At(0, 26), Value(kHeading.Sized(40)).Width(200).At(0, -62).Into(amount))
            .Named(name)
            .Size(224, 200);
    };
    return Row({.spacing = 24}, side("Price", "icon_diamond", 96, price), Picture("slot_arrow"),
               side("Volume", "slot_tickets", 176, volume))
        .Fit();
}

inline View Holding(const std::string& key, const std::string& icon, Ref<Text>& amount) {
    using namespace kit;
    return Row({.spacing = 16}, Label(key, kCaption.Sized(26)), Amount(icon, kHeading).Named("Held").Into(amount))
        .Fit();
}
