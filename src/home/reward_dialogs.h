// The two offers of a reward for a video. The home manager claims them.
#pragma once

#include <cstdint>

#include "core/big_int.h"
#include "engine/ui/text.h"

class HomeManager;

namespace Brightmoor {

class CoinRewardDialog : public Component {
public:
    // Labels the offer's button on the home screen too.
    void Initialize(const BigInt& rewardNum);
    // The player's coins change between an Initialize and the opening.
    void ShowCoinsHeld();

    Ref<HomeManager> _homeManager;
    Ref<Text> _haveCoinText, _rewardValueText;
};

class ChipRewardDialog : public Component {
public:
    void UpdateText(std::int64_t restNum, int maxNum, int getNum);

    Ref<Text> _useNumInfoText, _rewardText;
};

}  // namespace Brightmoor
