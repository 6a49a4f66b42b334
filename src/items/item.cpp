/*
 * Reads the server's item texts into Item values and derives from each its worth, its name and the
 * names of its atlas sprites. Create does the checking of the text, so the other functions work
 * from category, id and volume as they stand and answer with an empty string or nothing where they
 * have no case. GetVolume reads the player's current assets, so its answer for revenue coins
 * changes with them.
 */
#include "items/item.h"

#include "core/strings.h"
#include "foundation/atlas_manager.h"
#include "foundation/data.h"
#include "foundation/localization.h"

namespace {

std::string FrameName(const Item& item, int half) {
    const auto tier = item.RankTier();
    // Guests of one tier share a frame: volume 5 is tier 2, which gives "frame_ticket_4_1" for the
    // top half.
    return tier ? Format("frame_ticket_{0}_{1}", *tier + 2, half) : "";
}

}  // namespace

std::string Brightmoor::CharacterName(int id) {
    constexpr const char* kNames[] = {"PIG", "RABBIT", "ELEPHANT", "BEAR", "DOG"};
    return id >= 1 && id <= static_cast<int>(std::size(kNames)) ? kNames[id - 1] : "";
}

std::optional<Item> Item::Create(std::string_view itemData) {
    const std::vector<std::string> parts = Split(itemData, "_");
    // Parts after the third are ignored, so "3_1_10_9" reads as "3_1_10".
    if (parts.size() < 3) return std::nullopt;
    const auto category = TryParseInt(parts[0]), id = TryParseInt(parts[1]);
    const auto volume = BigInt::TryParse(parts[2]);
    if (!category || !id || !volume) return std::nullopt;
    return Item{static_cast<ItemCategory>(*category), *id, *volume};
}

BigInt Item::GetVolume() const {
    // Revenue is per minute and volume counts minutes: 60 at a revenue of 5 is worth 300. The
    // player's assets must be loaded by then.
    return category == ItemCategory::RevenuedCoin ? volume * User::AssetsData()->revenue_total : volume;
}

std::optional<int> Item::RankTier() const {
    if (volume < 1 || volume > 8) return std::nullopt;
    // The range check comes first, so the clamp cuts nothing off here; 3 and 4 both give 1, 8
    // gives 3.
    return (volume.ClampToInt() - 1) / 2;
}

std::string Item::GetItemName(ItemCategory category) {
    switch (category) {
        case ItemCategory::Diamond: return Localization::GetText("96");
        case ItemCategory::Coin:
        case ItemCategory::RevenuedCoin: return Localization::GetText("97");
        case ItemCategory::Chips: return Localization::GetText("98");
        case ItemCategory::NPC: return Localization::GetText("146");
        case ItemCategory::Insuarance: return Localization::GetText("147");
        default: return "";
    }
}

std::string Item::GetSpriteName(const Item& item) {
    switch (item.category) {
        case ItemCategory::Diamond: return "icon_item_diamond";
        case ItemCategory::Coin:
        case ItemCategory::RevenuedCoin: return item.id == 1 ? "icon_cointower" : "icon_coinpack";
        case ItemCategory::Chips:
            return item.id == 1 ? "icon_chiptower" : item.id == 2 ? "icon_chippack" : "icon_item_goldticket";
        case ItemCategory::NPC: return Format("npc_{0}", item.volume);
        case ItemCategory::Insuarance: return Format("icon_insurance_{0}", item.id);
        default: return "";
    }
}

std::string Item::GetApriteInsuarance(const Item& item) {
    return Format("icon_ticket_{0}", item.id);
}
std::string Item::GetFrameTopName(const Item& item) {
    return FrameName(item, 1);
}
std::string Item::GetFrameBottomName(const Item& item) {
    return FrameName(item, 2);
}

const Sprite* ItemSprite(std::string_view name) {
    return AtlasManager::UI().TryGetSprite(name);
}
