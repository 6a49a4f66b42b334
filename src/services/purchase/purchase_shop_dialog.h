// The diamond shop. A scene holds one (BuildPurchaseShopDialog); the diamonds themselves arrive with the assets that
// PurchaseManager stores.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "foundation/dialog.h"
#include "services/purchase/purchase_manager.h"

class ProductButton : public Component {
public:
    using PurchaseAction = std::function<void(Shared<ProductInfo>)>;

    void Initialize(Shared<ProductInfo> productInfo, PurchaseAction purchaseAction);
    void TapPurchaseButton();

    Ref<Image> productImage;
    Ref<Text> volumeText, priceText, textPart;

private:
    Shared<ProductInfo> productInfo;
    PurchaseAction purchaseAction;
};

class PurchaseShopDialog : public Component {
public:
    // Starts the store first if need be, and stays closed if that fails.
    void Open() { _Open().Forget(); }
    void Close();
    // Runs once, when the shop has next finished closing.
    void SetCloseCompleteEvent(Action action);

    void PurchaseAction(const Shared<ProductInfo>& productInfo);
    Task<> PurchaseSuccess(Shared<ProductInfo> productInfo);
    void PurchaseFailure();

    void Awake() override { Instance = this; }

    // That of the scene that woke last.
    static inline auto& Instance = Static<Ref<PurchaseShopDialog>>();
    // The picture of the row that was tapped last.
    static inline auto& diamondEffectSprite = Static<const Sprite*>(nullptr);

    // After each purchase, in this order.
    Action PurchaseEndAction, BuyAfterAction;

    Ref<Dialog> dialog, failDialog;
    Ref<ProductButton> bargainProduct, popularProduct, normalProductBase;
    Ref<Animator> diamondPurchasedEffect;
    Ref<Image> diamondEffectImage;

private:
    Task<> _Open();
    void FillRows();

    std::vector<Ref<ProductButton>> normalProductList;
};

Ref<PurchaseShopDialog> BuildPurchaseShopDialog(Node& parent);
