/*
 * Remembers the chosen tab, paints the three buttons to match and passes the change on through
 * ChangeShopTypeEvent.
 */
#include "shop/shop_button.h"

#include <utility>

#include "foundation/tutorial/tutorial_status_manager.h"

namespace Brightmoor::Shop {

void ShopButton::TypeChangeCheck(int type) {
    // The new type is stored and compared with the old one in a single step, so a second tap on
    // the same tab ends here.
    if (std::exchange(_activeShopType, type) == type) return;
    // A number outside the three tabs leaves the buttons as they were, but it is still stored and
    // reported.
    if (type >= ShopHandoff::kGuestTab && type <= ShopHandoff::kPackTab) ShowActive();
    if (TutorialStatusManager::IsInTutorial(TutorialType::Shop)) TapInsuranceInTutorial = true;
    if (ChangeShopTypeEvent) ChangeShopTypeEvent(type);
}

void ShopButton::ShowActive() {
    const auto show = [this](int type, Image& button, Text& text) {
        button.sprite = type == _activeShopType ? _activeButtonSprite : _notactiveButtonSprite;
        text.color = type == _activeShopType ? _activeColor : _notactiveColor;
    };
    show(ShopHandoff::kGuestTab, *_npcButton, *_npcButtonText);
    show(ShopHandoff::kInsuranceTab, *_insuranceButton, *_insuranceButtonText);
    show(ShopHandoff::kPackTab, *_cointicketButton, *_cointicketText);
}

}  // namespace Brightmoor::Shop
