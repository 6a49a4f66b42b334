// The root of the "Shop" scene: loads the products, shows one of three tabs, keeps the roulette's and the piggy bank's
// buttons up to date, and plays the shop's tutorial (shop_tutorial.cpp) when that is due.
#pragma once

#include "foundation/handoff/shop_handoff.h"
#include "foundation/layout/alignment_layout_group.h"
#include "shop/purchase_dialogs.h"
#include "shop/shop_button.h"
#include "shop/shop_product.h"

class PiggybankDialog;
class PurchaseShopDialog;
class RouletteDialog;

namespace Brightmoor::Shop {

class ShopManager : public Component, public ShopHandoff {
public:
    static void ChangeDisplayDefaultTab(int tab) { _displaytab = tab; }

    void Start() override { Enter().Forget(); }
    void Update() override;

    void ChangeShopCategory(int categoryNo);
    void ToBackScene();

    void CheckDisplayRouletteUI();
    // 0 offers the free wheel, 1 the paid one, 2 hides the button.
    void SwitchDisplayRouletteUI(int type);
    void CheckDisplayPiggybankUI();
    void SwitchDisplayPiggyButton(bool value) { _piggyButton->SetActive(value); }
    void UpdatePiggyResetTime();

    // After a purchase in the shop, and after one of diamonds.
    void UpdateShopData(const ShopMpo& mpo);
    void StartUpdateShop() { UpdateBuyDiamond().Forget(); }
    Task<> UpdateBuyDiamond();

    // Notes where the controls that the tutorial lifts belong.
    void InitializeTutrialParent();
    Task<> ReadyForTutorial();
    Task<> PlayShopTutorial(int i);
    void CloseTutrialDialog();
    // Whether the controls that the tutorial points at take taps.
    void SwitchRaycastTarget(bool on);

    Ref<ShopProductGenerator> _shopProductGenerator;
    Ref<BuyDialog> _buyDialog;
    Ref<ShopButton> _shopButton;
    Ref<Node> _npcTransform, _insuranceTransform, _ticketcoinTransform;
    Ref<PurchaseShopDialog> _purchaseShopDialog;
    Ref<ShopPurchaseComplete> _shopPurchaseComplete;
    // Either may be absent, and then its button stays hidden.
    Ref<RouletteDialog> _rouletteDialog;
    Ref<PiggybankDialog> _piggybankDialog;
    Ref<Image> _rouletteImage;
    Ref<Node> _piggyButton;
    Ref<Text> _piggyResetTimeText;

    // Blocks taps until the tutorial has begun.
    Ref<Node> transparentFilter;
    Ref<Tutorial1> tutorial_1;
    Ref<Tutorial2> tutorial_2;
    Ref<AlignmentLayoutGroup> _alignmentLayoutGroup_npc, _insuranceAlignmentLayoutGroup;
    Ref<Image> _insuranceTab, _buyButton, _completeBuyButton;

private:
    // One of the tutorial's spotlights. Without a title it is just the arrow.
    struct Pointer {
        std::string title, description;
        Ref<Drawable> target;
        Ref<Node> parent;
        float frameY = 0, arrowY = 100, arrowX = 0;
        bool isArrowUp = false;
    };

    Task<> Enter();
    Task<> Initialize();
    // False when the game quit instead.
    Task<bool> LoadShop();
    void AfterPrize(int wheel);

    // These end the tutorial with Cancelled when the game quits, or a purchase has failed.
    Task<> PlayGuestPhase();
    Task<> PlayInsurancePhase();
    Task<> GuidePurchase();
    Task<> PointAt(Pointer pointer);
    Task<> Say(std::string number, std::string description);
    Task<> CloseSpotlight();

    Shared<ShopMpo> _shopMpo;
    bool _displayPiggy = false;
    Ref<Node> _customer_pig_parent, _insuranceTab_parent, _insurance_silver_parent;
    Ref<Node> _buyButtonParent, _completeBuyButtonParent;
};

}  // namespace Brightmoor::Shop

// Registers the "Shop" scene.
void RegisterShop();
