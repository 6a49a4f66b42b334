// Purchases for real money. The server lists the products and grants them; the store takes the money. A purchase is
// confirmed to the store only after the server has applied its receipt, so whatever goes wrong in between, it stays
// pending and is applied when the player taps that product again.
//
//     Loading::Open();
//     PurchaseManager::Purchasing(info, Bind(this, &Shop::Succeeded), Bind(this, &Shop::Failed));
#pragma once

#include <set>

#include "core/statics.h"
#include "engine/flow/threads.h"
#include "engine/scene/signal.h"
#include "engine/services/store.h"
#include "server/records/purchase_records.h"

struct ProductInfo {
    // Null while the store does not offer it.
    std::shared_ptr<const StoreProduct> product;
    Shared<ProductMpo> productDto;
};

class PurchaseManager final : public StoreListener, public std::enable_shared_from_this<PurchaseManager> {
public:
    using Succeeded = std::function<void(Shared<ProductInfo>)>;

    // A store that has not answered by then has failed to start.
    static constexpr float kStartSeconds = 30;

    static PurchaseManager& Instance();
    static bool IsInitialized() { return Instance().isInitialized; }

    // Starts the store unless it has started. The task ends once the store has been asked; one of the callbacks, which
    // may be empty, runs when it has answered. If the server's list cannot be had the task fails as well.
    static Task<> Initialize(Action successInitializeAction, Action failedInitializeAction);

    // What the store offers of that category, in the server's order; or by `sort_id`, as the screens show them.
    static std::vector<Shared<ProductInfo>> GetProductInfos(ProductCategory category);
    static std::vector<Shared<ProductInfo>> GetSortedProductInfos(ProductCategory category);

    // One of the callbacks runs later; `success` after the new assets are in User::AssetsData.
    static void Purchasing(const Shared<ProductInfo>& productInfo, Succeeded success, Action failed);

    void OnInitialized() override;
    void OnInitializeFailed(const std::string&) override { InitializeFailed(); }
    Answer ProcessPurchase(std::shared_ptr<const StoreProduct> product) override;
    void OnPurchaseFailed(std::shared_ptr<const StoreProduct> product, PurchaseFailureReason reason) override;

private:
    Task<> _Initialize(Action success, Action failed);
    Task<> WatchStart();
    void InitializeFailed();
    void EndStart(const Action& outcome);
    Task<> OnPurchaseSuccess(std::shared_ptr<const StoreProduct> product);
    void OnInitiatePurchaseSuccess(const StoreProduct& product);
    void PurchaseFailure();
    static Shared<ProductInfo> FindProduct(const std::string& storeId);

    static inline auto& instance = Static<std::shared_ptr<PurchaseManager>>();
    static inline auto& productList = Static<RecordList<ProductInfo>>();

    bool isInitialized = false;
    bool isStarting = false;
    AsyncSemaphore initializeSemaphoreSlim;
    Task<> startWatch;
    Action successInitializeAction, failedInitializeAction;

    // Deliveries are applied only once the player has asked for a purchase in this run.
    std::function<void(std::shared_ptr<const StoreProduct>)> processPurchaseAction;
    Succeeded successPurchaseAction;
    Action failedPurchaseAction;
    // Products that were delivered with a receipt which the server has not applied yet.
    std::set<std::string> unapplied;
};
