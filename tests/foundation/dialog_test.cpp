/*
 * Drives dialogs through a simulated player in a scene made of three opener buttons, three
 * windows, a spotlight and a message. The fixture builds that scene while it is constructed, so
 * test bodies find the handles filled. Tests then tap or call the dialogs directly and let frames
 * or seconds pass, because an animated opening or closing ends only later.
 */
#include <gmock/gmock.h>

#include "app/player.h"
#include "engine/flow/scheduler.h"
#include "engine/scene/scenes.h"
#include "foundation/handoff/casino_handoff.h"
#include "kit/kit.h"
#include "kit/tutorial_views.h"

namespace {

using AnimType = Dialog::AnimType;

class Dialogs : public testing::Test {
protected:
    void Build(Node& root) {
        Node& screen = kit::Screen(root);
        // The button keeps just the index: windows is still empty here and is looked up at the
        // tap.
        const auto opener = [this](int i) {
            return kit::Button("ok", kit::Style::Plain, [this, i] { Open(i); }).Named(Format("Open{0}", i));
        };
        kit::Column({.spacing = 20}, kit::Repeat(3, opener))
            .Named("Openers")
            .Fit()
            .Pin(Anchor::Top, 0, -200)
            .BuildIn(screen);
        // Separate owners give the equally named close buttons distinct paths, such as
        // "Owner2/Close".
        for (int i = 0; i < 3; ++i) {
            const auto owner = screen.AddChild(Format("Owner{0}", i)).Add<Component>();
            windows.push_back(kit::Window(*owner, {.title = "ok", .closable = true}, kit::Paragraph("cancel")));
        }
        spotlight = kit::BuildTutorial2(screen);
        message = kit::BuildTutorial1(screen);
    }

    // Closes the spotlight before opening the window, so one tap on a spotlighted button does
    // both.
    void Open(int i) {
        spotlight->IsTapClose = true;
        spotlight->TapCloseDialog();
        windows[i]->Open();
    }

    std::vector<Ref<Dialog>> windows;
    Ref<Tutorial2> spotlight;
    Ref<Tutorial1> message;
    // Must stay the last member: its initializer runs Build, which writes to the three members
    // above, and members are constructed in declaration order.
    Player player{TestScene([this](Node& root) { Build(root); })};
};

TEST_F(Dialogs, EveryAnimationOpensToRestAndClosesAgain) {
    Dialog& dialog = *windows[0];
    int events = 0;
    dialog.node->OnMessage("Half", [&] { ++events; });
    dialog.openAnimationClip = AnimationClip(2).Keys("Panel", Channel::Rotation, {{0, 90}, {2, 0}}).Event(1, "Half");
    // Relies on AnimationClip being the last enumerator and on values without gaps. Type 0 is the
    // case that opens within the tap.
    for (int type = 0; type <= static_cast<int>(AnimType::AnimationClip); ++type) {
        SCOPED_TRACE(type);
        dialog.openAnimType = dialog.closeAnimType = static_cast<AnimType>(type);
        player.Tap("Open0");
        EXPECT_EQ(dialog.isAnimated, type != 0);
        EXPECT_EQ(player.CanTap("Close"), type == 0);
        player.Until("Close");
        EXPECT_FALSE(player.CanTap("Open0"));
        EXPECT_FALSE(CasinoHandoff::IsSlotTapActive);
        EXPECT_EQ(dialog.window->localScale, Vec3::All(1));
        EXPECT_EQ(dialog.window->localEulerAngles.z, 0);
        EXPECT_LE(std::abs(dialog.window->anchoredPosition.y), 16);
        EXPECT_EQ(dialog.background->color.a, dialog.maxAlpha);

        player.Tap("Close");
        player.Until("Open0");
        EXPECT_TRUE(dialog.IsClosed());
        EXPECT_TRUE(CasinoHandoff::IsSlotTapActive);
    }
    // The clip's event is counted over the whole loop, so it fires in one opening only.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(player.audio.TimesHeard("dialog"), 8);
}

TEST_F(Dialogs, TheReferenceHeightGrowsOnlyOnScreensNarrowerThanTheReference) {
    // The reference is 720 by 1280. A 1080 by 2400 screen gives 720 * 2400 / 1080 = 1600; 1536 by
    // 2048 would give 960, so 1280 holds.
    const std::pair<Vec2, float> cases[] = {{{1080, 2400}, 1600}, {{1536, 2048}, 1280}, {{720, 1280}, 1280}};
    for (const auto& [screen, height] : cases) {
        player.display.size = screen;
        EXPECT_FLOAT_EQ(Dialog::ScreenY(), height) << screen.x << "x" << screen.y;
    }
}

TEST_F(Dialogs, ARequestDuringAnAnimationIsDroppedAndATimedWindowClosesItself) {
    windows[0]->SetAutoCloseTime(3);
    windows[0]->Open({player.Find("Openers"), nullptr});
    // Arrives while the window is still opening and is dropped, not queued; the later closing
    // comes from the timer.
    windows[0]->Close();
    player.Wait(3);
    EXPECT_TRUE(windows[0]->IsFullyOpened());
    EXPECT_FALSE(player.Sees("Openers"));
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("Open0"));
}

