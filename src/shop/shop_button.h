#pragma once

#include <array>

#include "engine/ui/controls.h"

namespace Brightmoor::Shop {

// The row of the three tabs, numbered as in ShopHandoff.
class ShopButton : public Component {
public:
    struct Tab {
        Ref<Image> button;
        Ref<Text> text;
    };

    // Choosing the tab that is chosen already does nothing.
    void TypeChangeCheck(int type);
    void Awake() override { ShowActive(); }

    std::array<Tab, 3> tabs;
    const Sprite *_activeButtonSprite = nullptr, *_notactiveButtonSprite = nullptr;
    Color _activeColor, _notactiveColor;
    std::function<void(int type)> ChangeShopTypeEvent;
    // The tab was changed during the shop's tutorial.
    bool TapInsuranceInTutorial = false;

private:
    void ShowActive();

    int _activeShopType = 1;
};

}  // namespace Brightmoor::Shop
