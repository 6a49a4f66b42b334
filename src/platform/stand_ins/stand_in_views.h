// What the stand-ins put on screen. Like the real services' screens they lie over the game, speak the device's
// language, and have a look of their own.
#pragma once

#include "engine/scene/node.h"
#include "engine/services/store.h"

namespace StandInViews {

bool IsJapanese();

struct HouseAd {
    int number = 0;  // picks the advertiser
    // 0 for an ad without a reward.
    float rewardSeconds = 0;
    Action earned, clicked, closed;
};

// These remove themselves when they are answered.
Ref<Node> ShowHouseAd(const HouseAd& ad);
void ShowPurchaseSheet(const StoreProduct& product, Action buy, Action cancel);

Ref<Node> ShowBanner(float height, bool atTop, Action clicked);

}  // namespace StandInViews
