// The guests that the player owns, with their ranks.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/page_base.h"
#include "server/records/records.h"

class NpcNode : public Component {
public:
    Ref<Text> NpcText;
    // The rank, the portrait and the card.
    Ref<Image> IconItem, IconNpc, Frame;
    // The guest that the row was first made for.
    int Id = 0;
};

class HaveItemPage : public PageBase {
public:
    // From the home record.
    void Initialize() override;
    void GenerateNode(const RecordList<NpcMpo>& npcs);

    // The template.
    Ref<NpcNode> npcNode;
    // Of the name, for each pair of ranks.
    std::array<Color, 4> colors;

private:
    std::vector<Ref<NpcNode>> nodeLists;
};
