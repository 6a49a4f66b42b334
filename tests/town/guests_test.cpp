/*
 * Checks the guests who walk, play and pay in the town, from their headings and models up to an
 * hour of simulated time. Initialize fills the town from a home record, after which guests act by
 * themselves as frames pass, so tests wait for a state and then read the manager's lists. Two
 * geometric helpers turn world positions into plan pixels to tell whether a guest stands somewhere
 * it must not. The long test compares the manager's own bookkeeping with what the guests report
 * after every frame.
 */
#include <set>

#include "engine/scene/time.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "town/town_fixture.h"

using namespace Brightmoor::NPC;

namespace {

using Guests = Town;

// Works on a copy, so the manager's lists stay as they are. The celebrity is taken out because it
// does not count towards the crowd.
std::vector<Ref<NPCMove>> Everyone(const NPCMoveManager& town) {
    std::vector<Ref<NPCMove>> all = town._npcList;
    all.insert(all.end(), town._npcBelongGroup.begin(), town._npcBelongGroup.end());
    std::erase(all, town._selebNPC);
    return all;
}

int Seated(const NPCMoveManager& town) {
    return static_cast<int>(std::ranges::count(Everyone(town), ActType::PlaySlot, [](auto& g) { return g->Act(); }));
}

// The ground that things stand on, in pixels of the plan.
bool IsBlocked(Vec3 world) {
    using namespace TownPlan;
    // The world's origin lies at (360, 640) on the plan, and y is turned over: it grows upwards in
    // the world and downwards on the plan.
    const Vec2 place{360 + world.x * kPixelsPerUnit, 640 - world.y * kPixelsPerUnit};
    const auto within = [&](Vec2 center, Vec2 size) { return Rect::FromCenter(center, size).Contains(place); };
    for (int machine = 0; machine < kMachines; ++machine) {
        // The box reaches from 78 pixels above the machine's foot to 2 below it.
        if (within(MachineFoot(machine) - Vec2{0, 38}, {66, 80})) return true;
    }
    // The wall has an opening 236 pixels wide, from x 242 to 478, through which guests may pass.
    const bool inWall = place.y > 794 && place.y < 840 && std::abs(place.x - 360) > 118;
    // Scaling by the radii 100 and 58 turns the fountain's ellipse into a unit circle, so a length
    // below 1 lies inside it.
    const Vec2 fromFountain = (place - kFountain) * Vec2{1 / 100.f, 1 / 58.f};
    return inWall || fromFountain.Length() < 1 || within(kStatue, {110, 36}) ||
           within(kCashier - Vec2{0, 30}, {200, 70}) || within(kPlants[0], {56, 24}) || within(kPlants[1], {56, 24});
}

// Where a guest's feet would put its head over the sign on the cashier's counter.
bool HidesTheSign(Vec3 world) {
    using namespace TownPlan;
    const Vec2 place{360 + world.x * kPixelsPerUnit, 640 - world.y * kPixelsPerUnit};
    constexpr float kSignBottom = kCashier.y - 7, kGuestHeight = 84, kGuestHalfWidth = 26, kSignHalfWidth = 52;
    // The guest's picture rises 84 pixels from its feet, so feet less than that below the sign's
    // lower edge put the guest over it. Sideways the two overlap while their centres are less than
    // 52 + 26 = 78 pixels apart.
    return std::abs(place.x - kCashier.x) < kSignHalfWidth + kGuestHalfWidth && place.y > kSignBottom &&
           place.y < kSignBottom + kGuestHeight;
}

TEST(Headings, RunClockwiseFromStraightUp) {
    const std::pair<Vec2, float> cases[] = {{{0, 1}, 0},    {{1, 1}, 45},   {{1, 0}, 90},
                                            {{0, -1}, 180}, {{-1, 0}, 270}, {{-1, 1}, 315}};
    for (const auto& [way, degrees] : cases) {
        // Adding 1 before wrapping keeps straight up away from the seam, where a tiny negative
        // angle would wrap to almost 360 instead of 0. It also lets -45 pass as 315.
        EXPECT_NEAR(Wrap(NPCUtility::GetDegreeByTwoPositions(way) + 1, 360), degrees + 1, 0.01);
    }
}

TEST(Animals, StayUnderEightHundredTrianglesAndHaveEveryColour) {
    for (int kind = 0; kind < Animals::kKinds; ++kind) {
        const auto animal = static_cast<Animal>(kind);
        size_t triangles = 0;
        for (const char* part : {"head", "body"}) {
            const Mesh& mesh = *Model::Load(Animals::NameOf(animal)).FindMesh(part);
            triangles += mesh.triangles.size();
            for (int variant = 1; variant <= Animals::kVariants; ++variant) {
                const Material* material = Material::Find("Material/" + Animals::MaterialName(animal, part, variant));
                ASSERT_NE(material, nullptr);
                for (const std::string& paint : mesh.paints) {
                    // A paint that starts with '#' is a colour in itself. Any other is a name that
                    // the material of every variant has to define.
                    EXPECT_TRUE(paint.starts_with('#') || material->colors.contains(paint)) << material->name << paint;
                }
            }
        }
        EXPECT_LT(triangles, 800) << Animals::NameOf(animal);
    }
}

TEST(Animals, StayUnderEightHundredTrianglesInTheirOutfits) {
    for (Animals::Look look : {Animals::Celebrity(), Animals::Clerk()}) {
        const Model& model = Model::Load(Animals::NameOf(look.kind), Animals::TownDetail(look));
        // The outfit lists only the extra parts, so head and body are added to count the whole
        // figure.
        look.outfit.insert(look.outfit.end(), {"head", "body"});
        size_t triangles = 0;
        for (const std::string& part : look.outfit) triangles += model.FindMesh(part)->triangles.size();
        EXPECT_LT(triangles, 800) << look.costume;
    }
}

TEST_F(Guests, StartAsManyAsTheBestRankSays) {
    struct Case {
        int rank, seated, members, limit;
    };
    // Ranks of 0 and below give the same crowd as rank 1, and 99 still gives a bounded one. In
    // each case the limit is twice the number seated at the start.
    for (const Case& c :
         {Case{1, 2, 0, 4}, {3, 3, 4, 6}, {7, 8, 10, 16}, {0, 2, 0, 4}, {-5, 2, 0, 4}, {99, 9, 12, 18}}) {
        SCOPED_TRACE(c.rank);
        player.Restart();
        guests->Initialize(HomeOfGrade(c.rank));
        EXPECT_EQ(Seated(*guests), c.seated);
        EXPECT_EQ(std::ssize(guests->_npcBelongGroup), c.members);
        EXPECT_EQ(guests->_npcMaxNum, c.limit);
    }
}

TEST_F(Guests, StayAwayDuringTheFirstTutorial) {
    TutorialStatusManager::TutorialStatus = {4, 0, 1};
    guests->Initialize(HomeOfGrade(8));
    player.Wait(7);
    EXPECT_TRUE(Everyone(*guests).empty());
    EXPECT_FALSE(player.Sees("Celebrity"));
}

TEST_F(Guests, ComeBackFromHidingWhereAndAsTheyWere) {
    guests->Initialize(HomeOfGrade(1));
    player.Until([&] { return Everyone(*guests).size() == 3; });
    // Rank 1 starts with two seated guests, so the third child is the first who came in
    // afterwards, and that one is walking.
    const Ref<NPCMove> walker = guests->_createTransform->Child(2).Get<NPCMove>();
    const Vec3 place = walker->node->Position();

    guests->SetHideNPC(true);
    player.Wait(5);
    guests->SetHideNPC(false);
    // Compared before another frame runs, so any difference would come from the time in hiding and
    // not from walking on.
    EXPECT_EQ(walker->node->Position(), place);
    player.Frames(2);
    EXPECT_EQ(walker->_npcAnimator->CurrentState().name, "Walk");
}

TEST_F(Guests, FillTheMachinesDuringASpeedUpAndCalmDownAfterIt) {
    guests->Initialize(HomeOfGrade(4));
    const Task<> speedUp = guests->AccelerationAllNPC();
    player.Until([&] { return Seated(*guests) == TownPlan::kMachines; });
    // The machines must all be taken while the speed-up is still running, not merely by the time
    // it ends.
    EXPECT_FALSE(speedUp.IsDone());
    player.Until([&] { return speedUp.IsDone(); });
    EXPECT_EQ(std::ranges::count(Everyone(*guests), true, [](auto& g) { return g->IsAcceleration(); }), 0);
    player.Until([&] { return Seated(*guests) < TownPlan::kMachines; });
}

TEST_F(Guests, TheCelebrityWalksOffAndIsBackInPlaceWhenShownAgain) {
    guests->Initialize(HomeOfGrade(1));
    const Ref<Node> dog = guests->_selebNPC->node;
    const Vec2 place = dog->Position().XY();
    guests->SwitchSelebDogDisplay(true);
    guests->ReturnSelebDog();
    // The condition is evaluated again and again while waiting, so it also checks the dog's path
    // along the way until the dog is switched off.
    player.Until([&] {
        EXPECT_FALSE(IsBlocked(dog->Position()));
        return !dog->IsActiveSelf();
    });
    guests->SwitchSelebDogDisplay(true);
    player.Wait(1);
    EXPECT_EQ(dog->Position().XY(), place);
}

class AnHourInTown : public Town, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void CheckMachines(double now) {
        std::set<int> held;
        for (const Ref<NPCMove>& guest : Everyone(*guests)) {
            if (guest->PointNo < 0) continue;
            // Numbers both sides in one row: the left machines are 0 to 8 and the right ones 9 to
            // 17, so point 4 on the right is machine 13. A negative PointNo means that the guest
            // holds none.
            const int machine = guest->PointNo + (guest->PointArea == AreaType::CasinoLeft ? 0 : 9);
            ASSERT_TRUE(held.insert(machine).second) << "two guests hold machine " << machine;
            // Stores the present holder and restarts the clock only when it differs from the one
            // seen at the last check.
            if (std::exchange(holder_[machine], guest->CharacterNo) != guest->CharacterNo) heldSince_[machine] = now;
            ASSERT_LT(now - heldSince_[machine], 1500) << "machine " << machine << " is never given up";
        }
        for (int machine = 0; machine < TownPlan::kMachines; ++machine) {
            const bool isTaken =
                machine < 9 ? guests->_leftSlotVacancy[machine] : guests->_rightSlotVacancy[machine - 9];
            ASSERT_EQ(isTaken, held.contains(machine)) << "machine " << machine;
            // Forgetting the holder lets the same guest come back later and begin a new spell with
            // a new start time.
            if (!isTaken) holder_[machine] = -1;
        }
    }

