// The store that takes the player's money. Everything here happens on the main thread. A purchase that has been paid
// stays pending, across runs too, until it is confirmed.
#pragma once

#include <memory>
#include <string>
#include <vector>

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool isAvailable = false;
    // In the store's own language.
    std::string title, description, priceText;
    std::string price;  // decimal
    std::string currencyCode;
    // Empty unless a purchase of it is pending.
    std::string transactionId, receipt;
};

class StoreListener {
public:
    enum class Answer { Complete, Pending };

    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual Answer ProcessPurchase(std::shared_ptr<const StoreProduct> product) = 0;
    virtual void OnPurchaseFailed(std::shared_ptr<const StoreProduct> product, PurchaseFailureReason reason) = 0;
};

class Store {
public:
    struct Configuration {
        std::vector<std::pair<std::string, ProductType>> products;
        // Asks for a store that charges nothing, as developers use.
        bool simulated = false;
    };

    virtual ~Store() = default;
    // Answers later, and then delivers again what earlier runs left pending.
    virtual void Initialize(const Configuration& configuration, std::shared_ptr<StoreListener> listener) = 0;
    virtual std::vector<std::shared_ptr<const StoreProduct>> Products() const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};
