// Sells chips for diamonds during a game. The server hears of it only with the result, so until then the dialog keeps
// a count of its own: the player's diamonds as last received, less every purchase of this game.
#pragma once

#include "slot/game/slot_game_manager.h"

class PurchaseShopDialog;

class SlotBuyChipDialog : public Component {
public:
    // Opens it. `endAction`, if there is one, runs after the next purchase.
    void Initialize(Action endAction);
    void BuyButton();
    void Close() { dialog->Close(); }
    // The diamond shop has sold something.
    void PurchaseEnd();

    int ChipPrice = 10;
    int ChipVolume = 10;
    Action endAction;

    Ref<Dialog> dialog;
    Ref<SlotGameManager> slotGameManager;
    Ref<PurchaseShopDialog> purchaseShopDialog;
    Ref<Text> diamondNumText, chipPriceText, chipVolumeText;

private:
    // False when the player's assets are not known.
    bool CountDiamonds();

    // Nothing until the first opening.
    std::optional<int> CurrentDiamondNumTemp;
    int chipBuyCount = 0;
};
