// The reply that the home screen is built from.
#pragma once

#include "server/records/reward_records.h"

namespace Brightmoor::WebApi::ServerShared::Home {

enum class CasinoObjectType { Casino = 1, Safe, Slot, Statue, Plant, Fountain };

struct CasinoObjectMpo : MpoBase {
    int id = 0;  // its place in the list, from 1
    CasinoObjectType type{};
    int level = 0;
    BigInt levelup_price, add_revenue, add_storage;  // what the next level costs and brings
    int appearance = 0;

    WIRE_MEMBERS(baseParam, id, type, level, levelup_price, add_revenue, add_storage, appearance)
};

struct NpcMpo : MpoBase {
    int id = 0;     // the character
    int value = 0;  // the rank, 1 to 8

    WIRE_MEMBERS(baseParam, id, value)
};

// The report of one visit to the player's casino.
struct CustomerMpo : MpoBase {
    RecordText name;
    RecordText payout;  // decimal
    int chips = 0;
    int receipt_id = 0;
    bool insurance = false, checked_flag = false;
    DateTime update_datetime;

    WIRE_MEMBERS(baseParam, name, payout, chips, receipt_id, insurance, checked_flag, update_datetime)

    int casino_id = 0;
};

struct LoginBonusDataMpo : MpoBase {
    RecordText item_data;
    int day = 0;

    WIRE_MEMBERS(baseParam, item_data, day)
};

struct LoginBonusMpo : MpoBase {
    int login = 0;
    RecordList<LoginBonusDataMpo> datas;

    WIRE_MEMBERS(baseParam, login, datas)
};

struct NoticeDataMpo : MpoBase {
    int id = 0;
    int type = 0;
    RecordText title_jp, title_en, text_jp, text_en;
    RecordText image;  // a sprite, or empty
    DateTime insert_datetime;

    WIRE_MEMBERS(baseParam, id, type, title_jp, title_en, text_jp, text_en, image, insert_datetime)
};

struct NoticeMpo : MpoBase {
    RecordList<NoticeDataMpo> datas;

    WIRE_MEMBERS(baseParam, datas)
};

struct HomeMpo : MpoBase {
    using MpoBase::MpoBase;

    Shared<LoginBonusMpo> loginBonus;  // absent when no bonus is due
    Shared<NoticeMpo> notice;
    Shared<UserAssetsMpo> assets;
    RecordList<CasinoObjectMpo> objects;
    RecordList<NpcMpo> npcs;
    RecordText revenue;
    RecordList<CustomerMpo> customers;
    RecordList<PresentDataMpo> presents;
    int need_chips = 0;
    RecordList<ShopProductMpo> chips_products;
    int max_object_level = 0;
    Shared<AchieveMpo> achieve;

    WIRE_MEMBERS(baseParam, loginBonus, notice, assets, objects, npcs, revenue, customers, presents, need_chips,
                 chips_products, max_object_level, achieve)
};

}  // namespace Brightmoor::WebApi::ServerShared::Home
