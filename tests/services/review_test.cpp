/*
 * Checks when a player who comes home from the slots is asked for a review, where the answers lead
 * and how a developer resets the question. Each homecoming reloads a scene that holds just the
 * review screen, while the stored answer outlives the reload and decides the next one.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "journeys/journey.h"
#include "kit/window.h"
#include "services/analytics/play_statistics.h"
#include "services/review/review_manager.h"

namespace {

class Review : public Journey {
protected:
    Review() : Journey(TestScene([](Node& root) { BuildReviewManager(kit::Screen(root)); })) {
        BeRegistered();
        Data::GeneralList = server.GetEconomy().generals;
    }

    // The last scene is set before the load and the play times after two frames, so the given
    // values still stand when ShowReview reads them.
    bool IsAskedOnComingHome(double totalSeconds, double secondsThisRun = 180, bool fromSlot = true) {
        ReviewManager::SetLastSceneSlotGame = fromSlot;
        Scenes::Load("Test");
        player.Frames(2);
        PlayTimeMeasurer::time = totalSeconds;
        PlayTimeMeasurer::OnePlayTime = secondsThisRun;
        const auto review = Scenes::Find<ReviewManager>();
        review->ShowReview(ReviewManager::kAfterSlotGame);
        return review->enjoyConfirmDialog->IsOpened();
    }
};

// 600 seconds in all, 180 in this run and a return from the slots are needed; each refusal at
// first misses one condition. Later is counted from the asking: 4599 is 3599 seconds after 1000,
// and 4602 is 3602.
TEST_F(Review, AsksOnlyAfterEnoughPlayAndAgainAnHourAfterLater) {
    EXPECT_FALSE(IsAskedOnComingHome(599));
    EXPECT_FALSE(IsAskedOnComingHome(600, 179));
    EXPECT_FALSE(IsAskedOnComingHome(600, 180, false));
    TutorialStatusManager::TutorialStatus = {7, 0, 1};
    EXPECT_FALSE(IsAskedOnComingHome(600));
    TutorialStatusManager::TutorialStatus = {8, 0, 1};

    ASSERT_TRUE(IsAskedOnComingHome(1000));
    player.WaitAndTap("review.love_it");
    player.WaitAndTap("review.later");
    EXPECT_FALSE(IsAskedOnComingHome(4599));
    ASSERT_TRUE(IsAskedOnComingHome(4602));
    player.WaitAndTap("review.love_it");
    player.WaitAndTap("review.write");
    EXPECT_THAT(player.openedUrls, testing::ElementsAre(Data::StoreURL()));
    EXPECT_FALSE(IsAskedOnComingHome(99'999));
}

TEST_F(Review, AnOpinionReachesTheServer) {
    ASSERT_TRUE(IsAskedOnComingHome(600));
    player.WaitAndTap("review.not_really");
    // Sending while the field is blank must store nothing, so the list below holds one opinion.
    player.WaitAndTap("review.send");
    player.WaitAndTap("Opinion/Field");
    player.Type("もっとゾウを & more");
    player.Tap("review.send");
    server.Arrange([](Backend::Turn& turn) {
        EXPECT_THAT(turn.database.FeedbackOf(turn.account.id),
                    testing::ElementsAre(testing::Field(&Backend::Feedback::comment, "もっとゾウを & more")));
    });
    EXPECT_FALSE(IsAskedOnComingHome(99'999));
}

TEST_F(Review, ADeveloperCanResetItAndHurryTimeOn) {
    EXPECT_FALSE(player.Sees("review.reset"));
    server.Arrange([](Backend::Turn& turn) { turn.account.isDeveloper = true; });
    User::SetAssetsData(Share(server.Assets()));
    CurrentPlatform().settings.values["development.review_keys"] = "true";
    // Both play times suffice here, so this state alone blocks the question until the reset.
    Data::ReviewState.Set(1);
    EXPECT_FALSE(IsAskedOnComingHome(600));
    player.Tap("review.reset");
    EXPECT_TRUE(IsAskedOnComingHome(600));

    player.Send({.kind = InputEvent::Kind::LetterDown, .letter = 's'});
    EXPECT_EQ(Time::timeScale, 100);
    player.Send({.kind = InputEvent::Kind::LetterUp, .letter = 's'});
    EXPECT_EQ(Time::timeScale, 1);
}

}  // namespace