    void CheckCrowd() {
        std::array<int, 4> members{};
        for (const Ref<NPCMove>& member : guests->_npcBelongGroup) ++members.at(member->GroupNo);
        // The groups are counted from the guests themselves and must match the manager's own
        // tally, which would drift if a guest left without being taken off it.
        ASSERT_EQ(members, guests->_npcGroupManager->_existSlotGroupNum);
        ASSERT_LE(std::ranges::max(members), 4);
        ASSERT_EQ(members[2], 0);

        const auto everyone = Everyone(*guests);
        ASSERT_LE(everyone.size(), 18 + 12 + 6);
        ASSERT_LE(guests->_npcActList.size(), everyone.size());
        ASSERT_EQ(guests->_createTransform->ChildCount(), std::ssize(everyone));
        for (const Ref<NPCMove>& guest : everyone) {
            const Vec3 at = guest->node->Position();
            ASSERT_FALSE(IsBlocked(at)) << "a guest walks through something at " << at.x << ", " << at.y;
        }
    }

private:
    std::array<int, TownPlan::kMachines> holder_{};
    std::array<double, TownPlan::kMachines> heldSince_{};
};

TEST_P(AnHourInTown, NothingIsHeldTwiceOrForEverAndNothingPilesUp) {
    const auto [grade, seed] = GetParam();
    // The town and the test's events draw from separate generators, so the events take no numbers
    // from the town's sequence. The fixed seed makes a run repeatable.
    Random::SetSource(std::make_shared<SeededRandom>(seed));
    SeededRandom events(seed);
    guests->Initialize(HomeOfGrade(grade));
    // At 24 times the speed, the 3600 seconds pass in 150 seconds of unscaled time.
    Time::timeScale = 24;

    int payments = 0;
    double lastPayment = 0;
    std::set<int> payers;
    while (Time::time < 3600) {
        if (events.Range(0, 900) == 0) guests->AccelerationAllNPC().Forget();
        // Hiding starts in roughly one frame of 600 but ends in about one of 10, so the guests
        // stay hidden only briefly.
        if (events.Range(0, guests->HideNPC() ? 10 : 600) == 0) guests->SetHideNPC(!guests->HideNPC());
        player.Frames(1);

        // A failed ASSERT only leaves the helper it stands in. This wrapper makes it end the test
        // as well.
        ASSERT_NO_FATAL_FAILURE(CheckMachines(Time::time));
        ASSERT_NO_FATAL_FAILURE(CheckCrowd());
        int atCashier = 0;
        for (const Ref<NPCMove>& guest : guests->_npcList) {
            if (guest->Act() != ActType::StopByCashier) continue;
            ASSERT_FALSE(HidesTheSign(guest->node->Position())) << "the guest who pays hides the cashier's sign";
            ++atCashier;
            // A guest stays at the counter for many frames, and the set makes each CharacterNo
            // count once.
            payments += payers.insert(guest->CharacterNo).second;
        }
        ASSERT_LE(atCashier, 1);
        // The time moves on while someone pays or the cashier is free. The difference therefore
        // grows only while the cashier is reserved and nobody stands there, which may not last 60
        // seconds.
        if (atCashier > 0 || !guests->_alreadyUseCashier) lastPayment = Time::time;
        ASSERT_LT(Time::time - lastPayment, 60) << "the cashier is never freed";
    }
    EXPECT_GT(payments, 100);
    EXPECT_TRUE(player.LoggedErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Grades, AnHourInTown, testing::Combine(testing::Values(1, 4, 8), testing::Values(1, 2, 3)));

}  // namespace
