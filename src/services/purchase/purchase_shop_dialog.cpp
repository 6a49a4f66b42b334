/*
 * Opens the diamond shop, gives each row a product, and runs a purchase from the tap to the
 * closing effect. Opening first gets PurchaseManager ready, then FillRows hands every used row its
 * product and a callback to PurchaseAction. A tap leaves the row's picture in a static and calls
 * back; the store later answers through PurchaseSuccess or PurchaseFailure. The loading overlay
 * spans the time between the tap and that answer.
 */
#include "services/purchase/purchase_shop_dialog.h"

#include "core/log.h"
#include "foundation/asset_text.h"
#include "foundation/atlas_manager.h"
#include "foundation/localization.h"
#include "foundation/sound_manager.h"
#include "foundation/task_custom.h"
#include "server/client/loading.h"
#include "services/analytics/web_measurement.h"

namespace {
constexpr float kCountUpSeconds = 0.5f;
}

void ProductButton::Initialize(Shared<ProductInfo> info, PurchaseAction action) {
    productInfo = std::move(info);
    purchaseAction = std::move(action);
    const ProductMpo& product = *productInfo->productDto;
    productImage->sprite = AtlasManager::UI().GetSprite(product.sprite_name);
    volumeText->text = ToText(product.volume);
    priceText->text = productInfo->product->priceText;
    // Both texts get the same two numbers in the same order; "215" is used when the pack has a
    // free part, "216" when that part is zero.
    textPart->text =
        Localization::GetText(product.free_volume != 0 ? "215" : "216", product.paid_volume, product.free_volume);
}

void ProductButton::TapPurchaseButton() {
    // Must be set before the purchase starts, because PurchaseSuccess takes the effect's picture
    // from here and not from the product it is given.
    PurchaseShopDialog::diamondEffectSprite = productImage->sprite;
    if (purchaseAction) purchaseAction(productInfo);
}

Task<> PurchaseShopDialog::_Open() {
    if (!PurchaseManager::IsInitialized()) {
        const LoadingScope loading;
        // Shared with the failure callback, so that the flag outlives this coroutine's frame if
        // the callback is kept longer.
        const auto hasFailed = std::make_shared<bool>(false);
        try {
            co_await PurchaseManager::Initialize(nullptr, [hasFailed] { *hasFailed = true; });
        } catch (const std::exception& failure) {
            Log::Error(failure.what());
        }
        co_await WaitUntil([&] { return *hasFailed || PurchaseManager::IsInitialized(); });
        if (*hasFailed) co_return;
    }
    FillRows();
    dialog->Open();
    GoogleAnalyticsManager::LogScreen("DiamondShop");
}

void PurchaseShopDialog::FillRows() {
    const auto products = PurchaseManager::GetSortedProductInfos(ProductCategory::Diamond);
    std::vector<Ref<ProductButton>> rows{bargainProduct, popularProduct};
    // Only missing rows are created, so a second opening reuses the first one's. With 6 products,
    // the two featured rows leave 4 to create; with 1 product nothing is created and the popular
    // card is hidden below.
    while (rows.size() + normalProductList.size() < products.size()) {
        normalProductList.push_back(Instantiate(*normalProductBase, *normalProductBase->node->Parent()));
    }
    rows.insert(rows.end(), normalProductList.begin(), normalProductList.end());

    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->node->SetActive(i < products.size());
        if (i < products.size()) rows[i]->Initialize(products[i], Bind(this, &PurchaseShopDialog::PurchaseAction));
    }
}

void PurchaseShopDialog::Close() {
    dialog->Close();
    GoogleAnalyticsLogScreen::LogActiveScene();
}

void PurchaseShopDialog::SetCloseCompleteEvent(Action action) {
    // The event is cleared before the action runs, so a handler that the action itself connects is
    // not wiped. Clearing drops every handler on the event, not only this one.
    dialog->closeCompleteEvent.Connect([window = dialog, action = std::move(action)] {
        window->closeCompleteEvent.Clear();
        if (action) action();
    });
}

void PurchaseShopDialog::PurchaseAction(const Shared<ProductInfo>& productInfo) {
    Loading::Open();
    // The overlay must go even if this scene has.
    PurchaseManager::Purchasing(
        productInfo,
        [succeed = Bind(this, &PurchaseShopDialog::PurchaseSuccess)](Shared<ProductInfo> bought) {
            Loading::Close();
            succeed(std::move(bought));
        },
        [fail = Bind(this, &PurchaseShopDialog::PurchaseFailure)] {
            Loading::Close();
            fail();
        });
}

Task<> PurchaseShopDialog::PurchaseSuccess(Shared<ProductInfo>) {
    SoundManager::PlaySe("buy_diamonds");
    if (PurchaseEndAction) PurchaseEndAction();
    if (BuyAfterAction) BuyAfterAction();
    AssetText::UpdateText(kCountUpSeconds);

    diamondEffectImage->sprite = diamondEffectSprite;
    diamondPurchasedEffect->node->SetActive(true);
    const auto hasPlayed = [this] { return diamondPurchasedEffect->CurrentState().normalizedTime >= 1; };
    // A true result ends the coroutine here, before it touches the scene's nodes again.
    if (co_await TaskCustom::WaitUntilStopByAppQuit(hasPlayed)) co_return;
    diamondPurchasedEffect->node->SetActive(false);
    Log::Info("購入成功！！");
}

void PurchaseShopDialog::PurchaseFailure() {
    failDialog->Open();
}
