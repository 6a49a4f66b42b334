/*
 * Builds the town's floor from object records and checks which sprites and nodes result.
 * Initialize may be called repeatedly on one floor and has to replace what it built before. The
 * transformation test sets IsTransformType before Initialize, because that call decides which
 * object starts hidden.
 */
#include "engine/ui/image.h"
#include "town/town_fixture.h"

namespace {

using Floor = Town;

// Searches the whole subtree. A running image must have a sprite, since its name is read without a
// check.
bool Shows(Node& under, std::string_view sprite) {
    return std::ranges::any_of(under.GetAllInChildren<Image>(), [&](const Ref<Image>& image) {
        return image->IsRunning() && image->sprite->name == sprite;
    });
}

TEST_F(Floor, ShowsTheNearestAppearanceAndReplacesWhatStoodThere) {
    // Pairs of the appearance asked for and the one shown, held within 1 to 4: -2 gives 1 and 9
    // gives 4. All rounds use the same floor, so a leftover object would push the child count
    // above 6.
    for (const auto& [appearance, shown] : {std::pair{-2, 1}, {0, 1}, {2, 2}, {3, 3}, {4, 4}, {9, 4}}) {
        RecordList<CasinoObjectMpo> objects = CasinoObjects(appearance);
        // A seventh type has no interior, so it must add no child and cause no failure.
        objects.Add().type = static_cast<CasinoObjectType>(7);
        floor->Initialize(objects);
        player.Frames(1);
        EXPECT_EQ(floor->node->ChildCount(), 6);
        EXPECT_EQ(floor->SlotList().size(), 18);
        for (const char* object : {"hall", "cashier", "floor_machine", "statue", "plant", "fountain"}) {
            EXPECT_TRUE(Shows(*floor->node, Format("{0}_{1}", object, shown))) << object << appearance;
        }
        for (int type = 1; type <= 6; ++type) {
            EXPECT_NE(FindSprite(Brightmoor::CasinoInterior::GetInteriorName(type, appearance)), nullptr);
        }
    }
    EXPECT_EQ(Brightmoor::CasinoInterior::GetInteriorName(7, 1), "");
}

TEST_F(Floor, AnObjectStaysHiddenUntilItsTransformation) {
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        const int index = CasinoManager::GetInteriorIndexRemoveSlot(type);
        // A negative index marks the type that stands for the slot machines, which have no entry
        // in Interiors. For it the last machine is the one watched, and no interior is hidden.
        floor->IsTransformType = index < 0 ? CasinoManager::kTransformSlots : index;
        floor->Initialize(CasinoObjects(2));
        const Ref<Node> object = index < 0 ? floor->SlotList().back()->node : floor->Interiors[index]->node;
        player.Frames(5);
        EXPECT_FALSE(object->IsActiveSelf());
        EXPECT_EQ(std::ranges::count(floor->Interiors, false, [](auto& each) { return each->node->IsActiveSelf(); }),
                  index < 0 ? 0 : 1);

        const Task<> transformation = index < 0 ? floor->StartTransformSlots() : floor->StartTransformInterior(type);
        player.Frames(60);
        EXPECT_FALSE(transformation.IsDone());
        player.Until([&] { return transformation.IsDone(); }, "the transformation", 2);
        player.Frames(5);
        EXPECT_EQ(object->Get<Animator>()->CurrentState().name, "Idle");
    }
}

TEST_F(Floor, EmotionsRepeatAndFollowTheirPercentage) {
    floor->Initialize(CasinoObjects(1));
    for (const int percentage : {0, 100}) {
        // 0 picks machine 0 and 100 picks machine 1, so the second case starts on a machine that
        // has shown no bubble yet.
        const Ref<SlotObject> machine = floor->SlotList()[percentage / 100];
        machine->Initialize();
        machine->PlaySlotEmotion(percentage);
        const auto shows = [&](bool happy) {
            return Shows(*machine->node, happy ? "emotion_happy" : "emotion_gloomy");
        };
        for (int round = 0; round < 3; ++round) {
            player.Until([&] { return shows(true) || shows(false); }, "a bubble", 4);
            EXPECT_EQ(shows(true), percentage == 100);
            player.Until([&] { return !shows(true) && !shows(false); }, "the rest", 4);
        }
    }
}

}  // namespace
