/*
 * Starts the store with the server's product list and takes a purchase from the tap to the granted
 * goods. Initialize loads the list and asks the store, and the start ends when the store answers,
 * fails or runs out of time. Purchasing keeps the caller's callbacks and asks the store, which
 * answers through ProcessPurchase or OnPurchaseFailed. A delivery then goes to the server in
 * OnPurchaseSuccess, and after its approval come the new assets, the sales reports, the caller's
 * callback and the confirmation, in that order. There is one set of purchase callbacks, so a new
 * call to Purchasing replaces those of the one before.
 */
#include "services/purchase/purchase_manager.h"

#include <limits>
#include <map>
#include <utility>

#include "core/log.h"
#include "core/strings.h"
#include "engine/application.h"
#include "engine/flow/waits.h"
#include "foundation/data.h"
#include "server/client/controller_base.h"
#include "server/client/url.h"
#include "services/ads/ad_invoker.h"
#include "services/analytics/web_measurement.h"
#include "services/purchase/purchase_controller.h"

using Kestrel::Purchase::PurchaseController;

namespace {

Store& storeController() {
    return Application::Service<Store>();
}

// A receipt is worth money.
std::string_view LoggedReceipt(const StoreProduct& product) {
    // An empty receipt is logged as empty, so the log still tells whether there was one.
    return product.receipt.empty() ? "" : MessagePack::kMask;
}

std::string NameOf(PurchaseFailureReason reason) {
    // The position is the numeric value of the reason, so the order has to follow the enumeration.
    // A value beyond the table is logged by ToText; a negative one becomes a huge index and goes
    // the same way.
    constexpr const char* kNames[] = {
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    const auto index = static_cast<std::size_t>(reason);
    return index < std::size(kNames) ? kNames[index] : ToText(reason);
}

void ReportSale(const ProductInfo& info, const StoreProduct& sold) {
    const std::string& id = info.productDto->product_id;
    if (!info.product) throw std::runtime_error("The store does not offer " + id);
    // Products are counted from 1 by the server and from 0 by the measurement.
    if (info.productDto->id == std::numeric_limits<int>::min()) throw std::runtime_error("No index for " + id);
    GoogleAnalyticsManager::LogPurchase(info.productDto->id - 1, id, id, id, info.product->price, "1",
                                        sold.transactionId, sold.currencyCode);
    Log::Info("PurchaseManager.OnInitiatePurchaseSuccess: Sent GoogleAnalyticsManager.LogPurchase()");
    // A price that cannot be read as a number ends the report here, when the measurement has
    // already been sent.
    AdjustManager::Purchase(TryParseDouble(info.product->price).value(), sold.transactionId, sold.currencyCode);
    Log::Info("PurchaseManager.OnInitiatePurchaseSuccess: Sent AdjustManager.Purchase()");
}

}  // namespace

PurchaseManager& PurchaseManager::Instance() {
    // It has to be owned by a shared pointer, because _Initialize hands itself to the store with
    // shared_from_this.
    if (!instance) instance = std::make_shared<PurchaseManager>();
    return *instance;
}

Task<> PurchaseManager::Initialize(Action successInitializeAction, Action failedInitializeAction) {
    return Instance()._Initialize(std::move(successInitializeAction), std::move(failedInitializeAction));
}

Task<> PurchaseManager::_Initialize(Action success, Action failed) {
    // Held until EndStart, so a second caller waits for the start under way. If that succeeded,
    // the second gets its callback at once; if it failed, the second tries again from the
    // beginning.
    co_await initializeSemaphoreSlim.Acquire();
    // Must come before any EndStart, which does nothing without it and would leave the semaphore
    // taken.
    isStarting = true;
    if (isInitialized) co_return EndStart(success);
    successInitializeAction = std::move(success);
    failedInitializeAction = std::move(failed);

    try {
        const Shared<ProductsMpo> products = co_await PurchaseController(Url::Main()).GetProducts();
        if (!products || products->ProductInfoes.IsAbsent()) throw std::runtime_error("The server sent no products");

        const Shared<UserAssetsMpo>& assets = User::AssetsData();
        // Without loaded assets the account cannot be told from a debug one, and the store is
        // simulated as well.
        Store::Configuration configuration{.simulated = AdInvoker::IsEditor() || !assets || assets->debug};
        // An earlier attempt that failed may have filled the list already.
        productList.clear();
        for (const Shared<ProductMpo>& product : products->ProductInfoes) {
            if (!product || product->product_id.empty() || product->product_type < 0) continue;
            // Only the server's half is known yet; OnInitialized adds the store's.
            productList.Add().productDto = product;
            configuration.products.emplace_back(product->product_id, static_cast<ProductType>(product->product_type));
        }
        // The watch starts first, so that it is already there for EndStart to stop if the store
        // answers within the call below.
        startWatch = WatchStart();
        storeController().Initialize(configuration, shared_from_this());
    } catch (const std::exception&) {
        // This runs the failure callback and frees the semaphore; the exception then goes on to
        // whoever awaits the task.
        InitializeFailed();
        throw;
    }
}

Task<> PurchaseManager::WatchStart() {
    co_await WaitRealSeconds(kStartSeconds);
    InitializeFailed();
}

void PurchaseManager::InitializeFailed() {
    EndStart(failedInitializeAction);
}

void PurchaseManager::EndStart(const Action& outcome) {
    // A store may still answer after its time has run out.
    if (!std::exchange(isStarting, false)) return;
    startWatch.Stop();
    RunCallback(outcome);
    initializeSemaphoreSlim.Release();
}

void PurchaseManager::OnInitialized() {
    Log::Info("OnInitialized: the store has started");
    for (const auto& product : storeController().Products()) {
        // A product that is passed over keeps its null pointer, so GetProductInfos leaves it out
        // and Purchasing refuses it.
        if (!product->isAvailable) continue;
        Log::Info("Title:{0}, Description:{1}, Currency:{2}, Price:{3}, TransactionId:{4}, Receipt:{5}", product->title,
                  product->description, product->currencyCode, product->priceText,
                  product->transactionId.empty() ? "" : MessagePack::kMask, LoggedReceipt(*product));
        if (const Shared<ProductInfo> info = FindProduct(product->id)) info->product = product;
    }
    // Set even if the watch has already reported a failure. The next Initialize then succeeds at
    // once without asking the store again.
    isInitialized = true;
    EndStart(successInitializeAction);
}

Shared<ProductInfo> PurchaseManager::FindProduct(const std::string& storeId) {
    // Every entry got its productDto when it was added, so it needs no test for null here.
    return productList.Find([&](const ProductInfo& info) { return info.productDto->product_id == storeId; });
}

std::vector<Shared<ProductInfo>> PurchaseManager::GetProductInfos(ProductCategory category) {
    // The list is copied, so erasing leaves productList alone, but the entries themselves are
    // shared with it.
    std::vector<Shared<ProductInfo>> infos = productList;
    std::erase_if(infos, [&](const auto& info) { return !info->product || info->productDto->category != category; });
    return infos;
}

std::vector<Shared<ProductInfo>> PurchaseManager::GetSortedProductInfos(ProductCategory category) {
    // A multimap keeps equal keys in the order in which they came.
    std::multimap<int, Shared<ProductInfo>> bySortId;
    // Sort ids 20, 10, 10 come out as 10, 10, 20, with the two equal ones in the server's order.
    for (const Shared<ProductInfo>& info : GetProductInfos(category)) bySortId.emplace(info->productDto->sort_id, info);
    std::vector<Shared<ProductInfo>> infos;
    for (const auto& [sortId, info] : bySortId) infos.push_back(info);
    return infos;
}

void PurchaseManager::Purchasing(const Shared<ProductInfo>& productInfo, Succeeded success, Action failed) {
    if (!instance) return;
    instance->successPurchaseAction = std::move(success);
    instance->failedPurchaseAction = std::move(failed);
    instance->processPurchaseAction = [](auto product) { instance->OnPurchaseSuccess(std::move(product)).Forget(); };
    // Tested only after the callbacks are stored, so that the failure reaches this caller and not
    // the one before.
    if (!productInfo || !productInfo->product) return instance->PurchaseFailure();
    storeController().InitiatePurchase(*productInfo->product);
}

StoreListener::Answer PurchaseManager::ProcessPurchase(std::shared_ptr<const StoreProduct> product) {
    Log::Info("ProcessPurchase, Product:{0}, Receipt:{1}", product->id, LoggedReceipt(*product));
    // Without a receipt there is nothing the server could apply, so the store need not keep the
    // delivery.
    if (product->receipt.empty()) {
        PurchaseFailure();
        return Answer::Complete;
    }
    // Noted before it is applied, and even when no action is set yet, so that OnPurchaseFailed can
    // tell that this product has been paid for.
    unapplied.insert(product->id);
    if (processPurchaseAction) processPurchaseAction(product);
    // The store keeps the purchase until OnPurchaseSuccess confirms it, which happens only after
    // the server's approval.
    return Answer::Pending;
}

void PurchaseManager::OnPurchaseFailed(std::shared_ptr<const StoreProduct> product, PurchaseFailureReason reason) {
    using enum PurchaseFailureReason;
    Log::Error("{0}, {1}:{2}, {3}:{4}", "OnPurchaseFailed", "Product", product->id, "PurchaseFailureReason",
               NameOf(reason));
    // Both reasons point to an earlier purchase of the product, so it goes to the server like a
    // delivery instead of counting as failed.
    if (reason == ExistingPurchasePending || reason == DuplicateTransaction) return OnPurchaseSuccess(product).Forget();

    // Confirming clears away what the failure left at the store, but would also throw away an earlier payment.
    const bool isPaid = !product->receipt.empty() || unapplied.contains(product->id);
    if (!isPaid && reason >= PurchasingUnavailable && reason <= Unknown)
        storeController().ConfirmPendingPurchase(*product);
    PurchaseFailure();
}

// The product is taken by value, so it stays alive across the waits although nobody awaits this
// task.
Task<> PurchaseManager::OnPurchaseSuccess(std::shared_ptr<const StoreProduct> product) {
    Log::Info("OnPurchaseSuccess, Product:{0}", product->id);
    try {
        const PurchaseController::Order order{.generate_id = User::GenerateId(),
                                              .product_type = static_cast<int>(product->type),
                                              .product_id = product->id,
                                              .receipt = product->receipt.empty() ? RecordText() : product->receipt,
                                              .language = DeviceLanguageName(),
                                              .app_ver = AppVersion(),
                                              .model = DeviceModel(),
                                              .os = CurrentPlatform().facts.operatingSystem};
        // The replies of the requests before this one hold the assets from before the purchase, and those sent while
        // it is under way wait for it, so that the last reply applied is the newest.
        const Brightmoor::Controllers::ControllerBase::Turn turn;
        const Shared<ApplyProductStatusMpo> reply =
            co_await PurchaseController(Url::Main()).ApplyPurchaseProduct(order);
        co_await turn.earlier;
        Log::Info("{0}, {1}:{2}, {3}:{4}", "OnPurchaseSuccess", "Product", product->id, "IsProcessPurchaseResult",
                  reply->IsProcessPurchaseResult);
        // Leaves before the product is taken out of unapplied or confirmed, so a refused purchase
        // stays pending.
        if (!reply->IsProcessPurchaseResult) co_return PurchaseFailure();

        Log::Info("ConfirmPendingPurchase, Product:{0}, Receipt:{1}", product->id, LoggedReceipt(*product));
        unapplied.erase(product->id);
        // Stored before the success callback runs, which may read the new assets.
        if (reply->assets) User::SetAssetsData(reply->assets);
        OnInitiatePurchaseSuccess(*product);
        storeController().ConfirmPendingPurchase(*product);
    } catch (const std::exception& failure) {
        // A failed request ends here too, with the purchase unconfirmed at the store.
        Log::Error(failure.what());
        PurchaseFailure();
    }
}

void PurchaseManager::OnInitiatePurchaseSuccess(const StoreProduct& product) {
    const Shared<ProductInfo> info = FindProduct(product.id);
    // The reports may throw, for example over an unreadable price; that must not keep the player's
    // success from being announced.
    RunContained([&] { ReportSale(*info, product); });
    // Called through a copy, because the callback may start another purchase, and that would
    // replace the function while it runs.
    if (const Succeeded success = successPurchaseAction) success(info);
}

void PurchaseManager::PurchaseFailure() {
    // A delivery without a receipt can lead here before the first call to Purchasing, when the
    // callback is still empty.
    RunCallback(failedPurchaseAction);
}
