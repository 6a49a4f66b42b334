/*
 * Sends the game server's purchase requests, each as a form posted through the base class, and
 * returns the reply as a task for the matching record. The methods keep no state of their own and
 * do not look at the reply.
 */
#include "services/purchase/purchase_controller.h"

namespace Kestrel::Purchase {
namespace {

// Shared by the real and the debug request, so a field added here goes out with both.
Network::FormFields FieldsOf(const PurchaseController::Order& order) {
    return {{"generate_id", order.generate_id},
            {"product_type", order.product_type},
            {"product_id", order.product_id},
            {"receipt", order.receipt},
            {"language", order.language},
            {"app_ver", order.app_ver},
            {"model", order.model},
            {"os", order.os}};
}

}  // namespace

Task<Shared<ProductsMpo>> PurchaseController::GetProductList() const {
    // The method passes its own name to PostAsync, as the others here do. Renaming one therefore
    // changes the request, not just the C++ side.
    return PostAsync<ProductsMpo>(__func__, {});
}

Task<Shared<ProductsMpo>> PurchaseController::GetProducts() const {
    return PostAsync<ProductsMpo>(__func__, {});
}

Task<Shared<PurchaseProductStatusMpo>> PurchaseController::GetPurchaseProductStatus(int product_type,
                                                                                    const RecordText& product_id,
                                                                                    const RecordText& receipt) const {
    return PostAsync<PurchaseProductStatusMpo>(
        __func__, {{"product_type", product_type}, {"product_id", product_id}, {"receipt", receipt}});
}

Task<Shared<ApplyProductStatusMpo>> PurchaseController::ApplyPurchaseProduct(const Order& order) const {
    return PostAsync<ApplyProductStatusMpo>(__func__, FieldsOf(order));
}

Task<Shared<ApplyProductStatusMpo>> PurchaseController::DebugApplyPurchaseProduct(const Order& order) const {
    // The same form as for ApplyPurchaseProduct; only the name passed along differs.
    return PostAsync<ApplyProductStatusMpo>(__func__, FieldsOf(order));
}

Task<Shared<PurchaseSubscriptionUserStatusesMpo>> PurchaseController::GetPurchaseSubscriptionUserStatus(
    const RecordText& generate_id) const {
    return PostAsync<PurchaseSubscriptionUserStatusesMpo>(__func__, {{"generate_id", generate_id}});
}

}  // namespace Kestrel::Purchase
