// The parts that shop_view.cpp puts the scene together from.
#pragma once

#include "items/user_info_header.h"
#include "shop/purchase_dialogs.h"
#include "shop/shop_product.h"

namespace Brightmoor::Shop {

inline constexpr Vec2 kTallCardSize{212, 370}, kInsuranceCardSize{320, 300};

Ref<ShopProduct> BuildGuestCard(Node& parent);
Ref<ShopProduct> BuildInsuranceCard(Node& parent);
Ref<ShopProduct> BuildPackCard(Node& parent);

Ref<BuyDialog> BuildBuyDialog(Node& parent);
// Its effects fly to the header.
Ref<ShopPurchaseComplete> BuildShopPurchaseComplete(Node& parent, const UserInfoHeader& header);

}  // namespace Brightmoor::Shop
