// The piggy bank saves tickets on the server. Buying it breaks it open; the server grants the tickets when it applies
// the receipt, and the counters move only once they have been seen to fly.
#pragma once

#include "core/big_int.h"
#include "engine/ui/controls.h"
#include "rewards/get_item_dialog.h"
#include "services/purchase/purchase_manager.h"

class PiggybankDialog : public Component {
public:
    // Once filled, the dialog is reopened as it is for the rest of the scene.
    void StartInitialize();
    // Throws when the store has no piggy bank, or there are no assets.
    void Initialize();
    void StartPiggybankPurchase();
    void PiggybankPurchaseSuccess(Shared<ProductInfo> productInfo);
    void PiggybankPurchaseFailure();
    Task<> OpenPiggybank();
    Task<> CloseGetDialog();

    Ref<Animator> _piggyAnimator;
    Ref<Dialog> _piggybankDialog;
    Ref<GetItemDialog> _getItemDialog;
    // Plays when its node is shown.
    Ref<Animator> _getChipAnimator;
    Ref<Text> _accumulateChipNum, _priceText;
    Ref<Node> _maxText;
    Ref<Button> _purchaseButton, _dialogCloseButton, _informationButton;
    // The bank has been bought, and is about to break.
    Action AfterOpenPiggyAction;

private:
    Shared<ProductInfo> _piggybankProductInfo;
    BigInt _getChipNum = -1;
    bool _initializecomplete = false;
};

// The tickets fly to the scene's status bar.
Ref<PiggybankDialog> BuildPiggybankDialog(Node& parent, Ref<GetItemDialog> getItemDialog);
