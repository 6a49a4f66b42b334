// Every record that the game server answers with. members.h explains how to hold and read them.
#pragma once

#include "server/records/account_records.h"
#include "server/records/purchase_records.h"
#include "server/records/visit_records.h"

// Applies a macro to each record type.
// clang-format off
#define FOR_EACH_RECORD(X) \
    X(AdInfoesMpo) X(AdInfoMpo) X(ApplyPurchaseProductStatusMpo) X(ProductInfoesMpo) X(ProductInfoMpo) \
    X(PurchaseProductStatusMpo) X(PurchaseSubscriptionUserStatusesMpo) X(PurchaseSubscriptionUserStatusMpo) \
    X(AchieveDataMpo) X(AchieveMpo) X(CasinoObjectMpo) X(CustomerMpo) X(HomeMpo) X(LoginBonusDataMpo) X(LoginBonusMpo) \
    X(NoticeDataMpo) X(NoticeMpo) X(NpcMpo) X(UserAssetsMpo) X(GeneralMpo) X(InitializeMpo) X(UserMpo) X(BaseParamMpo) \
    X(MpoBase) X(VersionMpo) X(PresentDataMpo) X(PresentMpo) X(ApplyProductStatusMpo) X(ProductMpo) X(ProductsMpo) \
    X(RouletteDataMpo) X(RouletteMpo) X(ShopMpo) X(ShopProductMpo) X(TakeoverMpo) X(CasinoDataMpo) X(VisitCasinoMpo) \
    X(VisitResultMpo) X(VisitSlotMpo)
// clang-format on
