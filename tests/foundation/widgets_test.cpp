/*
 * Drives small interface widgets with a simulated player and checks what they report or draw. The
 * fixture puts a button on the screen and appends a word to one shared string for each click and
 * long press, so that tests can compare both the events and their order after a hold of a given
 * length. The other tests run a set number of frames or seconds, some with the time scale at zero,
 * and then read rotations, sprites, glyph positions or saved data.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "foundation/blank_screen.h"
#include "foundation/data.h"
#include "foundation/widgets/arched_text.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/player_widgets.h"
#include "foundation/widgets/screen_fit.h"
#include "foundation/widgets/spinners.h"
#include "foundation/widgets/tap_feedback.h"

namespace {

using testing::ElementsAre, testing::SizeIs;

class Widgets : public BlankScreen {
protected:
    template <class T>
    Ref<T> PutButton() {
        const Ref<T> button = Put(Plate("Button")).Add<T>();
        button->onClick.Connect([this] { heard += "click "; });
        button->onLongPress.Connect([this] { heard += "long "; });
        player.Frames(1);
        return button;
    }

    // Clears the record first, so the result holds just what this one hold caused. The point is
    // the middle of a 720 by 1280 screen.
    std::string HeardWhileHolding(float seconds) {
        heard.clear();
        player.HoldAt({360, 640}, seconds);
        return heard;
    }

    std::string heard;
};

TEST_F(Widgets, CustomButtonFiresOneLongPressAPressAndStillClicks) {
    const auto button = PutButton<CustomButton>();
    button->onPointerDown.Connect([this] { heard += "down "; });
    button->onPointerUp.Connect([this] { heard += "up "; });
    EXPECT_EQ(HeardWhileHolding(3), "down long up click ");
    // Holds of 0.9 and 1.1 seconds bracket the delay: the first gives no long press and the second
    // does.
    EXPECT_EQ(HeardWhileHolding(0.9f), "down up click ");
    button->interactable = false;
    EXPECT_EQ(HeardWhileHolding(1.1f), "down long up ");
    // The delay runs on scaled time, so even three seconds bring no long press now. The click is
    // missing because the button is still not interactable.
    Time::timeScale = 0;
    EXPECT_EQ(HeardWhileHolding(3), "down up ");
}

TEST_F(Widgets, ALongPressReplacesTheClickUnlessTheFingerLeaves) {
    const auto button = PutButton<LongPressButton>();
    EXPECT_EQ(HeardWhileHolding(2.5f), "long ");
    EXPECT_EQ(HeardWhileHolding(0.5f), "click ");
    button->longPressIntervalSeconds = 0.3f;
    // A drag does not clear the record, so the "click " expected below is the one from the hold
    // before. The finger leaves the button and must add neither a click nor a long press.
    player.Drag({360, 640}, {700, 640});
    EXPECT_EQ(heard, "click ");
}

TEST_F(Widgets, AnExpansionWidensAButtonAndASwapShowsItDisabled) {
    const auto button = PutButton<LongPressButton>();
    View("Wider").Size(300, 300).With<ButtonExpansion>().BuildIn(*button->node);
    button->image = button->node->Get<Image>();
    const auto swap = button->node->Add<SpriteSwapButton>();
    swap->normalSprite = FindSprite("tap_ring");
    swap->disabledSprite = FindSprite("tap_star");
    // The child is 300 wide and so reaches 150 from its middle. This tap is 490 - 360 = 130 to the
    // right, within that reach.
    player.TapAt({490, 640});
    EXPECT_EQ(heard, "click ");
    button->interactable = false;
    player.Frames(1);
    EXPECT_EQ(button->image->sprite, swap->disabledSprite);
}

TEST_F(Widgets, TapEffectsShowWhereTheFingerIsOnRealTimeAndAreReusedAcrossScenes) {
    Time::timeScale = 0;
    player.TapAt({100, 200});
    const Ref<Node> first = player.Find("Tap");
    EXPECT_EQ(first->Position().XY(), Sight::Flip({100, 200}));
    player.Wait(0.5f);
    player.TapAt({300, 400});
    // The first effect is still showing after half a second, so the second tap needs a node of its
    // own.
    EXPECT_THAT(Sight::Nodes("Tap"), SizeIs(2));
    Scenes::Load("Test");
    player.Wait(2);
    player.TapAt({500, 600});
    // Both effects have ended by now, and the third tap brings back the very first node, which
    // therefore outlived the scene change.
    EXPECT_THAT(Sight::Nodes("Tap"), ElementsAre(first));
}

TEST_F(Widgets, SpinnersStepOnRealTime) {
    const auto late = Put(View("Late")).Add<Rotate>();
    const auto early = Put(View("Early")).Add<RotateLoadingEffect>();
    late->loadingImage = late->node;
    early->loadingImage = early->node;
    Time::timeScale = 0;
    player.Frames(2);
    // Both turn in steps of 30 degrees, but out of phase: after two frames only the second has
    // stepped, and after five each has made one step more.
    EXPECT_EQ(late->node->localEulerAngles.z, 0);
    EXPECT_EQ(early->node->localEulerAngles.z, 30);
    player.Frames(3);
    EXPECT_EQ(late->node->localEulerAngles.z, 30);
    EXPECT_EQ(early->node->localEulerAngles.z, 60);
}

TEST_F(Widgets, ArchedTextRisesAndFallsAndKeepsTheEndThatItIsAlignedTo) {
    const auto label = Put(View("Label").Size(400, 100)).Add<Text>("HHHHHHH");
    // Asks for the layout at each call, so the same lambda measures the flat text, the arch and
    // the text after the arch is switched off.
    const auto middle = [&](int i) {
        const auto& corners = label->Layout().characters[i].corners;
        return (corners[0] + corners[3]) / 2;
    };
    const Vec2 flatLast = middle(6);
    const auto arch = label->node->Add<ArchedText>();
    arch->hAlignment = HAlign::Right;
    arch->vAlignment = ArchedText::TextVAlignment::Top;
    player.Frames(1);
    // Right alignment pins the last glyph's x, and top alignment pins the peak, glyph 3 of 0 to 6,
    // at the flat height. Both ends hang equally low, more than 20 below it.
    EXPECT_NEAR(middle(6).x, flatLast.x, 0.1f);
    EXPECT_NEAR(middle(3).y, flatLast.y, 0.1f);
    EXPECT_NEAR(middle(0).y, middle(6).y, 0.5f);
    EXPECT_LT(middle(0).y, flatLast.y - 20);
    arch->SetEnabled(false);
    EXPECT_EQ(middle(6), flatLast);
}

TEST_F(Widgets, PanelsAvoidNotchesAndCamerasKeepTheirShape) {
    player.display.notches = {.top = 128};
    const Node& panel = Put(View("Panel").With<SafeAreaPanel>());
    player.Frames(1);
    EXPECT_NEAR(panel.Size().y, 1152, 0.01f);

    const auto camera = Put(View("Camera")).Add<Camera>();
    // The share keeps a 9:16 view centred. For 1080x2400 the height is 1080 * 16 / 9 = 1920, which
    // is 0.8 of 2400; for 1536x2048 the width is 2048 * 9 / 16 = 1152, which is 0.75 of 1536.
    for (const auto& [screen, share] :
         {std::pair<Vec2, Vec2>{{1080, 2400}, {1, 0.8f}}, {{1536, 2048}, {0.75f, 1}}, {{720, 1280}, {1, 1}}}) {
        player.display.size = screen;
        AdjustAspect::Adjust(camera->node);
        EXPECT_EQ(camera->viewRect, Rect::FromCenter({0.5f, 0.5f}, share));
    }
    AdjustAspect::Adjust(Ref<Camera>());
    EXPECT_TRUE(player.Logged("cameraが設定されていません。"));
}

TEST_F(Widgets, TheIconFollowsTheAssetsAndIgnoresANumberThatItLacks) {
    const auto changer = Put(Plate("Icon")).Add<CharacterChanger>();
    changer->image = changer->node->Get<Image>();
    changer->sprites = {FindSprite("tap_ring"), FindSprite("tap_star")};
    player.Frames(1);
    User::SetAssetsData(Shared<UserAssetsMpo>::New());
    // Icons count from one, so 2 picks the second sprite. It must come first: 0 and 3 lie outside
    // the list and have to leave that sprite in place.
    for (const int icon : {2, 0, 3}) {
        User::AssetsData()->icon = icon;
        changer->SetEnabled(false);
        changer->SetEnabled(true);
        EXPECT_EQ(changer->image->sprite->name, "tap_star");
    }
}

TEST_F(Widgets, TheDevelopersLongTapForgetsThePlayerAndGoesToTheTitle) {
    Scenes::Register("Title", [](Node&) {});
    User::GenerateId.Set("someone");
    const auto button = PutButton<LongPressButton>();
    button->onLongPress.Connect(button->node->Add<DebugDeleteData>(), &DebugDeleteData::LongTap);
    player.Hold("Button", 1.1f);
    player.Until("Title");
    // The id is read after a restart, so it must not come back with the next run.
    player.Restart();
    EXPECT_EQ(User::GenerateId(), "");
}

TEST_F(Widgets, ABoolImageKeepsItsOwnSpriteForTheStateThatIsNotGivenOne) {
    const auto lamp = Put(Plate("Lamp")).Add<BoolSpriteImage>();
    lamp->trueSprite = FindSprite("icon_coin");
    lamp->Set(true);
    EXPECT_EQ(lamp->image->sprite, FindSprite("icon_coin"));
    lamp->Set(false);
    EXPECT_EQ(lamp->image->sprite, FindSprite("white"));
}

}  // namespace
