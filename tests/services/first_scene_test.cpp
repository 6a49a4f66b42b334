/*
 * Follows startup from the first scene to the title, then tests the consent step and the install
 * referrer on their own. The tests use Journey directly, so the game starts with its real first
 * scene rather than an empty one. Startup has to reach the title even when a step of it fails.
 */
#include "services/startup/first_scene.h"

#include "engine/scene/scenes.h"
#include "journeys/journey.h"
#include "platform/stand_ins/stand_ins.h"
#include "services/startup/install_referrer.h"

namespace {

using Kestrel::InstallReferrer::InstallReferrerManager;

TEST_F(Journey, TheFirstSceneStartsTheTunerOnItsWayToTheTitle) {
    player.Frames(2);
    EXPECT_EQ(player.Scene(), "Title");
    StandIn<StandInTuner>().upload("frames");
    EXPECT_TRUE(player.Logged("Telemetry uploaded with request name: frames"));
}

TEST_F(Journey, AFirstSceneWithoutItsConsentStepStillReachesTheTitle) {
    // ATTFirst is alone here, without the ATTManager it relies on; it logs the error and moves on.
    Scenes::Register("Broken", [](Node& root) { root.Add<ATTFirst>(); });
    Scenes::Load("Broken");
    player.Frames(2);
    EXPECT_EQ(player.Scene(), "Title");
    EXPECT_THAT(player.LoggedErrors(), testing::ElementsAre(testing::StartsWith("ATTFirst error: ")));
}

TEST_F(Journey, AConsentAnswerEndsTheConsentStep) {
    const auto consent = Scenes::Root().Add<ATTManager>();
    int timesFinished = 0;
    // An answer may come before finishAction is set and must then do no harm.
    consent->CallbackFunction(0);
    consent->finishAction = [&] { ++timesFinished; };
    consent->ClickNext();
    consent->CallbackFunction(0);
    // The click and the answer together run the action once.
    EXPECT_EQ(timesFinished, 1);
}

TEST_F(Journey, AReferrerNeedsThreeFieldsButNotReadableTimes) {
    StandIn<StandInReferrer>().answer = "poster,soon,60";
    const auto answer = Finish(InstallReferrerManager::GetInstallReferrer(0));
    // A time that is not a number becomes second zero, while the readable 60 beside it is kept.
    EXPECT_EQ(answer.click_datetime, DateTime::FromUnixSeconds(0));
    EXPECT_EQ(answer.install_begin_datetime, DateTime::FromUnixSeconds(60));

    // With only two fields the whole answer is rejected.
    StandIn<StandInReferrer>().answer = "poster,60";
    EXPECT_THROW(Finish(InstallReferrerManager::GetInstallReferrer(0)), std::runtime_error);
}

}  // namespace
