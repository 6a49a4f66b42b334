/*
 * Takes a shop item from the question "buy this?" to the effect that follows the purchase.
 * BuyDialog shows the item and its price, sends the request and applies the reply, then hands the
 * item to ShopPurchaseComplete for the thanks. SetPurchaseCompleteEvent waits for that second
 * dialog to close and plays the effect for the item's category. A new insurance end travels along
 * this path by itself and reaches the user's data only when its effect is over.
 */
#include "shop/purchase_dialogs.h"

#include <stdexcept>

#include "core/scope_guard.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/helpers/animation_helpers.h"
#include "foundation/localization.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/sound_manager.h"
#include "foundation/task_custom.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "rewards/achieve_button.h"
#include "server/client/controllers.h"
#include "server/client/loading.h"
#include "services/analytics/analytics.h"
#include "shop/shop_manager.h"

namespace Brightmoor::Shop {
namespace {

using Property = FirebaseEventManager::PropertyName;
using Event = FirebaseEventManager::EventName;

bool IsInShopTutorial() {
    return TutorialStatusManager::IsInTutorial(TutorialType::Shop);
}

// The ranks' texts have consecutive keys.
std::string RankText(const Item& guest, int firstKey) {
    if (!guest.RankTier()) return "";
    // Ranks count from 1, so the first rank uses firstKey itself: rank 3 with a first key of 177
    // reads text "179".
    return Localization::GetText(ToText(firstKey + guest.volume.ClampToInt() - 1), Localization::GetText("193"));
}

std::string Question(const Item& item) {
    if (item.category == ItemCategory::NPC) return RankText(item, 177);
    // Other items get an empty question.
    const bool isSold =
        item.IsCoins() || item.category == ItemCategory::Chips || item.category == ItemCategory::Insuarance;
    return isSold ? Localization::GetText("161", item.GetItemName()) : "";
}

std::string Thanks(const Item& item) {
    switch (item.category) {
        case ItemCategory::Diamond: return Localization::GetText("154");
        case ItemCategory::Coin:
        case ItemCategory::RevenuedCoin: return Localization::GetText("155");
        case ItemCategory::Chips: return Localization::GetText("156");
        case ItemCategory::Insuarance: return Localization::GetText("159");
        case ItemCategory::NPC: return RankText(item, 185);
        default: return "";
    }
}

// The funnel's marks for the tutorial's two purchases.
void MarkTutorial(const Item& item, int forGuest, int forInsurance) {
    // Guests and insurance each have a mark for the opened dialog and one for the finished
    // purchase: 2 and 3 for a guest, 4 and 5 for insurance. Other items leave the property as it
    // is.
    if (item.category == ItemCategory::NPC) {
        FirebaseEventManager::UpdateFirebaseStateProperty(Property::shop_tutorial, forGuest);
    } else if (item.category == ItemCategory::Insuarance) {
        FirebaseEventManager::UpdateFirebaseStateProperty(Property::shop_tutorial, forInsurance);
    }
}

}  // namespace

void BuyDialog::InitializeDialog(const Sprite* productIcon, const Sprite* characterIcon, const Sprite* paymentIcon,
                                 const Sprite* buySprite, Shared<ShopProductMpo> mpo) {
    if (IsInShopTutorial()) BuyDialogOpen = true;
    _mpo = mpo;
    item_ = Item::Create(mpo->item_data).value();
    MarkTutorial(item_, 2, 4);

    _npcProductIcon->sprite = productIcon;
    _characterIcon->sprite = characterIcon;
    _characterIcon->node->SetActive(characterIcon != nullptr);
    // The count means something to the player only for coins and chips; for other items its text
    // is set but hidden.
    _itemNumText->node->SetActive(item_.IsCoins() || item_.category == ItemCategory::Chips);
    _itemNumText->text = "×" + SlotsBasicTool::CoinAbbreviatedNotation(item_.GetVolume());
    _purchaseText->text = Question(item_);

    // The user's assets must be loaded before the dialog is opened, as they are read without a
    // check.
    const UserAssetsMpo& assets = *User::AssetsData();
    _paymentTypeIcon->sprite = _useCurrencyIcon->sprite = paymentIcon;
    // Every currency but coins shows the diamond balance, paid diamonds included.
    _useCurrencyNumText->text = SlotsBasicTool::CoinAbbreviatedNotation(
        mpo->currency == ShopCurrencyType::Coin ? assets.coin : assets.diamond());
    _valueText->text = SlotsBasicTool::CoinAbbreviatedNotation(mpo->price);
    _buyButtonImage->sprite = buySprite;
    _dialog->Open();
}

void BuyDialog::StartPurphase() {
    if (TutorialStatusManager::GetTutorialState(TutorialType::Shop) != TutorialStatusManager::ShopEndStatus) {
        BuyButtonTap = true;
    }
    CheckPurchase().Forget();
}

Task<> BuyDialog::CheckPurchase() {
    // Closes the dialog whether the purchase succeeds or throws. After a success the thanks are
    // opened first and this dialog closes behind them; after a failure the thanks are skipped.
    const ScopeGuard close([this] { _dialog->Close(); });
    co_await Purchase();
    _shopPurchaseComplete->InitializeDialog(item_, _increseNum, newInsuranceTime);
}

Task<> BuyDialog::Purchase() {
    // Covers both the request and the handling of the reply.
    const LoadingScope loading;
    try {
        Apply(co_await ShopController(Url::Main()).Buy(User::GenerateId(), _mpo->id));
    } catch (const std::exception&) {
        // Also reached when Apply throws, since it runs inside the same try. The flag is set
        // before the error is passed on to CheckPurchase, which then stops.
        PurchaseFail = true;
        throw std::runtime_error("購入失敗");
    }
}

void BuyDialog::Apply(const Shared<ShopMpo>& reply) {
    _achieveButton->AnnounceNewlyCleared(reply->achieve);
    // Moves only from step 2 to step 3, so a purchase at any other step leaves the tutorial where
    // it is.
    if (TutorialStatusManager::GetTutorialState(TutorialType::Shop) == 2) {
        TutorialStatusManager::SetTutrialState(TutorialType::Shop, 3);
    }
    _increseNum = reply->npc_increase_revenue;
    // The status bar keeps the old end until the effect has flown there.
    if (item_.category == ItemCategory::Insuarance) newInsuranceTime = reply->assets->insurance_datetime;
    // The new end must be saved before this line overwrites it. If the old end is 10:00 and the
    // reply says 16:00, newInsuranceTime keeps 16:00 and the reply goes on with 10:00.
    reply->assets->insurance_datetime = User::AssetsData()->insurance_datetime;
    ReportPurchase();
    // Comes after the end has been put back, because the whole reply is passed on here.
    _shopManager->UpdateShopData(*reply);
}

void BuyDialog::ReportPurchase() const {
    MarkTutorial(item_, 3, 5);
    if (item_.category == ItemCategory::NPC) FirebaseEventManager::UpdateFirebaseStateEvent(Event::buy_npc);
    const bool costsDiamonds =
        _mpo->currency == ShopCurrencyType::Diamond || _mpo->currency == ShopCurrencyType::PaidDiamond;
    // Free items and purchases in the tutorial don't count as spending diamonds.
    if (costsDiamonds && _mpo->price != 0 && !IsInShopTutorial()) {
        FirebaseEventManager::UpdateFirebaseStateEvent(Event::use_diamonds);
    }
}

void ShopPurchaseComplete::InitializeDialog(const Item& item, int increseRevenue, DateTime dateTime) {
    if (IsInShopTutorial()) PurchaseCompletedInTutorial = true;
    // The values are kept because the effect is chosen and filled in later, after this dialog has
    // closed.
    _category = item.category;
    _volume = item.volume;
    _increse_revenue = increseRevenue;
    _newInsuranceTime = dateTime;
    _completeText->text = Thanks(item);
    itemImage->sprite = ItemSprite(item.GetSpriteName());
    _dialog->Open();
}

void ShopPurchaseComplete::TapCloseDialog() {
    _dialog->Close();
    // After every kind of purchase, or the header would keep the old balance.
    AssetText::UpdateText(0.5f);
}

Task<> ShopPurchaseComplete::SetPurchaseCompleteEvent() {
    // Categories without a branch here, such as coins, have no effect and finish at once.
    if (_category == ItemCategory::Chips) {
        co_await PlayEffect(_goldTicketPurchaseEffect);
    } else if (_category == ItemCategory::NPC) {
        SetNPCIconImage();
        co_await PlayEffect(_npcPurchaseEffect);
    } else if (_category == ItemCategory::Insuarance) {
        SetInsuranceIconImage();
        SoundManager::PlaySe("buy_insuranse");
        // Copied, because another InitializeDialog could replace the member while the effect is
        // still playing. With a bought end of 16:00, the user's data moves to 16:00 after the
        // effect, unless it already holds something later, such as 22:00.
        const DateTime end = _newInsuranceTime;
        // When the wait is cut short, the user's data is left untouched.
        if (co_await PlayEffect(_insurancePurchaseEffect)) co_return;
        // A reply that came in the meantime may have brought a later end still.
        User::AssetsData()->insurance_datetime = std::max(User::AssetsData()->insurance_datetime, end);
    }
}

Task<bool> ShopPurchaseComplete::PlayEffect(Ref<Animator> effect) {
    // The effect must not start under the open dialog, so this first waits for it to close.
    if (co_await TaskCustom::WaitUntilStopByAppQuit([this] { return !IsOpened(); })) co_return true;
    Restart(*effect->node);
    const auto hasEnded = [effect] {
        // An effect that something else has switched off counts as ended; otherwise the wait would
        // depend on an animation that is no longer shown.
        return !effect->node->IsActiveSelf() || effect->CurrentState().normalizedTime >= 1;
    };
    if (co_await TaskCustom::WaitUntilStopByAppQuit(hasEnded)) co_return true;
    effect->node->SetActive(false);
    co_return false;
}

void ShopPurchaseComplete::SetNPCIconImage() {
    // Volumes start at 1 and sprites at 0, so volume 3 takes sprite 2. A volume outside the list
    // leaves the last picture and text in place.
    if (_volume < 1 || _volume > _npcEffectSprites.size()) return;
    _npcEffectImage->sprite = _npcEffectSprites[_volume.ClampToInt() - 1];
    _increseText->text = Format("{0}%", _increse_revenue);
}

void ShopPurchaseComplete::SetInsuranceIconImage() {
    constexpr int kHours[] = {6, 24, 72, 168};
    // The place in the list is the sprite's index: 24 gives 1. A volume that isn't listed, such as
    // 48, gives 4, which is past the end of a list of four sprites, so the picture stays as it
    // was.
    const size_t grade = std::ranges::find(kHours, _volume.ClampToInt()) - kHours;
    if (grade < _insuranceEffectSprites.size()) _insuranceEffectImage->sprite = _insuranceEffectSprites[grade];
}

}  // namespace Brightmoor::Shop
