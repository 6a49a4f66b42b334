/*
 * Checks what reaches the analytics service, what is kept in the saved text Data::AnalyticsData
 * and what goes out as web hits. The tests move the player's clock to cross time limits and
 * restart the game to see what survives a run. The saved text holds eight numbers and the startup
 * time, joined by underscores, and it is read before events and properties are handled. The last
 * test builds its own Player, because the service has to be broken before the game starts.
 */
#include "services/analytics/analytics.h"

#include "journeys/journey.h"
#include "platform/stand_ins/stand_ins.h"
#include "services/analytics/continuous_measurement.h"
#include "services/analytics/firebase_manager.h"

namespace {

using Funnel = FirebaseEventManager;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kHour = 3600;

class Analytics : public Journey {
protected:
    Analytics() : Journey(TestScene([](Node&) {})) {}

    static std::vector<std::string> Events() { return StandIn<StandInAnalytics>().EventNames(); }
};

TEST_F(Analytics, PropertiesKeepToTheirRulesAcrossRuns) {
    Funnel::UpdateFirebaseStateProperty(PropertyName::tutorial, 5);
    Funnel::UpdateFirebaseStateProperty(PropertyName::first_remaining_chips, 2);
    player.Restart();
    // The tutorial value only grows, so 3 does not replace 5, while the first remaining chips keep
    // their first value, 2. The over-24 property is refused because less than a day has passed,
    // which leaves one property sent in this run.
    Funnel::UpdateFirebaseStateProperty(PropertyName::tutorial, 3);
    Funnel::UpdateFirebaseStateProperty(PropertyName::first_remaining_chips, 9);
    Funnel::UpdateFirebaseStateProperty(PropertyName::shop_open_timing_over24, 1);
    Funnel::UpdateFirebaseStateProperty(PropertyName::shop_open_timing_in24, 1);
    EXPECT_THAT(StandIn<StandInAnalytics>().properties, ElementsAre(testing::Pair("shop_open_timing_in24", "1")));
    // The 5, the 1 and the 2 are the tutorial, the in-24 property and the remaining chips; the
    // startup time follows the @.
    EXPECT_EQ(Data::AnalyticsData(), Format("5_0_0_1_0_0_2_0_@{0}", Funnel::StartupTime.Ticks()));
}

TEST_F(Analytics, TheGateTurnsAtExactlyOneDay) {
    // The steps add up: the events are tried at 0, at one minute short of a day and at exactly 24
    // hours, which already counts as over.
    for (const double seconds : {0.0, 24 * kHour - 60, 60.0}) {
        player.clock.Advance(TimeSpan::FromSeconds(seconds));
        Funnel::UpdateFirebaseStateEvent(EventName::start_in24h);
        Funnel::UpdateFirebaseStateEvent(EventName::start_over24h);
    }
    // This event has no time limit and is sent after the first day too.
    Funnel::UpdateFirebaseStateEvent(EventName::login_bonus_r);
    EXPECT_THAT(Events(), ElementsAre("start_in24h", "start_in24h", "start_over24h", "login_bonus_r"));
}

TEST_F(Analytics, ReadsOldAndDamagedTexts) {
    // An older text with five numbers and a written date. Loading fills the missing three with
    // zeros and saves the date as ticks, logging errors but keeping the values.
    Data::AnalyticsData.Set("1_2_3_4_5_@2020/01/02 3:04:05");
    Funnel::LoadFirebaseProperty();
    EXPECT_EQ(Data::AnalyticsData(),
              Format("1_2_3_4_5_0_0_0_@{0}", DateTime::FromParts({2020, 1, 2, 3, 4, 5}).Ticks()));
    EXPECT_THAT(player.LoggedErrors(), ElementsAre("firebaseData error", "firebaseData error"));

    for (const char* damaged : {"1_x_0_0_0_0_0_0_@5", "1_0_0_0_0_0_0_0_"}) {
        Data::AnalyticsData.Set(damaged);
        // Without this the values already loaded would be used and the damaged text never read.
        Funnel::IsPropertyLoaded = false;
        Funnel::UpdateFirebaseStateEvent(EventName::fever);
        EXPECT_THAT(player.LoggedErrors().back(), testing::StartsWith("UpdateFirebaseStateEvent error: "));
    }
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Analytics, AnEventTakesOneParameterOfAKnownType) {
    using Parameter = AnalyticsService::Parameter;
    // A blank event name, an empty parameter name and a bool value each stop their event. A float
    // passes, and an event with a parameter but no value is sent with 0.
    FirebaseManager::Analytics::SendEvent(" ");
    FirebaseManager::Analytics::SendEvent("a", "", 1);
    FirebaseManager::Analytics::SendEvent("a", "p", true);
    FirebaseManager::Analytics::SendEvent("b", "p", 1.5f);
    FirebaseManager::Analytics::SendEvent("c", "p");
    EXPECT_EQ(player.LoggedErrors().size(), 4);
    // An assertion rather than an expectation, since the lines below index into the events.
    ASSERT_THAT(Events(), ElementsAre("b", "c"));
    EXPECT_THAT(StandIn<StandInAnalytics>().events[1].parameters, ElementsAre(Parameter{"p", 0}));
    EXPECT_THAT(StandIn<StandInAnalytics>().events[0].parameters, ElementsAre(Parameter{"p", 1.5}));
}

TEST_F(Analytics, TheWindowedEventIsSentOnceAndOnlyInsideItsWindow) {
    Brightmoor::Firebase::ContinuousMeasurement inside(8, 24, "inside"), missed(8, 24, "missed");
    // Measured once at the start and again only after 32 hours and a minute, so it jumps over the
    // whole window from 8 to 24 hours.
    missed.Measure();
    for (const double seconds : {0.0, 8 * kHour - 60}) {
        player.clock.Advance(TimeSpan::FromSeconds(seconds));
        inside.Measure();
    }
    EXPECT_THAT(Events(), IsEmpty());
    player.clock.Advance(TimeSpan::FromSeconds(60));
    inside.Measure();
    // Exactly 8 hours lies inside the window, and the second call must add nothing.
    inside.Measure();
    player.clock.Advance(TimeSpan::FromSeconds(24 * kHour + 60));
    missed.Measure();
    EXPECT_THAT(Events(), ElementsAre("inside"));
}

TEST_F(Analytics, CountsPlayTimeAndBoots) {
    Data::PlayTime.Set(1'000'000);
    PlayTimeMeasurer::Initialize();
    player.Wait(19.5f);
    player.Restart();
    // Of the 19.5 seconds only the whole 19 are added to the saved total.
    EXPECT_EQ(Data::PlayTime(), 1'000'019);
    EXPECT_EQ(Data::BootCount(), 2);
    player.Away(15);
    EXPECT_EQ(Data::BootCount(), 2);
    // The shorter absence adds the boot that the longer one did not, so the count does not hang on
    // the length of a single absence.
    player.Away(5);
    EXPECT_EQ(Data::BootCount(), 3);
}

TEST_F(Analytics, WebHitsGoOutOnlyToAnAddressThatIsSet) {
    GoogleAnalyticsManager::LogScreen("My Page");
    EXPECT_THAT(player.network.requests, IsEmpty());
    // Taken before the restart and expected in the first hit after it, so the id has to be saved.
    const std::string clientId = GoogleAnalyticsManager::ClientId();

    CurrentPlatform().settings.values["measurement.collection_address"] = server.Url();
    CurrentPlatform().settings.values["measurement.property_id"] = "P-1";
    player.Restart();
    GoogleAnalyticsManager::LogScreen("My Page");
    GoogleAnalyticsManager::LogPurchase(2, "unsent", "n", "s", "4.99", "1", "t", "");
    Brightmoor::GoogleAnalytics::GoogleAnalytics("P-2", "c").LogEvent("e", "d", {{"utm_source", ""}, {"ea", "a/b"}});

    const std::vector<HttpRequest> hits = player.network.RequestsTo("/collect");
    ASSERT_EQ(hits.size(), 3);
    // Values are escaped twice: "My Page" becomes My+Page and then My%2bPage, and further down a/b
    // becomes a%2fb and then a%252fb.
    EXPECT_EQ(hits[0].body, Format("v=1&ul=English&t=screenview&sr=720x1280&an=Brightmoor%2bCasino&tid=P-1&"
                                   "aid=com.tallowmere.brightmoor&cid={0}&av={1}&qt=2500&cd=My%2bPage",
                                   clientId, CurrentPlatform().facts.appVersion));
    EXPECT_THAT(hits[1].body,
                testing::EndsWith("&pr2id=s&pr2nm=n&pr2pr=4.99&pr2qt=1&ta=Google%2520Store&ti=t&tr=4.99&qt=2500"));
    // An empty utm_source is reported as (direct).
    EXPECT_THAT(hits[2].body, testing::EndsWith("&ec=e&ea=a%252fb&cs=(direct)"));
    // Values under a repeated key are joined with a comma, not overwritten.
    EXPECT_THAT(Brightmoor::GoogleAnalytics::GoogleAnalytics::ToDictionary({{"k", "1"}, {"k", "2"}}),
                ElementsAre(testing::Pair("k", "1,2")));
}

TEST(BrokenAnalytics, DropsEventsButKeepsTheFunnel) {
    // The setUp hook runs early enough for startup itself to meet the broken service.
    const Player player({.setUp = [](Application&) { Application::Service<StandInAnalytics>().problem = "Missing"; }});
    Funnel::UpdateFirebaseStateEvent(EventName::fever);
    Funnel::UpdateFirebaseStateProperty(PropertyName::tutorial, 7);
    EXPECT_THAT(Application::Service<StandInAnalytics>().events, IsEmpty());
    // The property is saved although the service could not take it.
    EXPECT_THAT(Data::AnalyticsData(), testing::StartsWith("7_"));
    EXPECT_EQ(player.Scene(), "Title");
    EXPECT_FALSE(Application::Service<StandInAnalytics>().isCollecting);
    FirebaseManager::Analytics::InitializeAnalytics();
    EXPECT_TRUE(Application::Service<StandInAnalytics>().isCollecting);
}

}  // namespace
