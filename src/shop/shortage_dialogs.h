// What a player who is short of coins is offered: the shop's packs, or another casino's slots if the tickets suffice.
#pragma once

#include "engine/ui/controls.h"
#include "foundation/dialog.h"
#include "foundation/handoff/shop_handoff.h"
#include "items/item.h"

namespace Brightmoor::Shop {

class ShopButton;

// Within the shop.
class ShopNotEnoughDialog : public Component, public ShopNotEnoughHandoff {
public:
    void InitializeDialog(ItemCategory itemCategory);
    void SwitchShopNotEnoughtItemTab();
    void MoveToSlot();

    Ref<Dialog> _dialog;
    Ref<Text> _notenoughItemText;
    Ref<Button> _toSlotButton;
    Ref<ShopButton> _shopButton;
};

Ref<ShopNotEnoughDialog> BuildShopNotEnoughDialog(Node& parent);
// The window for a player who is short of diamonds; `toDiamondShop` runs as it closes.
Ref<Dialog> BuildDiamondShortage(Node& parent, Action toDiamondShop);

}  // namespace Brightmoor::Shop

// At home and in casino select.
class CoinNotEnoughDialog : public Component {
public:
    void Initialize();
    void SwicthToSlotButton();
    void ToSlot();
    void ToShop();

    // Set by casino select, so that the shop's back button returns there.
    bool IsFromCasino = false;
    Ref<Dialog> _dialog;
    Ref<Button> _toSlotButton;
};

Ref<CoinNotEnoughDialog> BuildCoinNotEnoughDialog(Node& parent);
