// Whatever the server grants or sells arrives as an item text, "category_id_volume": "3_1_10" is ten tickets shown as
// a tower, "5_2_3" a rabbit of rank 3, "6_3_24" gold insurance for 24 hours, "7_1_60" an hour of the player's revenue.
#pragma once

#include <optional>

#include "core/big_int.h"
#include "server/records/records.h"

namespace Brightmoor {

// The id of a guest item.
enum class CharacterType { PIG = 1, RABBIT, ELEPHANT, BEAR, DOG };

// What the guest is called in every language; empty for an id that is none of them.
std::string CharacterName(int id);

}  // namespace Brightmoor

struct Item {
    // Nothing for a text that does not read. An unknown category still makes an item, without name or picture.
    static std::optional<Item> Create(std::string_view itemData);

    // For revenue coins, what they are worth to the player now.
    BigInt GetVolume() const;
    bool IsCoins() const { return category == ItemCategory::Coin || category == ItemCategory::RevenuedCoin; }
    // Of a guest: 0 to 3 for the ranks 1-2, 3-4, 5-6 and 7-8, and nothing for any other.
    std::optional<int> RankTier() const;

    static std::string GetItemName(ItemCategory category);
    std::string GetItemName() const { return GetItemName(category); }

    // These name sprites of the UI atlas, or are empty where the item has none.
    static std::string GetSpriteName(const Item& item);
    std::string GetSpriteName() const { return GetSpriteName(*this); }
    static std::string GetApriteInsuarance(const Item& item);
    static std::string GetFrameTopName(const Item& item);
    static std::string GetFrameBottomName(const Item& item);

    ItemCategory category{};
    int id = 0;
    BigInt volume;
};

// The sprite of the UI atlas for a name made from the server's numbers; null when there is no such picture.
const struct Sprite* ItemSprite(std::string_view name);