TEST_F(Dialogs, TheLastWindowOpenedIsOnTopAndADestroyedOneLeavesTheStack) {
    const int idle = Scheduler::FlowCount();
    for (const int i : {2, 1, 0}) windows[i]->Open();
    player.Frames(3);
    windows[1]->node->Destroy();
    player.Wait(1);
    EXPECT_EQ(windows[2]->SortingOrder(), 1);
    // Window 2 opened first and window 0 last; with window 1 destroyed, the remaining orders close
    // up to 1 and 2.
    EXPECT_EQ(windows[0]->SortingOrder(), 2);
    EXPECT_EQ(DialogBase::GetOpenedWindowNum(), 2);
    EXPECT_EQ(Scheduler::FlowCount(), idle);
    EXPECT_FALSE(player.CanTap("Owner2/Close"));
    player.Tap("Owner0/Close");
    player.Until("Owner2/Close");
}

TEST_F(Dialogs, ASpotlightLiftsOneButtonAndPutsItBackInItsRow) {
    player.Frames(1);
    const Ref<Node> target = player.Find("Open1"), row = target->Parent();
    const Vec3 place = target->Position(), neighbour = player.Find("Open2")->Position();
    // The row is passed along with the target, and -110 is the arrow's vertical offset from it, as
    // checked below.
    const Task<> shown = spotlight->Initialize("1", "Tap here", target, true, row, -kit::kMessageReach, -110);
    player.Frames(2);
    EXPECT_FALSE(player.CanTap("Open1"));
    player.Until([&] { return shown.IsDone(); });

    // A tap beside the lifted button leaves the spotlight up, and the neighbour's unchanged
    // position shows that the row keeps the gap.
    player.TapAt({20, 1200});
    EXPECT_FALSE(player.CanTap("Open0"));
    EXPECT_EQ(player.Find("Open2")->Position(), neighbour);
    EXPECT_NEAR(player.Find("Arrow")->Position().y, place.y - 110, 0.01);
    player.Tap("Open1");
    player.Wait(1);
    EXPECT_TRUE(spotlight->IsClosed());
    EXPECT_TRUE(windows[1]->IsOpened());
    EXPECT_EQ(row->Child(1).name, "Open1");
    EXPECT_EQ(target->Position(), place);
}

TEST_F(Dialogs, ATutorialMessageClosesOnATapAnywhere) {
    message->Initialize("1", "Welcome").Forget();
    player.Until([&] { return message->IsOpened(); });
    EXPECT_TRUE(player.SeesText("Welcome"));
    player.TapAt({360, 640});
    player.Until("Open0");
}

TEST_F(Dialogs, AnAnimationGivenWithTheCallHoldsForThatCallOnly) {
    Dialog& window = *windows[0];
    window.Open(AnimType::None);
    EXPECT_TRUE(window.IsFullyOpened());
    window.Close(AnimType::None);
    EXPECT_TRUE(window.IsClosed());
    // Without an argument the window's own animation applies again, so it counts as opened while
    // still moving.
    window.OpenOrClose();
    EXPECT_TRUE(window.IsOpened() && window.isAnimated);
}

}  // namespace
