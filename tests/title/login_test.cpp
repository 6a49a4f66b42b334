/*
 * Plays the title scene by taps and waits, and checks what then shows on screen, in the analytics,
 * in the log and on the server. A test first sets up its condition, such as a registered player, a
 * prepared failure or an offered update, and only then taps Title/Start, because that tap sets off
 * the requests under test. Tests that need a later start call Away to let time pass and Restart to
 * begin a new run, while the player's registration carries over.
 */
#include "journeys/journey.h"
#include "platform/stand_ins/stand_ins.h"
#include "server/client/loading.h"
#include "server/records/codec.h"
#include "title/first_setting_dialog.h"
#include "title/loading_effect.h"

namespace {

using testing::Contains;
using testing::Not;

class Title : public Journey {
protected:
    using Journey::Journey;

    // Only fits a player who has not registered yet, since the terms do not come up for a
    // registered one. It returns right after the tap, so the caller has to wait for the scene or
    // the error that follows.
    void Agree() {
        player.WaitAndTap("Title/Start");
        player.WaitAndTap("terms.agree");
    }

    void AskToUpdate(bool force) { OfferAnUpdate("Something new!", {}, force); }
};

TEST_F(Title, RegistersANewPlayerWhoAgreesAndLogsInAtTheNextStart) {
    EXPECT_EQ(player.Text("Version"), "ver " + CurrentPlatform().facts.appVersion);
    StandIn<StandInReferrer>().answer = "utm_source=poster,86400,86460";
    player.Tap("Title/Start");
    player.WaitAndTap("terms.privacy");
    EXPECT_THAT(player.openedUrls, testing::ElementsAre(Data::PlivacyPolicyURL()));
    player.Tap("terms.title");
    player.WaitAndTap("Terms/Close");
    player.WaitAndTap("terms.agree");
    UntilScene("Home");

    EXPECT_THAT(server.Assets().name, testing::MatchesRegex("Guest[1-9][0-9]{4}"));
    EXPECT_EQ(StandIn<StandInAnalytics>().userId, server.Inspect().publicId);
    EXPECT_THAT(StandIn<StandInAnalytics>().EventNames(),
                testing::AllOf(Contains("login"), Not(Contains("start_in24h"))));
    // The date comes from the last number of the referrer's answer: 86460 seconds are one day and
    // one minute after the start of 1970, so 1970/01/02 0:01:00. The body is URL-encoded, and the
    // hour has no leading zero.
    EXPECT_THAT(player.network.RequestsTo("InsertInstallReferrerHistory").at(0).body,
                testing::EndsWith("install_begin_datetime=1970%2F01%2F02%200%3A01%3A00"));
    server.Arrange([](Backend::Turn& turn) {
        EXPECT_EQ(turn.database.ReferrerOf(turn.account.id).value().referrer, "utm_source=poster");
    });

    // Nine hours are 540 minutes, which is the expected second_boot_time_m, and they fall between
    // the 8 and 24 of Login_8_24.
    player.Away(9 * 3600);
    player.Restart();
    LogIn();
    EXPECT_EQ(TimesRequested("Initialize/Register"), 1);
    EXPECT_THAT(StandIn<StandInAnalytics>().EventNames(), testing::IsSupersetOf({"start_in24h", "Login_8_24"}));
    EXPECT_EQ(StandIn<StandInAnalytics>().properties["second_boot_time_m"], "540");
    EXPECT_FALSE(player.Logged(User::GenerateId()));
    EXPECT_THAT(player.LoggedErrors(), testing::IsEmpty());
}

// The run in which the player registered is the first start, however often the title comes back in it.
TEST_F(Title, ARegisteringRunThatComesBackToTheTitleIsStillTheFirstStart) {
    // Registration succeeds and only the request after it fails, so the player is back at the
    // title with an identity already stored.
    FailNext("Home/Login");
    Agree();
    player.WaitAndTap("Error/ok");
    UntilScene("Title");
    player.Away(300);
    LogIn();
    auto& analytics = StandIn<StandInAnalytics>();
    EXPECT_THAT(analytics.EventNames(), Not(Contains("start_in24h")));
    EXPECT_FALSE(analytics.properties.contains("second_boot_time_m"));

    // The minutes count from the registering run and not from the latest login: 36 hours are 2160
    // minutes, and the 5 minutes spent away before make 2165.
    player.Away(36 * 3600);
    player.Restart();
    LogIn();
    EXPECT_THAT(StandIn<StandInAnalytics>().EventNames(),
                testing::AllOf(Contains("start_over24h"), Not(Contains("start_in24h"))));
    EXPECT_EQ(StandIn<StandInAnalytics>().properties["second_boot_time_m"], "2165");
}

TEST_F(Title, ASilentReferrerHoldsNobodyUpForLong) {
    // Without a value the referrer gives no answer at all, so the login has to go on through its
    // own time limit, which the log line below confirms.
    StandIn<StandInReferrer>().answer.reset();
    Agree();
    UntilScene("Home");
    player.Until([] { return !Loading::IsOpen(); }, "the overlay to go", 3);
    EXPECT_TRUE(player.Logged("制限時間を超過しました。"));
}

TEST_F(Title, EveryKindOfFailureGivesTheErrorDialogAndTheNextTapWorks) {
    BeRegistered();
    const std::string whole = MessagePack::Serialize(InitializeMpo());
    // Ends with the dialog dismissed and the title showing, so each call also proves that the
    // failure before it left the start button working.
    const auto expectError = [&] {
        player.WaitAndTap("Title/Start");
        player.UntilText("couldn't reach the server");
        EXPECT_FALSE(Loading::IsOpen());
        player.WaitAndTap("Error/ok");
    };
    player.network.isOn = false;
    expectError();
    player.network.isOn = true;
    // The list is built once, with the network on again, before the first round. The 500 carries a
    // perfectly readable body, so the status alone must count as failure. The 200s are an empty
    // body, a reply cut after nine bytes, a MessagePack nil, an empty MessagePack array, and a
    // well-formed record made with "closed".
    for (const HttpResponse& response :
         {player.network.Send({"http://127.0.0.1:1"}), HttpResponse{.error = "timed out"}, HttpResponse{500, whole},
          HttpResponse{200, ""}, HttpResponse{200, whole.substr(0, 9)}, HttpResponse{200, "\xc0"},
          HttpResponse{200, "\x90"}, HttpResponse{200, MessagePack::Serialize(InitializeMpo("closed"))}}) {
        FailNext("Initialize/Login", response);
        expectError();
    }
    LogIn();
    EXPECT_FALSE(player.Logged(User::GenerateId()));
}

TEST_F(Title, TheOverlayKeepsTapsAwayWhileARequestHangs) {
    BeRegistered();
    // The latency far exceeds the one second waited below, so the request is still under way at
    // both checks. Taps must be blocked at once, before the text is looked for.
    player.network.latency = 20;
    player.Tap("Title/Start");
    EXPECT_FALSE(player.CanTap("Title/Start"));
    player.Wait(1);
    EXPECT_TRUE(player.SeesText("Connecting"));
}

TEST_F(Title, StaysUnlessTheNewIdentityWasStored) {
    LoseNextReply("Initialize/Register");
    Agree();
    player.WaitAndTap("Error/ok");

    // This reply has status 200 and can be read, but it holds a default record, so it must end in
    // the error dialog too. The terms were accepted in the first attempt, so a tap on the start
    // button is enough from here on.
    FailNext("Initialize/Register", {200, MessagePack::Serialize(InitializeMpo())});
    player.WaitAndTap("Title/Start");
    player.WaitAndTap("Error/ok");

    AskToUpdate(true);
    player.WaitAndTap("Title/Start");
    player.WaitAndTap("update.go");
    player.Wait(3);
    EXPECT_THAT(player.openedUrls, testing::ElementsAre(Data::StoreURL()));
    // With a single control left, a forced update offers no way past it, even after the store has
    // been opened.
    EXPECT_EQ(Sight::Controls().size(), 1);
    EXPECT_EQ(player.Scene(), "Title");
    EXPECT_FALSE(User::IsRegistered());
}

TEST_F(Title, WaitsForAnOptionalUpdateToBeDeclinedOnce) {
    BeRegistered();
    AskToUpdate(false);
    player.Tap("Title/Start");
    player.Wait(3);
    EXPECT_TRUE(player.SeesText("Something new!"));
    EXPECT_EQ(player.Scene(), "Title");
    player.Tap("update.later");
    UntilScene("Home");
    EXPECT_FALSE(player.Sees("Update"));
}

TEST_F(Title, ANewPlayerMeetsAnOptionalUpdateOnTheWayHome) {
    AskToUpdate(false);
    Agree();
    player.Until("Home");
    player.WaitAndTap("update.later");
    UntilScene("Home");
    EXPECT_FALSE(Loading::IsOpen());
}

TEST_F(Title, GoesOnWithATutorialThatStandsAtItsVisit) {
    // The server's record of the tutorial decides the destination: at 2 the login leads to
    // CasinoSelect, and Home/Login must not be requested on the way.
    BeRegistered([](Backend::Turn& turn) { turn.account.tutorial.normal = 2; });
    LogIn("CasinoSelect");
    EXPECT_EQ(TimesRequested("Home/Login"), 0);
}

TEST_F(Title, TheFullFormNeedsANameAndAnIcon) {
    const auto form = player.Find("FirstSetting")->Get<FirstSettingDialog>();
    std::string submitted;
    form->Open([&] { submitted = Format("{0}/{1}", form->InputName(), form->SelectedIcon); });
    player.WaitAndTap("FirstSetting/Field");
    // The spaces at both ends and the emoji must be dropped, leaving "Mo". A name alone does not
    // enable the button. Icon[3] counts from zero while SelectedIcon counts from one, hence the 4.
    player.Type(" Mo😀 ");
    EXPECT_FALSE(player.CanTap("first_setting.submit"));
    player.Tap("FirstSetting/Icon[3]");
    player.WaitAndTap("first_setting.submit");
    EXPECT_EQ(submitted, "Mo/4");
}

TEST_F(Title, TheLoadingLayerTurnsRoundInMidFade) {
    const auto effect = player.Find("LoadingEffect")->Get<LoadingEffect>();
    LoadingEffect::LoadingShow();
    player.Frames(5);
    // Half the alpha after five frames means that a whole fade takes about ten. Closing from here
    // must therefore finish within nine frames, which a fade that started again from full would
    // not.
    EXPECT_NEAR(effect->group->alpha, 0.5, 0.1);
    LoadingEffect::LoadingClose();
    player.Frames(9);
    EXPECT_FALSE(effect->layer->IsActiveSelf());
}

}  // namespace
