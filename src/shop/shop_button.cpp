#include "shop/shop_button.h"

#include <utility>

#include "foundation/tutorial/tutorial_status_manager.h"

namespace Brightmoor::Shop {

void ShopButton::TypeChangeCheck(int type) {
    if (std::exchange(_activeShopType, type) == type) return;
    if (type >= 1 && std::cmp_less_equal(type, tabs.size())) ShowActive();
    if (TutorialStatusManager::IsInTutorial(TutorialType::Shop)) TapInsuranceInTutorial = true;
    if (ChangeShopTypeEvent) ChangeShopTypeEvent(type);
}

void ShopButton::ShowActive() {
    int type = 0;
    for (const Tab& tab : tabs) {
        const bool isActive = ++type == _activeShopType;
        tab.button->sprite = isActive ? _activeButtonSprite : _notactiveButtonSprite;
        tab.text->color = isActive ? _activeColor : _notactiveColor;
    }
}

}  // namespace Brightmoor::Shop
