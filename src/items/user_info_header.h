#pragma once

#include "core/statics.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"

// The status bar of the home and shop scenes. It follows the player's assets by itself, and it is what recovers
// tickets by the clock. The counters write their own digits; the bar only colours them.
class UserInfoHeader : public Component {
public:
    static constexpr float kHeight = 130;
    // Cleared while the roulette spins, so that the bar does not give its prize away.
    static inline bool& AllowInsuaranceChange = Static(true);

    void Update() override;

    Ref<Text> textLevel, ticketTextNum, coinTextNum, ticketTextTime, textLimitNum, textRevenue, textInsurance;
    Ref<Animator> noInsurance;
    Color minusCoinColor, overTicketColor, normalColor;

    // Where things fly to. Each icon jumps in its animator's state "GetCoin".
    Ref<Animator> coinIcon, ticketIcon;
    Ref<Node> insuranceIcon;

private:
    void ShowInsurance(int secondsLeft);
};

// Along the top of its parent. With `buyDiamonds` the diamond counter has a plus on it, and a tap does that.
Ref<UserInfoHeader> BuildUserInfoHeader(Node& parent, Action buyDiamonds = {});
