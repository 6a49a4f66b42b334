/*
 * Fills the piggy bank window from the store product and the user's assets, then takes a purchase
 * through to the tickets' flight. A successful purchase runs OpenPiggybank, which plays the
 * breaking and opens the item dialog. CloseGetDialog, bound as that dialog's closing action,
 * closes the bank, waits for the flight and then updates the counters.
 */
#include "rewards/piggybank_dialog.h"

#include "core/log.h"
#include "foundation/asset_text.h"
#include "foundation/atlas_manager.h"
#include "foundation/data.h"
#include "foundation/helpers/animation_helpers.h"
#include "rewards/sole_product.h"
#include "server/client/loading.h"

void PiggybankDialog::StartInitialize() {
    _initializecomplete ? _piggybankDialog->Open() : Initialize();
}

void PiggybankDialog::Initialize() {
    const LoadingScope overlay;
    try {
        const auto product = SoleProduct(ProductCategory::PiggyBank, "ピギーバンク");
        const Shared<UserAssetsMpo>& assets = User::AssetsData();
        if (!assets) throw std::runtime_error("ユーザーデータがない");
        // What is paid out is capped at the limit. With 120 saved and a limit of 100, the dialog
        // shows 100 and the mark for a full bank.
        _getChipNum = std::min(assets->bank_volume, assets->bank_limit);
        _maxText->SetActive(assets->bank_volume >= assets->bank_limit);
        _accumulateChipNum->text = _getChipNum.ToString();
        _piggybankProductInfo = product;
        _priceText->text = product->product->priceText;
        _getItemDialog->ClosePiggybankAction = Bind(this, &PiggybankDialog::CloseGetDialog);
        // Set after the steps that can throw, so that a failed attempt leaves it false and the
        // next StartInitialize tries again.
        _initializecomplete = true;
        _piggybankDialog->Open();
    } catch (const std::exception& failure) {
        Log::Info("{0}", failure);
        throw std::runtime_error("ピギーバンク初期化失敗");
    }
}

void PiggybankDialog::StartPiggybankPurchase() {
    if (!_piggybankProductInfo) return;
    Loading::Open();
    PurchaseManager::Purchasing(_piggybankProductInfo, Bind(this, &PiggybankDialog::PiggybankPurchaseSuccess),
                                Bind(this, &PiggybankDialog::PiggybankPurchaseFailure));
}

void PiggybankDialog::PiggybankPurchaseSuccess(Shared<ProductInfo> /*productInfo*/) {
    // Turned off before the bank breaks, so that the button cannot start another purchase
    // meanwhile.
    _purchaseButton->interactable = false;
    Loading::Close();
    OpenPiggybank().Forget();
}

void PiggybankDialog::PiggybankPurchaseFailure() {
    Loading::Close();
}

Task<> PiggybankDialog::OpenPiggybank() {
    if (!_dialogCloseButton || !_informationButton) co_return;
    // Closing the window or opening the help would interrupt the breaking, so both buttons go dead
    // before the first wait.
    _dialogCloseButton->interactable = _informationButton->interactable = false;
    if (AfterOpenPiggyAction) AfterOpenPiggyAction();
    if (!_piggyAnimator) co_return;
    _piggyAnimator->SetEnabled(true);
    _piggyAnimator->Play("PiggyPurchase");
    co_await WaitForAnimation(_piggyAnimator);
    if (!_getItemDialog) co_return;
    _getItemDialog->Initialize(AtlasManager::UI().GetSprite("icon_item_goldticket"), _getChipNum.ToString(),
                               GetItemDialog::OpenedType::Piggy);
}

Task<> PiggybankDialog::CloseGetDialog() {
    _piggybankDialog->Close();
    if (!_getChipAnimator) co_return;
    _getChipAnimator->node->SetActive(true);
    co_await WaitForAnimation(_getChipAnimator);
    _getChipAnimator->node->SetActive(false);
    // Comes after the wait, so that the counters do not move ahead of the tickets.
    AssetText::UpdateText(0.5f);
}
