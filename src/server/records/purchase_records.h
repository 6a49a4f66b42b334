// The replies about purchases for real money. Only ApplyProductStatusMpo has the common header.
#pragma once

#include <cstdint>

#include "server/records/user_assets.h"

namespace Kestrel::Purchase {

// Holds for a type with these four members; their types are not checked.
// IPurchaseProductStatus::Set copies from whatever fits, so ProductInfoMpo and the ProductMpo
// derived from it both serve as a source.
template <class T>
concept IProductInfo = requires(T product) {
    product.id;
    product.product_id;
    product.product_type;
    product.volume;
};

// T needs a list named ProductInfoes whose entries fit IProductInfo. ProductsMpo fits as well as
// ProductInfoesMpo, as long as its list keeps that name.
template <class T>
concept IProductInfoes = IProductInfo<EntryOf<decltype(T::ProductInfoes)>>;

template <class T>
concept IPurchaseSubscriptionUserStatus = requires(T status) {
    status.valid;
    status.product_id;
    status.start_datetime;
    status.expiry_datetime;
    status.insert_datetime;
    // Spelled as in PurchaseSubscriptionUserStatusMpo; renaming it in one place alone makes the
    // concept false.
    status.update_dateimte;
};

template <class T>
concept IPurchaseSubscriptionUserStatuses =
    IPurchaseSubscriptionUserStatus<EntryOf<decltype(T::PurchaseSubscriptionUserStatuses)>>;

namespace Receipt {

namespace Config {
// A store's settings, as whoever checks its receipts needs them.
struct IConfig {
    virtual ~IConfig() = default;
};
}  // namespace Config

// What checking a receipt found out.
struct IServerReceipt {
    // Payload, Config, TransactionId and Receipt are in no WIRE_MEMBERS list below, so they stay
    // on the side that filled them in.
    RecordText Payload;
    std::shared_ptr<Config::IConfig> Config;
    bool IsVerifyReceiptResult = false;
    int PurchaseCode = 0;
    bool IsTester = false;
    RecordText TransactionId, Receipt;
};

namespace Consumable {
// Adds no member, but as a type of its own it selects the Set overload that leaves the
// subscription fields alone.
struct IServerReceiptConsumable : IServerReceipt {};
}  // namespace Consumable

namespace Subscription {
struct IServerReceiptSubscription : IServerReceipt {
    RecordText OriginalTransactionId;
    std::int64_t StartTimeMillis = 0, ExpiryTimeMillis = 0;
};
}  // namespace Subscription

}  // namespace Receipt

// A product together with the check of its receipt.
struct IPurchaseProductStatus : Receipt::Subscription::IServerReceiptSubscription {
    int id = 0;
    RecordText product_id;
    int product_type = 0, volume = 0;

    // A whole product status has these four members too, so passing one lands here and copies the
    // product but not the receipt.
    void Set(const IProductInfo auto& productInfo) {
        id = productInfo.id;
        product_id = productInfo.product_id;
        product_type = productInfo.product_type;
        volume = productInfo.volume;
    }
    // Assigns the IServerReceipt part alone: OriginalTransactionId and the two times keep what
    // they had before.
    void Set(const Receipt::Consumable::IServerReceiptConsumable& receipt) { IServerReceipt::operator=(receipt); }
    // Replaces all receipt fields, those of the base included, and no product field, so product
    // and receipt can be set in either order.
    void Set(const IServerReceiptSubscription& receipt) { IServerReceiptSubscription::operator=(receipt); }
};

struct IApplyPurchaseProductStatus : IPurchaseProductStatus {
    bool IsProcessPurchaseResult = false;  // the server has granted it, so the store may be told that it is done
};

namespace Mpo {

struct ProductInfoMpo {
    int id = 0;
    RecordText product_id;
    int product_type = 0;  // 0 consumable, 1 non-consumable, 2 subscription
    int volume = 0;

    WIRE_MEMBERS(id, product_id, product_type, volume)
};

struct ProductInfoesMpo {
    RecordList<ProductInfoMpo> ProductInfoes;

    WIRE_MEMBERS(ProductInfoes)
};

struct PurchaseProductStatusMpo : IPurchaseProductStatus {
    WIRE_MEMBERS(id, product_id, product_type, volume, IsVerifyReceiptResult, PurchaseCode, IsTester, StartTimeMillis,
                 ExpiryTimeMillis)
};

// Repeats the nine keys of PurchaseProductStatusMpo in the same order and puts its own last, so a
// member added to one list alone would shift the two apart.
struct ApplyPurchaseProductStatusMpo : IApplyPurchaseProductStatus {
    WIRE_MEMBERS(id, product_id, product_type, volume, IsVerifyReceiptResult, PurchaseCode, IsTester, StartTimeMillis,
                 ExpiryTimeMillis, IsProcessPurchaseResult)
};

struct PurchaseSubscriptionUserStatusMpo {
    bool valid = false;
    RecordText product_id;
    DateTime start_datetime, expiry_datetime, insert_datetime, update_dateimte;

    WIRE_MEMBERS(valid, product_id, start_datetime, expiry_datetime, insert_datetime, update_dateimte)
};

struct PurchaseSubscriptionUserStatusesMpo {
    RecordList<PurchaseSubscriptionUserStatusMpo> PurchaseSubscriptionUserStatuses;

    WIRE_MEMBERS(PurchaseSubscriptionUserStatuses)
};

}  // namespace Mpo
}  // namespace Kestrel::Purchase

using namespace Kestrel::Purchase::Mpo;

namespace Brightmoor::WebApi::ServerShared::Purchase {

// The screen that sells a product.
enum class ProductCategory { Diamond = 1, Roulette, PiggyBank };

// This list hides the one inherited from ProductInfoMpo, so it names the four inherited members
// again, first and in the same order.
struct ProductMpo : ProductInfoMpo {
    int paid_volume = 0, free_volume = 0;
    int sort_id = 0;
    RecordText sprite_name;
    ProductCategory category{};

    WIRE_MEMBERS(id, product_id, product_type, volume, paid_volume, free_volume, sort_id, sprite_name, category)
};

struct ProductsMpo {
    RecordList<ProductMpo> ProductInfoes;

    WIRE_MEMBERS(ProductInfoes)
};

// baseParam takes the first key, so each product field sits one place later than in
// ApplyPurchaseProductStatusMpo, and the two cannot be read as each other.
struct ApplyProductStatusMpo : MpoBase, Kestrel::Purchase::IApplyPurchaseProductStatus {
    Shared<UserAssetsMpo> assets;

    WIRE_MEMBERS(baseParam, id, product_id, product_type, volume, IsVerifyReceiptResult, PurchaseCode, IsTester,
                 StartTimeMillis, ExpiryTimeMillis, IsProcessPurchaseResult, assets)
};

}  // namespace Brightmoor::WebApi::ServerShared::Purchase

using namespace Brightmoor::WebApi::ServerShared::Purchase;
