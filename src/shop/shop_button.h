#pragma once

#include "engine/ui/controls.h"
#include "foundation/handoff/shop_handoff.h"

namespace Brightmoor::Shop {

// The row of the three tabs, numbered as in ShopHandoff.
class ShopButton : public Component {
public:
    // Choosing the tab that is chosen already does nothing.
    void TypeChangeCheck(int type);
    void Awake() override { ShowActive(); }

    Ref<Image> _npcButton, _insuranceButton, _cointicketButton;
    Ref<Text> _npcButtonText, _insuranceButtonText, _cointicketText;
    const Sprite *_activeButtonSprite = nullptr, *_notactiveButtonSprite = nullptr;
    Color _activeColor, _notactiveColor;
    std::function<void(int type)> ChangeShopTypeEvent;
    // The tab was changed during the shop's tutorial.
    bool TapInsuranceInTutorial = false;

private:
    void ShowActive();

    int _activeShopType = ShopHandoff::kGuestTab;
};

}  // namespace Brightmoor::Shop
