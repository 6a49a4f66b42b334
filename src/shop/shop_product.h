#pragma once

#include <array>

#include "engine/ui/controls.h"
#include "foundation/tutorial/overlays.h"
#include "items/item.h"

namespace Brightmoor::Shop {

class BuyDialog;
class ShopNotEnoughDialog;

// Where a tap on a card can lead.
struct ShopDialogs {
    Ref<BuyDialog> _shopBuyCheckDialog;
    Ref<Dialog> _diaNotEnoughDialog;
    Ref<ShopNotEnoughDialog> _shopNotEnoughDialog;
    Ref<Tutorial2> _tutorial2;
};

// One product's card. The three kinds of card share this, and each has only some of the parts.
class ShopProduct : public Component {
public:
    // A missing sprite leaves its image as it is.
    struct Look {
        const Sprite *frameUp = nullptr, *frameButtom = nullptr;
        const Sprite *productIcon = nullptr, *characterIcon = nullptr, *paymentTypeIcon = nullptr;
        std::string productName;
        Color productNameColor{0, 0, 0, 0};
    };

    void Initialize(const Look& look, bool complete, bool purchasable, Shared<ShopProductMpo> mpo);
    void OpenBuyCheckDialog();
    void OpenNotEnough();

    Ref<Image> _frameUp, _frameButtom, _productIcon, _characterIcon, _paymentTypeIcon, _buyButtonImage;
    Ref<Text> _productNameText, _priceText, _buyText, _productNum, coverText;
    // The sold-out mark.
    Ref<Node> _complate;
    // The whole card is its button, and what the tutorial lifts.
    Ref<Button> card;
    // Affordable, and not.
    std::array<const Sprite*, 2> purphaseableSprite{};
    std::array<Color, 2> _buyButtonTextColor;
    ShopDialogs dialogs;

private:
    Shared<ShopProductMpo> _productData;
    bool _purphaseable = false;
};

// Makes a card for each product and fills the same cards again after every purchase.
class ShopProductGenerator : public Component {
public:
    // The gold insurance's item id.
    static constexpr int Tutorial_Buy_Insurance = 3;

    void InitializeList();
    void Initialize(const RecordList<ShopProductMpo>& shopProducts, bool firstGenerate);
    // Fills the cards again from the last list, for assets that have changed since.
    void Refresh() { Initialize(products_, false); }
    // It shows only while every guest is sold out.
    void SwitchDisplayCompleteText(bool displayable);

    // The templates, each on its tab.
    Ref<ShopProduct> _npcObj, _insuranceObj, _ticketcoinObj;
    ShopDialogs dialogs;
    Ref<Node> _completeText;
    // Coins, and diamonds.
    std::array<const Sprite*, 2> _paymentTypeSprites{};
    // For the guests' four tiers and the insurance's four grades.
    std::array<Color, 4> _rankColors;
    bool DisplayableCompleteText = true;

    // The tutorial's two cards, and what takes their taps.
    Ref<Node> Customer_Pig, Insurance_Gold;
    Ref<Drawable> Customer_Pig_Button, Insurance_Gold_Button;

private:
    using Cards = std::vector<Ref<ShopProduct>>;

    // The first hidden one of its kind, or a new one; none for what the shop does not show.
    Ref<ShopProduct> NextCard(const Item& item, bool makeNew);
    ShopProduct::Look LookOf(const Item& item, ShopCurrencyType currency) const;

    Cards _productNPCObjList, _productInsuranceObjList, _productTicketCoinObjList;
    RecordList<ShopProductMpo> products_;
};

}  // namespace Brightmoor::Shop
