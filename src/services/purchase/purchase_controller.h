#pragma once

#include "server/client/web_request.h"
#include "server/records/purchase_records.h"

namespace Kestrel::Purchase {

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

}  // namespace Kestrel::Purchase
