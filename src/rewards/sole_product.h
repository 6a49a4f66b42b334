#pragma once

#include "core/log.h"
#include "services/purchase/purchase_manager.h"

// The one product of a category that is meant to have one; the first by `sort_id` if it has more. Throws when it has
// none. `what` names it in the log.
inline Shared<ProductInfo> SoleProduct(ProductCategory category, const std::string& what) {
    const auto products = PurchaseManager::GetSortedProductInfos(category);
    if (products.empty()) throw std::runtime_error(what + "の商品データがない");
    if (products.size() > 1) Log::Info(what + "の商品データが複数ある");
    return products.front();
}
