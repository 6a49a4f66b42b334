/*
 * Fills the list of owned guests from the home record, one row for each guest. Rows are kept in
 * nodeLists between calls, and the loop rewrites what they show.
 */
#include "menus/have_item_page.h"

#include "core/format.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/helpers/object_utility.h"
#include "items/item.h"

void HaveItemPage::Initialize() {
    GenerateNode(HomeHandoff::HomeData->npcs);
}

void HaveItemPage::GenerateNode(const RecordList<NpcMpo>& npcs) {
    // The index relies on a new row not being in nodeLists yet: with two rows there, the third
    // takes npcs[2].
    ObjectUtility::CreateNode(npcNode, npcs.Count(), nodeLists,
                              [&](const Ref<NpcNode>& row) { row->Id = npcs[nodeLists.size()]->id; });
    for (int i = 0; i < npcs.Count(); ++i) {
        const Item guest{ItemCategory::NPC, npcs[i]->id, npcs[i]->value};
        // A rank that is none of the eight looks like the lowest, without its picture.
        const int tier = guest.RankTier().value_or(0);
        NpcNode& row = *nodeLists[i];
        row.NpcText->text = Brightmoor::CharacterName(guest.id);
        // There are four colours, so a tier above 3 would throw here.
        row.NpcText->color = colors.at(tier);
        row.IconNpc->sprite = ItemSprite(Format("icon_chara_{0}", guest.id));
        row.IconItem->sprite = ItemSprite(guest.GetSpriteName());
        row.Frame->sprite = ItemSprite(Format("frame_ticket_{0}_1", tier + 2));
    }
}
