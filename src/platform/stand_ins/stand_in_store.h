#pragma once

#include <optional>

#include "engine/services/store.h"
#include "platform/desktop/preferences_file.h"

// Sells what assets/stand_ins/catalogue.txt lists, behind a confirmation sheet, and charges nothing. Its pending
// purchases are in a file of its own, as a real store's outlive the game's preferences.
class StandInStore final : public Store {
public:
    explicit StandInStore(const std::string& dataFolder);

    void Initialize(const Configuration& configuration, std::shared_ptr<StoreListener> listener) override;
    std::vector<std::shared_ptr<const StoreProduct>> Products() const override;
    void InitiatePurchase(const StoreProduct& product) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    // Paid and not confirmed.
    int PendingCount() { return static_cast<int>(pending_.Load().size()); }

    bool failsToStart = false, neverStarts = false;
    // The next purchase ends like this without a sheet.
    std::optional<PurchaseFailureReason> nextFailure;
    bool deliversWithoutReceipt = false;

    bool isSimulated = false;

private:
    std::shared_ptr<StoreProduct> Find(const std::string& id) const;
    void Pay(const std::string& id);
    void Deliver(const std::shared_ptr<StoreProduct>& product);
    void Fail(const std::string& id, PurchaseFailureReason reason);

    std::string folder_;
    // Transaction ids by product.
    PreferencesFile pending_;
    std::vector<std::shared_ptr<StoreProduct>> products_;
    std::shared_ptr<StoreListener> listener_;
};
