#include "journeys/journey.h"
#include "platform/stand_ins/stand_ins.h"
#include "server/client/loading.h"
#include "services/analytics/play_statistics.h"

namespace {

using OutsideServices = Journey;

TEST_F(OutsideServices, AVideoThatIsAbandonedOrNeverComesPaysNothingAndFreesTheScreen) {
    StartAtHome();
    const auto askForTickets = [&] {
        player.WaitAndTap("TicketReward");
        player.WaitAndTap("TicketOffer/offer.watch");
    };
    // Three attempts follow: a video closed early, one that fails to load and one that never
    // answers. The zero at the end covers all of them.
    askForTickets();
    StandIn<StandInAds>().loading = StandInAds::Outcome::Fails;
    player.WaitAndTap("HouseAd/Close");
    askForTickets();
    player.Until([] { return !Loading::IsOpen(); });
    StandIn<StandInAds>().loading = StandInAds::Outcome::NeverAnswers;
    askForTickets();
    player.Until("TicketReward");
    EXPECT_TRUE(player.Logged("AdVideo : TimeOut"));
    EXPECT_EQ(TimesRequested("GetChipsReward"), 0);
}

TEST_F(OutsideServices, DiamondsBoughtAtHomeShowInTheHeader) {
    StartAtHome();
    player.WaitAndTap("Header/Diamonds");
    player.WaitAndTap("Popular/Buy");
    player.WaitAndTap("Sheet/Confirm");
    player.WaitAndTap("DiamondShop/Close");
    EXPECT_THAT(player.Text("Header/Diamonds"), testing::StartsWith("680"));
}

TEST_F(OutsideServices, ALongTimePlayerIsAskedForAReviewOnComingHomeFromAVisit) {
    StartAtHome();
    PlayTimeMeasurer::time = PlayTimeMeasurer::OnePlayTime = 600;
    for (const char* control : {"Footer/Visit", "Enter", "Spin"}) player.WaitAndTap(control);
    // The condition also acts: it taps Back whenever that is possible, until the visit's result
    // has been requested.
    player.Until([&] {
        if (player.CanTap("Back")) player.Tap("Back");
        return TimesRequested("Visit/Result") > 0;
    });
    player.WaitAndTap("slot.go_home");
    player.UntilText("Are you enjoying");
    EXPECT_EQ(player.Scene(), "Home");
}

}  // namespace
