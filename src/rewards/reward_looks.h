// How the wheels and the achievements show what they give: one plain picture for each kind, and a short amount.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items/item.h"

struct RewardLook {
    // Both empty for guests and for what is no item at all.
    std::string sprite, amount;

    static RewardLook Of(const Item& item);
};

// An achievement's reward in its frame; a text that is no item shows as a kind without a look, with no amount. Throws
// for the kinds that no achievement may give.
void ShowAchieveReward(const std::optional<Item>& item, Image& frame, Image& picture, Text& amount);

// Of the two texts that a record carries, the one in the player's language.
const std::string& InPlayersLanguage(const std::string& japanese, const std::string& english);
