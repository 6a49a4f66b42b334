#include "core/random.h"
#include "engine/scene/scenes.h"
#include "journeys/journey.h"
#include "platform/stand_ins/stand_ins.h"
#include "server/client/url.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_presenter.h"
#include "services/ads/other_ads.h"

namespace {

using Outcome = StandInAds::Outcome;
using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public Journey {
protected:
    Ads() : Journey(TestScene([](Node&) {})) {}

    static Shared<AdInfoesMpo> Table(int version, std::initializer_list<AdInfoMpo> rows) {
        AdInfoesMpo table{.ver = version};
        for (const AdInfoMpo& row : rows) table.AdInfoes.Add() = row;
        return Share(table);
    }

    void Start() {
        Finish(AdPresenter::InitializeAd());
        player.Frames(2);
    }
    // The lambda keeps the bare pointer, so the text must outlive the callback; string literals
    // do.
    Action Note(const char* what) {
        return [this, what] { calls.emplace_back(what); };
    }
    void ShowVideo() { AdVideo::Show(Note("close"), Note("reward"), Note("failed")); }
    void ShowInterstitial() { AdInterstitial::Show(Note("finish"), AdInterstitial::InterstitialType::GameStart); }
    // Those since the last look.
    std::vector<std::string> CallsAfter(float seconds) {
        player.Wait(seconds);
        return std::exchange(calls, {});
    }

    StandInAds& network = StandIn<StandInAds>();
    std::vector<std::string> calls;
};

TEST_F(Ads, TheNewestTableIsKeptAndADamagedOneIsDropped) {
    EXPECT_EQ(AdManager::GetAdType(1), -1);
    AdManager::SetAd(Table(5, {{1, 0, 70}, {3, 0, 200}}));
    EXPECT_EQ(Preferences::GetString(AdManager::cacheKey), "146,146,147,1,0,70,147,3,0,204,200,5");
    // The version is again 5, so this table is ignored: spot 3 keeps type 0 instead of turning to
    // 7.
    AdManager::SetAd(Table(5, {{3, 7, 100}}));
    EXPECT_EQ(AdManager::GetAdType(3), 0);

    Preferences::SetString(AdManager::cacheKey, "146,145,,147");
    // The first call throws on the damaged text but also gets rid of it, so the same call then
    // succeeds. The table in use afterwards has a row for spot 1 and none for spot 3.
    EXPECT_THROW(AdManager::SetAd(nullptr), std::exception);
    AdManager::SetAd(nullptr);
    EXPECT_EQ(AdManager::GetAdType(1), 0);
    EXPECT_EQ(AdManager::GetAdType(3), -1);
    EXPECT_EQ(AdManager::DataVer(), 5);
    EXPECT_EQ(Finish(Kestrel::Ad::AdController(Url::Main()).GetAdList(0, "1.0", nullptr))->AdInfoes[0]->percent, 100);
}

TEST_F(Ads, DrawsPassOverAbsentRowsAndOtherSpots) {
    const auto table = Table(1, {{1, 0, 30}, {2, 9, 100}, {1, 1, 50}});
    table->AdInfoes.insert(table->AdInfoes.begin(), nullptr);
    AdManager::SetAd(table);
    // One number for each draw the three calls below make. The null row and the row of spot 2 use
    // up none.
    const auto random = std::make_shared<ScriptedRandom>(std::deque<double>{29, 30, 50, 30, 49});
    Random::SetSource(random);
    // Draws 29 of 100, which is below the 30 percent of the first row.
    EXPECT_EQ(AdManager::GetAdType(1), 0);
    // Draws 30 of 100, which just misses the first row, then 50 of the remaining 70, which just
    // misses the second row's 50. With no row left the answer is -1.
    EXPECT_EQ(AdManager::GetAdType(1), -1);
    // The forced draw starts from the sum of the spot's rows, 30 + 50 = 80, instead of 100. A 30
    // misses the first row, and the 49 of the remaining 50 takes the second; the last row cannot
    // be missed, so a spot with rows gets a type.
    EXPECT_EQ(AdManager::ForceGetAdType(1), 1);
    using Call = ScriptedRandom::Call;
    EXPECT_THAT(random->calls, ElementsAre(Call{0, 100}, Call{0, 100}, Call{0, 70}, Call{0, 80}, Call{0, 50}));
}

TEST_F(Ads, OnlyAWatchedVideoEarnsItsReward) {
    Start();
    ShowVideo();
    player.WaitAndTap("HouseAd/Claim");
    EXPECT_THAT(CallsAfter(0.1f), ElementsAre("close", "reward"));
    EXPECT_THAT(StandIn<StandInAnalytics>().EventNames(), ElementsAre("rewards", "rewards_in24h"));

    ShowVideo();
    player.UntilText("Reward in 4 s");
    // A minute away must not count towards the four seconds still to watch, so closing afterwards
    // brings no reward.
    player.Away(60);
    player.Tap("HouseAd/Close");
    EXPECT_THAT(CallsAfter(10), ElementsAre("close"));
    EXPECT_THAT(player.LoggedErrors(), IsEmpty());
}

TEST_F(Ads, EveryFailureEndsTheRequestOnceAndShowsNothingLater) {
    // Expects one failed request, then repairs everything and waits 35 seconds, longer than a
    // request stays open, to catch a late callback. Because of the repair, each cause has to be
    // set right before its call.
    const auto expectFailure = [&](const char* cause) {
        ShowVideo();
        EXPECT_THAT(CallsAfter(0.2f), ElementsAre("close", "failed")) << cause;
        network.loading = Outcome::Succeeds;
        network.refusesToShow = network.failsToOpen = false;
        player.network.isOn = true;
        EXPECT_THAT(CallsAfter(35), IsEmpty()) << cause;
    };
    // Start has not run yet, so this request meets ads that were never initialized.
    expectFailure("not started");
    network.loading = Outcome::Fails;
    Start();
    expectFailure("no fill");
    player.network.isOn = false;
    expectFailure("no network");
    network.refusesToShow = true;
    expectFailure("refused");
    network.failsToOpen = true;
    expectFailure("failed to open");
    EXPECT_EQ(network.timesShown, 0);
}

TEST_F(Ads, AVideoThatLoadsTooLateWaitsForTheNextRequest) {
    network.starting = network.loading = Outcome::NeverAnswers;
    Start();
    // Start returns although the network never answered, because initialization stops waiting
    // after five seconds.
    EXPECT_TRUE(player.Logged("広告の初期化が5秒以内に終わりませんでした。"));
    ShowVideo();
    EXPECT_THAT(CallsAfter(29.5f), IsEmpty());
    // The request gives up between 29.5 and 30.5 seconds; on this path close is reported both
    // before and after the failure.
    EXPECT_THAT(CallsAfter(1), ElementsAre("close", "failed", "close"));

    network.AnswerLate();
    player.Wait(1);
    EXPECT_EQ(network.timesShown, 0);
    ShowVideo();
    player.Until("HouseAd/Close");
    // The ad that arrived late serves this second request, so the network was asked only once.
    EXPECT_EQ(network.requestedUnits.size(), 1);
}

TEST_F(Ads, FailedPreloadsAreTriedAgainAfterGrowingPauses) {
    network.loading = Outcome::Fails;
    Start();
    // The pauses double from one second, so the next attempt would come at 31 seconds, outside
    // this wait.
    player.Wait(20);
    // At 0, 1, 3, 7 and 15 seconds.
    EXPECT_EQ(network.requestedUnits.size(), 5);
}

TEST_F(Ads, TestModeAndTheEditorNeedNoNetwork) {
    CurrentPlatform().settings.values["ads.is_test"] = "true";
    Start();
    ShowVideo();
    EXPECT_THAT(CallsAfter(0.2f), ElementsAre("close", "reward"));
    CurrentPlatform().settings.values["development.is_editor"] = "true";
    ShowVideo();
    // Read without any waiting: in the editor both callbacks run before Show returns.
    EXPECT_THAT(calls, ElementsAre("close", "reward"));
    EXPECT_THAT(network.requestedUnits, IsEmpty());
}

TEST_F(Ads, AnInterstitialShowsOnlyWhenPlacedAndLoadedAndAlwaysFinishes) {
    // The table in use after this call has no row for spot 3, so the first interstitial finishes
    // without being shown.
    AdManager::SetAd(nullptr);
    Resources::Load<AdInterstitial>("Ad/AdInterstitial")->Initialize();
    ShowInterstitial();
    EXPECT_THAT(CallsAfter(0.2f), ElementsAre("finish"));

    AdManager::SetAd(Table(1, {{3, 0, 100}}));
    // The spot now has a row but no ad is ready. The request finishes at once rather than holding
    // up the player, and an ad is loaded by the time of the next one.
    ShowInterstitial();
    EXPECT_THAT(CallsAfter(0.2f), ElementsAre("finish"));
    EXPECT_EQ(network.timesShown, 0);

    ShowInterstitial();
    EXPECT_THAT(CallsAfter(0.2f), IsEmpty());
    player.Tap("HouseAd/Close");
    EXPECT_THAT(CallsAfter(0.2f), ElementsAre("finish"));

    network.failsToOpen = true;
    ShowInterstitial();
    EXPECT_THAT(CallsAfter(5), ElementsAre("finish"));
}

TEST_F(Ads, ABannerAppearsOnceItsSpotHasARow) {
    AdManager::SetAd(nullptr);
    const auto banner = Resources::Load<AdBanner>("Ad/AdBanner");
    banner->Initialize();
    player.Wait(0.2f);
    EXPECT_FALSE(player.Sees("Banner"));

    AdManager::SetAd(Table(1, {{2, 0, 100}}));
    AdBanner::Show();
    player.Until([&] { return banner->adClients()[0]->adStatus == AdStatus::Loaded; });
    EXPECT_TRUE(player.Sees("Banner"));
    EXPECT_TRUE(player.Logged("requesting width: 360"));
    banner->adClients()[0]->Close();
    EXPECT_FALSE(player.Sees("Banner"));
    banner->adClients()[0]->Show();
    EXPECT_TRUE(player.Sees("Banner"));
}

TEST_F(Ads, AVideoCanBeShownOnAChosenClientAndADebugInterstitialWaitsForItsLoad) {
    Start();
    AdVideo::Show(AdVideo::GetAdClients().at(0), Note("close"), Note("reward"), Note("failed"));
    player.WaitAndTap("HouseAd/Claim");
    EXPECT_THAT(CallsAfter(0.2f), ElementsAre("close", "reward"));

    Resources::Load<AdInterstitial>("Ad/AdInterstitial")->Initialize();
    network.loading = Outcome::NeverAnswers;
    // Unlike Show, this waits for the load, so finish must stay silent until the late answer has
    // come and the ad is closed.
    AdInterstitial::LoadAndShow(AdInterstitial::GetAdClients().at(0), Note("finish"), true);
    EXPECT_THAT(CallsAfter(2), IsEmpty());
    network.AnswerLate();
    player.WaitAndTap("HouseAd/Close");
    EXPECT_THAT(CallsAfter(0.2f), ElementsAre("finish"));
}

}  // namespace
