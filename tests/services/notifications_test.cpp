/*
 * Checks which local notices the game plans when it is paused, and that it withdraws them when it
 * resumes. The fixture sets up assets that are partly full, and each test changes them through the
 * pointer it shares with User. Fire times are compared as seconds from the player's clock, which
 * moves only when told to, so the delays are exact.
 */
#include <climits>
#include <future>

#include "foundation/timer.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "journeys/journey.h"
#include "platform/stand_ins/stand_ins.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Notices : public Journey {
protected:
    Notices() : Journey(TestScene([](Node&) {})) {
        const DateTime now = player.clock.UtcNow();
        Timer::SetNowDateTime(now);
        assets->storage_limit = 10'000;
        // The safe lacks 6000, at 100 a minute 3600 seconds; 90 have already passed, which leaves
        // 3510.
        assets->aggregate_coin = 4000;
        assets->revenue_total = 100;
        assets->aggregate_datetime = now.AddSeconds(-90);
        // Two chips at 20 minutes each take 2400 seconds, and 300 have passed, which leaves 2100.
        assets->chips = 3;
        assets->max_chips_recovery = 5;
        assets->chips_recovery_time = 20;
        assets->chips_datetime = now.AddSeconds(-300);
        User::SetAssetsData(assets);
    }

    // Titles and delays.
    std::vector<std::pair<std::string, double>> PlannedWhileAway() {
        Application::Current().Pause();
        std::vector<std::pair<std::string, double>> plan;
        for (const auto& notice : service.Planned()) {
            plan.emplace_back(notice.title, (notice.fireTime - player.clock.UtcNow()).TotalSeconds());
        }
        // Resuming clears the plan, so it has to be copied first.
        Application::Current().Resume();
        EXPECT_THAT(service.Planned(), IsEmpty());
        return plan;
    }

    Shared<UserAssetsMpo> assets = Shared<UserAssetsMpo>::New();
    StandInNotifications& service = StandIn<StandInNotifications>();
};

TEST_F(Notices, ArePlannedForWhatIsNotFullYet) {
    EXPECT_THAT(PlannedWhileAway(),
                ElementsAre(Pair("Your tickets are back!", 2100), Pair("Your safe is full!", 3510)));
    // Without revenue the safe never fills, so no notice is planned for it.
    assets->revenue_total = 0;
    EXPECT_THAT(PlannedWhileAway(), ElementsAre(Pair("Your tickets are back!", 2100)));
    assets->chips = 5;
    assets->revenue_total = 1;
    // At 1 a minute this limit lies far beyond an int of seconds, and the delay is clamped.
    assets->storage_limit = BigInt::Pow(10, 30);
    EXPECT_THAT(PlannedWhileAway(), ElementsAre(Pair("Your safe is full!", INT_MAX)));
}

TEST_F(Notices, AreNotPlannedInTheTutorialOrWhenSwitchedOff) {
    TutorialStatusManager::TutorialStatus = {4, 0, 1};
    EXPECT_THAT(PlannedWhileAway(), IsEmpty());
    // A tutorial state that allows notices, so that only the switch can be what holds them back.
    TutorialStatusManager::TutorialStatus = {8, 0, 1};
    Data::IsNotificationOn.Set(false);
    EXPECT_THAT(PlannedWhileAway(), IsEmpty());
}

TEST_F(Notices, AreHandedOnWhenTheyComeDueWithoutAFrameRunning) {
    // Shared with the handler, so the promise lives as long as the handler does.
    const auto shown = std::make_shared<std::promise<std::string>>();
    service.DeliverTo([shown](const NotificationService::Notice& notice) { shown->set_value(notice.title); });
    Application::Current().Pause();
    player.clock.Advance(TimeSpan::FromSeconds(2100));
    // Blocks until the handler has run. No frame is played here, so delivery must not depend on
    // one.
    EXPECT_EQ(shown->get_future().get(), "Your tickets are back!");
    // The safe's notice is due only at 3510 seconds and is still planned.
    EXPECT_EQ(service.Planned().size(), 1);
}

}  // namespace
