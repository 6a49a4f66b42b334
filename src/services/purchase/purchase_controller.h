#pragma once

#include "server/client/web_request.h"
#include "server/records/purchase_records.h"

namespace Kestrel::Purchase {

// What a game must be able to ask of its server to sell, whichever records it has chosen for the answers.
template <class T>
concept IPurchaseController = requires(T server, RecordText text) {
    requires IProductInfoes<Network::ReplyOf<decltype(server.GetProductList())>>;
    requires std::derived_from<Network::ReplyOf<decltype(server.GetPurchaseProductStatus(0, text, text))>,
                               IPurchaseProductStatus>;
    requires std::derived_from<Network::ReplyOf<decltype(server.ApplyPurchaseProduct({}))>,
                               IApplyPurchaseProductStatus>;
    requires IPurchaseSubscriptionUserStatuses<
        Network::ReplyOf<decltype(server.GetPurchaseSubscriptionUserStatus(text))>>;
};

// Unguarded: a failure reaches only the caller.
class PurchaseController : public Network::ControllerBase {
public:
    // The fields of both ways to apply a purchase.
    struct Order {
        RecordText generate_id;
        int product_type = 0;
        RecordText product_id, receipt, language, app_ver, model, os;
    };

    explicit PurchaseController(const std::string& url) : ControllerBase(url, "Purchase") {}

    Task<Shared<ProductsMpo>> GetProductList() const;
    Task<Shared<ProductsMpo>> GetProducts() const;
    Task<Shared<PurchaseProductStatusMpo>> GetPurchaseProductStatus(int product_type, const RecordText& product_id,
                                                                    const RecordText& receipt) const;
    Task<Shared<ApplyProductStatusMpo>> ApplyPurchaseProduct(const Order& order) const;
    Task<Shared<ApplyProductStatusMpo>> DebugApplyPurchaseProduct(const Order& order) const;
    Task<Shared<PurchaseSubscriptionUserStatusesMpo>> GetPurchaseSubscriptionUserStatus(
        const RecordText& generate_id) const;
};
static_assert(IPurchaseController<PurchaseController>);

}  // namespace Kestrel::Purchase
