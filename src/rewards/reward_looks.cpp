/*
 * Turns an item into a sprite name and a short amount, and applies that look to an achievement's
 * frame, picture and text. It also picks between a record's Japanese and English texts.
 */
#include "rewards/reward_looks.h"

#include "foundation/atlas_manager.h"
#include "foundation/data.h"
#include "foundation/slots_basic_tool.h"

RewardLook RewardLook::Of(const Item& item) {
    switch (item.category) {
        case ItemCategory::Diamond: return {"icon_item_diamond", item.volume.ToString()};
        case ItemCategory::Chips: return {"icon_item_goldticket", item.volume.ToString()};
        // The volume is printed with an "h" after it, so 5 becomes "5h".
        case ItemCategory::Insuarance: return {"icon_insurance_5", item.volume.ToString() + "h"};
        case ItemCategory::Coin:
        case ItemCategory::RevenuedCoin:
            return {"icon_item_coin", SlotsBasicTool::CoinAbbreviatedNotation(item.GetVolume())};
        default: return {};
    }
}

void ShowAchieveReward(const std::optional<Item>& item, Image& frame, Image& picture, Text& amount) {
    // With no item, the category is the enum's zero value and the look below stays empty.
    const ItemCategory category = item ? item->category : ItemCategory{};
    frame.sprite = AtlasManager::UI().GetSprite(category == ItemCategory::Diamond ? "frame_20" : "frame_15");
    if (category == ItemCategory::Missing || category == ItemCategory::NPC) {
        throw std::runtime_error("アチーブの報酬に含まれてはいけないデータです");
    }
    const RewardLook look = item ? RewardLook::Of(*item) : RewardLook{};
    // A look without a sprite leaves the picture as it was, while the amount is overwritten even
    // when empty.
    if (!look.sprite.empty()) picture.sprite = AtlasManager::UI().GetSprite(look.sprite);
    amount.text = look.amount;
}

// Returns a reference to one of its arguments, so the result must not be kept longer than the
// strings passed in.
const std::string& InPlayersLanguage(const std::string& japanese, const std::string& english) {
    return Data::Language() == SystemLanguage::Japanese ? japanese : english;
}
