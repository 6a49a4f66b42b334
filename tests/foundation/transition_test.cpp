/*
 * Moves between small scenes by way of the transition and listens to what the sound manager plays
 * meanwhile. The scenes share one builder, whose component reports completion when it starts; the
 * cover then lifts and the buttons become tappable again. Tests therefore wait twice, first for
 * the scene's name and then for a button. The sound tests use the same fixture, and there the
 * first sound in the list is the music.
 */
#include <gmock/gmock.h>

#include "app/player.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_transition.h"
#include "foundation/sound_manager.h"
#include "foundation/task_custom.h"
#include "kit/kit.h"

namespace {

using Type = SceneTransition::TransitionType;

class Arrival : public Component {
public:
    void Start() override { SceneTransition::Complete(); }
};

void BuildStop(Node& root) {
    root.Add<Arrival>();
    kit::Buttons(
        kit::Button("yes", kit::Style::Plain, [] { SceneTransition::Change("Far", Type::Taxi); }).Named("Taxi"),
        kit::Button("no", kit::Style::Plain, [] { SceneTransition::Back(); }).Named("Back"))
        .BuildIn(kit::Screen(root));
}

class Transition : public testing::Test {
protected:
    // The player member already exists here, so its scene is running; the frames let the first
    // arrival complete before a test begins.
    Transition() {
        Scenes::Register("Far", BuildStop);
        player.Frames(2);
    }

    Player player{TestScene(BuildStop)};
};

TEST_F(Transition, BothKindsCoverTheScreenUntilTheNextSceneIsReady) {
    EXPECT_EQ(player.audio.Music(), "home_bgm");
    EXPECT_FALSE(SceneTransition::IsChangeScene);
    for (const auto& [button, scene] : {std::pair("Taxi", "Far"), std::pair("Back", "Test")}) {
        player.Tap(button);
        EXPECT_FALSE(player.CanTap(button));
        player.Until(scene);
        // The new scene is loaded but still covered, so its button of the same name cannot be
        // tapped yet.
        EXPECT_FALSE(player.CanTap(button));
        EXPECT_FALSE(SceneTransition::IsChangeComplete);
        player.Until(button);
        EXPECT_TRUE(SceneTransition::IsChangeComplete);
    }
    EXPECT_EQ(player.audio.TimesHeard("taxi"), 1);
    // The tune runs on through both changes instead of starting over.
    EXPECT_EQ(player.audio.TimesHeard("home_bgm"), 1);
}

TEST_F(Transition, BackBeforeAnyChangeGoesHomeAndOnlyTheSlotSceneHasATuneOfItsOwn) {
    Scenes::Register("Home", BuildStop);
    Scenes::Register("Slot", BuildStop);
    // With no earlier scene to return to, Back falls back to "Home".
    player.Tap("Back");
    player.Until("Home");
    player.Until("Back");
    EXPECT_EQ(player.audio.Music(), "home_bgm");
    SceneTransition::Change("Slot");
    player.Until("Slot");
    player.Until("Back");
    EXPECT_EQ(player.audio.Music(), "slots_bgm");
}

TEST_F(Transition, AChangeWhileTheCoverLiftsStillArrives) {
    // Starts the second change 1, 7, 13 and so on up to 37 frames after arrival, to meet the
    // lifting cover at different stages. A pass ends in "Test", where the next may begin.
    for (int frames = 1; frames < 40; frames += 6) {
        SceneTransition::Change("Far");
        player.Until("Far");
        player.Frames(frames);
        SceneTransition::Change("Test");
        player.Until([] { return SceneTransition::IsChangeComplete; });
        EXPECT_EQ(player.Scene(), "Test");
    }
}

TEST_F(Transition, QuittingStopsTheChangeAndEveryQuitAwareWait) {
    // The condition never holds, so only quitting can end this wait; true means that it was
    // stopped.
    const Task<bool> wait = TaskCustom::WaitUntilStopByAppQuit([] { return false; });
    player.Tap("Back");
    TaskCustom::Obj->OnApplicationQuit();
    player.Wait(2);
    EXPECT_EQ(player.Scene(), "Test");
    EXPECT_TRUE(wait.Result());
}

TEST_F(Transition, AJingleLowersTheMusicUntilItEndsOrTheSceneChanges) {
    SoundManager::PlayMe("fanfare", 0.2f);
    player.Frames(2);
    EXPECT_EQ(player.audio.sounds.front().volume, 0.2f);
    player.Wait(6);
    EXPECT_EQ(player.audio.sounds.front().volume, 1);

    SoundManager::PlayMe("fanfare", 0.2f);
    // Leaves the scene in mid-jingle; the music volume must be restored without waiting for the
    // jingle's end.
    Scenes::Load("Far");
    player.Frames(1);
    EXPECT_EQ(SoundManager::Volume::Bgm(), 1);
}

TEST_F(Transition, MutingHoldsAcrossARestart) {
    SoundManager::Mute::SetBgm(true);
    SoundManager::Mute::SetSe(true);
    // The mute settings must outlast the restart, so neither music nor effect is heard after it.
    player.Restart();
    player.Frames(2);
    SoundManager::PlaySe("dialog");
    EXPECT_EQ(player.audio.Music(), "");
    EXPECT_EQ(player.audio.TimesHeard("dialog"), 0);
}

TEST_F(Transition, DuckedEffectsLowerTheMusicUntilTheLastHasStopped) {
    player.Frames(1);
    SoundManager::PlaySe("fanfare", true, 0.5f);
    SoundManager::PlaySe("taxi", true, 0.5f);
    // Changing the effect volume must not disturb the lowered music. With "taxi" stopped,
    // "fanfare" alone still holds it at 0.5.
    SoundManager::Volume::SetSe(0.8f);
    SoundManager::StopSe("taxi");
    player.Frames(2);
    EXPECT_EQ(player.audio.sounds.front().volume, 0.5f);
    SoundManager::StopSe();
    player.Frames(2);
    EXPECT_EQ(player.audio.sounds.front().volume, 1);

    SoundManager::PauseBgm();
    EXPECT_EQ(player.audio.Music(), "");
    SoundManager::ResumeBgm();
    EXPECT_EQ(player.audio.Music(), "home_bgm");
    // Resuming continues the tune, so it still counts as heard once.
    EXPECT_EQ(player.audio.TimesHeard("home_bgm"), 1);
    SoundManager::StopBgm();
    EXPECT_EQ(player.audio.Music(), "");
}

}  // namespace
