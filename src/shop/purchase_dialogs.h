// A purchase: BuyDialog asks, and buys under the loading overlay; ShopPurchaseComplete then says what was bought, and
// plays its effect once it has been closed. The tutorial follows both through their flags, and lowers those itself.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "foundation/dialog.h"
#include "items/item.h"

class AchieveButton;

namespace Brightmoor::Shop {

class ShopManager;

class ShopPurchaseComplete : public Component {
public:
    // `dateTime` is when bought insurance ends.
    void InitializeDialog(const Item& item, int increseRevenue, DateTime dateTime);
    void TapCloseDialog();
    Task<> SetPurchaseCompleteEvent();
    void SetNPCIconImage();
    void SetInsuranceIconImage();

    bool IsOpened() const { return _dialog->IsFullyOpened(); }
    bool IsClosed() const { return _dialog->IsClosed(); }

    Ref<Dialog> _dialog;
    Ref<Text> _completeText, _increseText;
    Ref<Image> itemImage, _npcEffectImage, _insuranceEffectImage;
    Ref<Animator> _insurancePurchaseEffect, _goldTicketPurchaseEffect, _npcPurchaseEffect;
    // For the ranks from 1, and for 6, 24, 72 and 168 hours.
    std::vector<const Sprite*> _npcEffectSprites, _insuranceEffectSprites;
    bool PurchaseCompletedInTutorial = false;

private:
    // True when the game quit instead.
    Task<bool> PlayEffect(Ref<Animator> effect);

    ItemCategory _category{};
    BigInt _volume;
    int _increse_revenue = 2;
    DateTime _newInsuranceTime;
};

class BuyDialog : public Component {
public:
    void InitializeDialog(const Sprite* productIcon, const Sprite* characterIcon, const Sprite* paymentIcon,
                          const Sprite* buySprite, Shared<ShopProductMpo> mpo);
    void StartPurphase();
    Task<> CheckPurchase();
    Task<> Purchase();

    bool IsOpened() const { return _dialog->IsFullyOpened(); }
    bool IsClosed() const { return _dialog->IsClosed(); }

    Ref<Dialog> _dialog;
    Ref<Image> _useCurrencyIcon, _npcProductIcon, _characterIcon, _paymentTypeIcon, _buyButtonImage;
    Ref<Text> _useCurrencyNumText, _purchaseText, _valueText, _itemNumText;
    Ref<ShopPurchaseComplete> _shopPurchaseComplete;
    Ref<ShopManager> _shopManager;
    Ref<AchieveButton> _achieveButton;

    // Never lowered.
    bool PurchaseFail = false;
    bool BuyDialogOpen = false, BuyButtonTap = false;

private:
    void Apply(const Shared<ShopMpo>& reply);
    void ReportPurchase() const;

    Shared<ShopProductMpo> _mpo;
    Item item_;
    DateTime newInsuranceTime;
    int _increseNum = 2;
};

}  // namespace Brightmoor::Shop
