/*
 * Turns the server's products into cards and handles a tap on them. The generator hides its cards,
 * takes one for each product it can show, works out look, price and affordability, and notes the
 * cards that the tutorial points at. A card keeps its product and whether it can be paid for; a
 * tap then leads either to the purchase dialog or to the one for the currency that is short.
 * InitializeList has to come before the first Initialize, which adds to the lists.
 */
#include "shop/shop_product.h"

#include "foundation/data.h"
#include "foundation/helpers/object_utility.h"
#include "foundation/localization.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "shop/purchase_dialogs.h"
#include "shop/shortage_dialogs.h"

namespace Brightmoor::Shop {
namespace {

// Not all kinds of card have all the images, and not all looks have all the sprites; if either is
// missing, the image stays as it is.
void Show(const Ref<Image>& image, const Sprite* sprite) {
    if (image && sprite) image->sprite = sprite;
}

// Whole days are named as such from two days on: 48 gives 2 days, while 24 and 36 stay in hours.
std::string CoverText(const BigInt& hours) {
    return hours > 24 && hours % 24 == 0 ? Localization::GetText("shop.days", hours / 24)
                                         : Localization::GetText("shop.hours", hours);
}

bool CanAfford(const ShopProductMpo& product) {
    const UserAssetsMpo& assets = *User::AssetsData();
    // What costs nothing can be had even by a player in debt.
    if (product.currency == ShopCurrencyType::Coin) return product.price <= std::max<BigInt>(assets.coin, 0);
    // A product in any other currency counts as out of reach.
    return product.currency == ShopCurrencyType::Diamond && product.price <= assets.diamond();
}

// The local step can lag behind the server's, and a card must never say 0 when the server will charge.
bool IsFreeInTutorial(const Item& item) {
    // The later of the two steps decides, and a track the server does not list counts as -1, so
    // the local step wins. With a local step of 1 and 2 on the server, the pig costs its price
    // again while the tutorial's insurance is still free.
    const std::vector<int> kept = User::AssetsData()->GetTutorialState();
    const auto track = static_cast<size_t>(TutorialType::Shop);
    const int step =
        std::max(TutorialStatusManager::GetTutorialState(TutorialType::Shop), track < kept.size() ? kept[track] : -1);
    if (item.category == ItemCategory::NPC) return step <= 1 && item.id == static_cast<int>(CharacterType::PIG);
    return item.category == ItemCategory::Insuarance && step <= 2 &&
           item.id == ShopProductGenerator::Tutorial_Buy_Insurance;
}

}  // namespace

// The item data must be valid, as value() throws otherwise; the generator passes on just the
// products whose item could be created.
void ShopProduct::Initialize(const Look& look, bool complete, bool purchasable, Shared<ShopProductMpo> mpo) {
    Show(_frameUp, look.frameUp);
    Show(_frameButtom, look.frameButtom);
    Show(_productIcon, look.productIcon);
    Show(_characterIcon, look.characterIcon);
    Show(_paymentTypeIcon, look.paymentTypeIcon);
    _productData = mpo;
    _purphaseable = purchasable;

    const Item item = Item::Create(mpo->item_data).value();
    const bool isGuest = item.category == ItemCategory::NPC, isInsurance = item.category == ItemCategory::Insuarance;
    if (_productNameText) _productNameText->text = look.productName;
    // The name may be missing on other cards, but a guest's card must have one.
    if (isGuest) _productNameText->color = look.productNameColor;
    if (isGuest || isInsurance) _priceText->color = look.productNameColor;
    _priceText->text = mpo->currency == ShopCurrencyType::Coin ? SlotsBasicTool::CoinAbbreviatedNotation(mpo->price)
                                                               : mpo->price.ToString();
    if (_productNum) _productNum->text = "×" + SlotsBasicTool::CoinAbbreviatedNotation(item.GetVolume());
    if (coverText) coverText->text = CoverText(item.volume);

    // Index 0 is for what can be bought, 1 for what cannot. The button just looks different: a tap
    // on it still arrives and opens the dialog about the shortage.
    _buyButtonImage->sprite = purphaseableSprite[purchasable ? 0 : 1];
    _buyText->color = _buyButtonTextColor[purchasable ? 0 : 1];
    // Being sold out is shown for guests alone; for insurance and tickets `complete` has no effect
    // here.
    if (isGuest && complete) {
        _complate->SetActive(true);
        _frameButtom->node->SetActive(false);
        card->interactable = false;
    }
}

void ShopProduct::OpenBuyCheckDialog() {
    if (TutorialStatusManager::IsInTutorial(TutorialType::Shop)) dialogs._tutorial2->Dismiss();
    // _purphaseable dates from the last Initialize, so the cards have to be brought up to date
    // when the player's assets change.
    if (!_purphaseable) return OpenNotEnough();
    dialogs._shopBuyCheckDialog->InitializeDialog(ItemSprite(Item::Create(_productData->item_data)->GetSpriteName()),
                                                  _characterIcon ? _characterIcon->sprite : nullptr,
                                                  _paymentTypeIcon->sprite, _buyButtonImage->sprite, _productData);
}

void ShopProduct::OpenNotEnough() {
    if (_productData->currency == ShopCurrencyType::Diamond) dialogs._diaNotEnoughDialog->Open();
    if (_productData->currency == ShopCurrencyType::Coin) {
        dialogs._shopNotEnoughDialog->InitializeDialog(Item::Create(_productData->item_data)->category);
    }
}

void ShopProductGenerator::InitializeList() {
    _productNPCObjList = _productInsuranceObjList = _productTicketCoinObjList = {};
}

void ShopProductGenerator::Initialize(const RecordList<ShopProductMpo>& shopProducts, bool firstGenerate) {
    products_ = shopProducts;
    // Hiding the cards also marks them as free for NextCard.
    for (const Cards* cards : {&_productNPCObjList, &_productInsuranceObjList, &_productTicketCoinObjList}) {
        ObjectUtility::SetActive(*cards, false);
    }
    // Stays true until a guest turns up that can still be bought, so it is also true when there
    // are no guests at all.
    DisplayableCompleteText = true;

    for (const Shared<ShopProductMpo>& product : products_) {
        // An empty entry, or one whose item cannot be created, gets no card and does not stop the
        // rest.
        const std::optional<Item> item = product ? Item::Create(product->item_data) : std::nullopt;
        const Ref<ShopProduct> card = item ? NextCard(*item, firstGenerate) : nullptr;
        if (!card) continue;
        const bool isGuest = item->category == ItemCategory::NPC;
        const bool complete = product->buy_count >= product->buy_limit, isFree = IsFreeInTutorial(*item);
        if (isGuest && !complete) DisplayableCompleteText = false;
        // The record is shared, so the card and the purchase dialog see the 0 as well. It is set
        // before the card is filled, which writes the price as text.
        if (isFree) product->price = 0;

        card->node->name = Format("Product{0}", product->id);
        card->Initialize(LookOf(*item, product->currency), complete, isFree || CanAfford(*product), product);
        // Has to happen before the next NextCard call, which would otherwise hand out this card
        // again.
        card->node->SetActive(true);

        // The tutorial's guest is the first product of the whole list, if that is a guest; the
        // insurance is found by its id instead.
        if (isGuest && product == products_.front()) {
            Customer_Pig = card->card->node;
            Customer_Pig_Button = Customer_Pig->Get<Drawable>();
        } else if (item->category == ItemCategory::Insuarance && item->id == Tutorial_Buy_Insurance) {
            Insurance_Gold = card->card->node;
            Insurance_Gold_Button = Insurance_Gold->Get<Drawable>();
        }
    }
}

void ShopProductGenerator::SwitchDisplayCompleteText(bool displayable) {
    _completeText->SetActive(displayable && DisplayableCompleteText);
}

// Takes the first hidden card of the item's kind, or copies the original beside it when there is
// none or `makeNew` is set. With three cards and four products, the fourth product gets a copy.
// Copies receive the dialogs here, as a tap needs them. Other kinds of item yield null and are
// skipped.
Ref<ShopProduct> ShopProductGenerator::NextCard(const Item& item, bool makeNew) {
    const auto nextOf = [&](Cards& cards, const Ref<ShopProduct>& original) {
        const auto spare = std::ranges::find_if(cards, [](const auto& card) { return !card->node->IsActiveSelf(); });
        if (!makeNew && spare != cards.end()) return *spare;
        cards.push_back(Instantiate(*original, *original->node->Parent()));
        cards.back()->dialogs = dialogs;
        return cards.back();
    };
    if (item.category == ItemCategory::NPC) return nextOf(_productNPCObjList, _npcObj);
    if (item.category == ItemCategory::Insuarance) return nextOf(_productInsuranceObjList, _insuranceObj);
    if (item.IsCoins() || item.category == ItemCategory::Chips)
        return nextOf(_productTicketCoinObjList, _ticketcoinObj);
    return nullptr;
}

ShopProduct::Look ShopProductGenerator::LookOf(const Item& item, ShopCurrencyType currency) const {
    ShopProduct::Look look;
    if (currency == ShopCurrencyType::Coin) look.paymentTypeIcon = _paymentTypeSprites[0];
    if (currency == ShopCurrencyType::Diamond) look.paymentTypeIcon = _paymentTypeSprites[1];

    if (item.category == ItemCategory::Insuarance) {
        look.frameUp = ItemSprite(Item::GetApriteInsuarance(item));
        // Ids 1 to 4 use the colors at 0 to 3; any other id keeps the default and does not read
        // past the list.
        if (item.id >= 1 && item.id <= 4) look.productNameColor = _rankColors[item.id - 1];
        return look;
    }
    look.productIcon = ItemSprite(item.GetSpriteName());
    if (item.category != ItemCategory::NPC) {
        look.productName = Localization::GetText(item.IsCoins() ? "218" : "217");
        return look;
    }
    look.frameUp = ItemSprite(Item::GetFrameTopName(item));
    look.frameButtom = ItemSprite(Item::GetFrameBottomName(item));
    look.characterIcon = ItemSprite(Format("icon_chara_{0}", item.id));
    look.productName = CharacterName(item.id);
    // A guest without a tier keeps the default color.
    if (const auto tier = item.RankTier()) look.productNameColor = _rankColors[*tier];
    return look;
}

}  // namespace Brightmoor::Shop
