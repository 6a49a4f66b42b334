// The replies that sell or grant items: achievements, the shop, presents and the roulette. An item travels as a text
// "category_id_amount".
#pragma once

#include "server/records/user_assets.h"

namespace Brightmoor::WebApi::ServerShared::Item {
// The values count on from Diamond = 1, so NPC is 5 and RevenuedCoin 7. A new category goes at the
// end, as one in between would renumber those after it.
enum class ItemCategory { Diamond = 1, Coin, Chips, Missing, NPC, Insuarance, RevenuedCoin };
}

using namespace Brightmoor::WebApi::ServerShared::Item;

namespace Brightmoor::WebApi::ServerShared::Achieve {

enum class AchieveCategory { None, LevelUp, BuyNPC, Login };

struct AchieveDataMpo : MpoBase {
    // A plain int, so comparing it with an AchieveCategory takes a cast.
    int category = 0;
    int step = 0;
    RecordText text_jp, text_en;
    int need_value = 0;  // completes the current step
    RecordText reward;
    int collect_step = 0;
    int value = 0;
    bool is_new = false;   // cleared by the request that this answers
    int before_value = 0;  // where the current step began
    RecordText des_jp, des_en;

    WIRE_MEMBERS(baseParam, category, step, text_jp, text_en, need_value, reward, collect_step, value, is_new,
                 before_value, des_jp, des_en)
};

struct AchieveMpo : MpoBase {
    using MpoBase::MpoBase;

    RecordList<AchieveDataMpo> datas;

    WIRE_MEMBERS(baseParam, datas)

    Shared<AchieveDataMpo> GetNewlyCleared() const {
        // Gives the first marked entry in list order and says nothing of further ones. The result
        // is absent when none is marked or datas itself is absent, so test it before using ->,
        // which would throw AbsentRecord.
        return datas.Find([](const AchieveDataMpo& data) { return data.is_new; });
    }
};

}  // namespace Brightmoor::WebApi::ServerShared::Achieve

using namespace Brightmoor::WebApi::ServerShared::Achieve;

namespace Brightmoor::WebApi::ServerShared::Shop {

enum class ShopCurrencyType { Coin = 1, Diamond, PaidDiamond };

struct ShopProductMpo : MpoBase {
    int id = 0;
    int category = 0;
    RecordText item_data;
    int buy_limit = 0, buy_count = 0;
    // Starts as 0, which is none of the enumerators.
    ShopCurrencyType currency{};
    BigInt price;
    RecordText need_ver;

    WIRE_MEMBERS(baseParam, id, category, item_data, buy_limit, buy_count, currency, price, need_ver)

    int condition_type = 0, condition_value = 0;
    // Not in the wire list, and neither are the two condition fields, so a product read from a
    // reply has their defaults until local code sets them.
    bool canPurchase = false, isSend = false;
};

// Built from an error text, it has the header alone: products, assets and achieve stay absent, so
// look at baseParam->error first.
struct ShopMpo : MpoBase {
    using MpoBase::MpoBase;

    RecordList<ShopProductMpo> products;
    Shared<UserAssetsMpo> assets;
    int npc_increase_revenue = 0;
    Shared<AchieveMpo> achieve;

    WIRE_MEMBERS(baseParam, products, assets, npc_increase_revenue, achieve)
};

}  // namespace Brightmoor::WebApi::ServerShared::Shop

using namespace Brightmoor::WebApi::ServerShared::Shop;

namespace Brightmoor::WebApi::ServerShared::Present {

struct PresentDataMpo : MpoBase {
    int id = 0;
    RecordText title, item_data;
    DateTime insert_datetime;

    WIRE_MEMBERS(baseParam, id, title, item_data, insert_datetime)

    int user_id = 0;
    // Outside the wire list, like user_id, so it is false in a present that was read from a reply.
    bool get_flag = false;
};

struct PresentMpo : MpoBase {
    using MpoBase::MpoBase;

    RecordList<PresentDataMpo> presents;
    Shared<UserAssetsMpo> assets;

    WIRE_MEMBERS(baseParam, presents, assets)
};

}  // namespace Brightmoor::WebApi::ServerShared::Present

using namespace Brightmoor::WebApi::ServerShared::Present;

namespace Brightmoor::WebApi::ServerShared::Roulette {

// weight is not in the wire list, so it is 0 in a record that was read from a reply.
struct RouletteDataMpo : MpoBase {
    int id = 0;
    RecordText item;

    WIRE_MEMBERS(baseParam, id, item)

    int weight = 0;
};

struct RouletteMpo : MpoBase {
    using MpoBase::MpoBase;

    Shared<UserAssetsMpo> assets;
    RecordList<RouletteDataMpo> items;
    // A record of its own once decoded, as MessagePack has no references. Look for its place in
    // items by id, since == on Shared asks for the same object.
    Shared<RouletteDataMpo> get_item;

    WIRE_MEMBERS(baseParam, assets, items, get_item)
};

}  // namespace Brightmoor::WebApi::ServerShared::Roulette

using namespace Brightmoor::WebApi::ServerShared::Roulette;
