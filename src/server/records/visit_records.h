// The replies of a visit to another player's casino: choosing it, entering it, and settling it.
#pragma once

#include "server/records/home_records.h"

namespace Brightmoor::WebApi::ServerShared::Visit {

// The members after WIRE_MEMBERS do not travel, so a casino read from a reply has customer_id 0
// and an absent objects_data and npc_data.
struct CasinoDataMpo : MpoBase {
    using MpoBase::MpoBase;

    RecordText name;
    int level = 0, icon = 0;
    BigInt revenue;
    RecordList<CasinoObjectMpo> objects;
    RecordList<NpcMpo> npcs;
    int setting = 0, voltage = 0, fever = 0;
    BigInt coin;

    WIRE_MEMBERS(baseParam, name, level, icon, revenue, objects, npcs, setting, voltage, fever, coin)

    int customer_id = 0, casino_id = 0;
    RecordText objects_data, npc_data;
    int change_count = 0;
    RecordText casino_history;
};

// Built from an error text, it has baseParam alone; user_assets and casino_data stay absent, and
// using -> on them throws AbsentRecord.
struct VisitCasinoMpo : MpoBase {
    using MpoBase::MpoBase;

    int voltage = 0;
    int setting_value = 0;  // the payout setting, 1 to 5
    int need_chips = 0;
    BigInt change_price;  // of being shown another casino
    Shared<UserAssetsMpo> user_assets;
    Shared<CasinoDataMpo> casino_data;

    WIRE_MEMBERS(baseParam, voltage, setting_value, need_chips, change_price, user_assets, casino_data)
};

struct VisitSlotMpo : MpoBase {
    using MpoBase::MpoBase;

    int voltage = 0;
    BigInt revenue;  // the base of the payouts
    int setting_value = 0;
    Shared<UserAssetsMpo> assets;
    int continue_price = 0;
    int fever = 0;
    int bring_chips = 0;
    int chips_sale_volume = 0, chips_sale_price = 0;
    // Goes out as a four-byte float even when it is whole; reading accepts an integer as well.
    float magnification = 0;

    WIRE_MEMBERS(baseParam, voltage, revenue, setting_value, assets, continue_price, fever, bring_chips,
                 chips_sale_volume, chips_sale_price, magnification)
};

struct VisitResultMpo : MpoBase {
    using MpoBase::MpoBase;

    Shared<UserAssetsMpo> assets;
    // Absent until it is set, so test it before use; the JSON shows null in that case.
    Shared<CasinoDataMpo> casinoData;

    WIRE_MEMBERS(baseParam, assets, casinoData)
};

}  // namespace Brightmoor::WebApi::ServerShared::Visit

using namespace Brightmoor::WebApi::ServerShared::Visit;
