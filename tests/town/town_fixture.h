// The town by itself, without a server or a screen over it.
#pragma once

#include <gtest/gtest.h>

#include "app/player.h"
#include "town/town_view.h"

// The six objects, all of one appearance.
inline RecordList<CasinoObjectMpo> CasinoObjects(int appearance) {
    RecordList<CasinoObjectMpo> objects;
    for (int type = 1; type <= 6; ++type) {
        CasinoObjectMpo& object = objects.Add();
        object.id = type;
        object.type = static_cast<CasinoObjectType>(type);
        object.appearance = appearance;
    }
    return objects;
}

// A home record whose five guests have that rank.
inline HomeMpo HomeOfGrade(int grade) {
    HomeMpo home;
    for (int guest = 0; guest < 5; ++guest) home.npcs.Add().value = grade;
    return home;
}

class Town : public testing::Test {
protected:
    Ref<CasinoManager> floor;
    Ref<Brightmoor::NPC::NPCMoveManager> guests;
    Player player{TestScene([this](Node& root) {
        floor = BuildTown(root);
        guests = BuildTownGuests(root);
    })};
};
