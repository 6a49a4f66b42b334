/*
 * Drives the sample scene through Player, either by script or by direct calls, and checks what
 * came of it. The cases cover what a finger can reach, how a field takes text, how failures are
 * reported, how clocks and restarts behave, what a long run keeps and what is drawn. Many of the
 * expected values follow from the sizes and places in SampleScene, so a change to its layout has
 * to be carried over here.
 */
#include "app/player.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "app/driver.h"
#include "app/sample_scene.h"
#include "core/strings.h"
#include "engine/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/device/preferences.h"
#include "engine/scene/time.h"
#include "foundation/localization.h"
#include "foundation/sound_manager.h"
#include "platform/desktop/offscreen.h"

namespace {

using testing::Test, testing::ElementsAre, testing::IsEmpty, testing::HasSubstr, testing::StartsWith, testing::Not,
    testing::ThrowsMessage;

// The scene is declared before the player because the player's scene builder calls into it; it is
// also destroyed after the player.
class Playing : public Test {
protected:
    // Runs a whole script and returns its answers line by line. Pass false for succeeds when a
    // command in the script is meant to fail. The trim keeps the last line break from adding an
    // empty answer.
    std::vector<std::string> Answers(const std::string& script, bool succeeds = true) {
        std::istringstream commands(script);
        std::ostringstream answers;
        EXPECT_EQ(Drive(player, commands, answers), succeeds) << answers.str();
        return Split(Trim(answers.str()), "\n");
    }

    SampleScene scene;
    Player player{TestScene([this](Node& root) { scene.Build(root); })};
};

TEST_F(Playing, LookListsOnlyWhatAFingerCanReach) {
    const std::string seen = Answers("look").at(0);
    EXPECT_THAT(seen, StartsWith(R"({"scene":"Test","texts":["Welcome! ようこそ","Guest 0・お客さん")"));
    EXPECT_THAT(seen, HasSubstr(R"({"name":"Canvas/Window/List/Column/Row[2]","label":"Guest 2・お客さん","x":360,)"));
    EXPECT_THAT(seen, Not(HasSubstr("Row[1]"))) << "disabled";
    // A row and its gap take 100 pixels and the list is 400 high, so row 5 begins 100 below the
    // edge.
    EXPECT_THAT(seen, Not(HasSubstr("Guest 5"))) << "below the list's edge";
}

TEST_F(Playing, TapsDragsAndTypesByNameLabelAndPoint) {
    Answers(
        "tap List/Row[2]\n\n# a comment\ntap \"Guest 3・お客さん\"\ntap 360 640\n"
        "drag 360 950 360 650\nuntil \"Guest 6\"\nhold Row[6] 0.5\ntap Name\ntype 太郎 <b>\n");
    // The first two taps name rows 2 and 3. The list begins 600 pixels down the screen, so the
    // point 360 640 lies on row 0. Dragging up by 300 brings row 6 into view to be held, and the
    // drag itself counts as no tap.
    EXPECT_THAT(scene.tapped, ElementsAre(2, 3, 0, 6));
    EXPECT_EQ(player.Text("Name"), "太郎 <b>");
}

TEST_F(Playing, AFieldFiltersMasksBreaksLinesPastesAndComposes) {
    InputField& field = *scene.field;
    field.characterLimit = 8;
    field.filter = [](char32_t code) { return code != U'x'; };
    player.Tap("Name");
    player.display.clipboard = "paste\x01";
    player.Press(InputEvent::Key::Paste);
    player.Type("xx\n🐷12345");
    // The limit counts characters, not bytes: five from the paste, then the pig, 1 and 2 make
    // eight. The filter drops both x, and the line break goes because the field has a single line.
    EXPECT_EQ(field.Value(), "paste🐷12") << "filtered, without control characters, and cut at the limit";

    field.SetValue("");
    field.masked = true;
    player.Send({.kind = InputEvent::Kind::Composition, .text = "すし"});
    player.Frames(1);
    EXPECT_EQ(player.Text("Name"), "••") << "what is being composed shows, masked too";
    player.Press(InputEvent::Key::Backspace);
    // Composed text isn't part of the value yet, so the value is empty both before and after this
    // key.
    EXPECT_EQ(field.Value(), "") << "the keys are the input method's while it composes";
    player.Send({.kind = InputEvent::Kind::Text, .text = "寿司"});
    field.masked = false;
    // With several lines allowed, Enter adds a line break and the field stays in editing. Escape
    // then ends the editing and keeps the text.
    field.multiLine = true;
    player.Press(InputEvent::Key::Enter);
    player.Type("<b>");
    EXPECT_TRUE(field.IsEditing());
    player.Press(InputEvent::Key::Escape);
    EXPECT_EQ(field.Value(), "寿司\n<b>");
    EXPECT_EQ(player.Text("Name"), "寿司\n<b>");
}

TEST_F(Playing, AnswersEachBadCommandWithItsReasonAndGoesOn) {
    const auto answers = Answers(
        "tap Row[1]\ntap Nothing\ntap \"No\"\ntap 9999 1\ntype x\nwait -1\nwait nan\n"
        "jump \xff\nshot /nowhere/a.png\nuntil Row[19]\ntap Row",
        false);
    // Eleven commands give eleven answers in order, and the success at the end shows that the
    // earlier failures didn't stop the script. The wait for nan has a case of its own because nan
    // compares false with every number, so a check for negatives alone would let it through.
    EXPECT_THAT(answers, ElementsAre(HasSubstr("covered or disabled"), HasSubstr("no control Nothing"),
                                     HasSubstr("reads"), HasSubstr("off the screen"), HasSubstr("no field"),
                                     HasSubstr("seconds"), HasSubstr("seconds"), HasSubstr("unknown command"),
                                     HasSubstr("Cannot write"), HasSubstr("gave up"), R"({"ok":true})"));
}

TEST_F(Playing, CannotTapThroughACover) {
    // The cover is fully transparent: taking hits is what blocks the controls, not being seen.
    view::Fill({0, 0, 0, 0}).TakesHits().BuildIn(*player.Find("Canvas"));
    EXPECT_THAT(Sight::Controls(), IsEmpty());
    EXPECT_THROW(player.Tap("Row"), std::runtime_error);
}

TEST_F(Playing, FailsOnAMissingAssetAndListsTextsThatDoNotFit) {
    EXPECT_THAT(player.OverflowingTexts(), IsEmpty());
    player.Find("Title")->sizeDelta.x = 100;
    EXPECT_THAT(player.OverflowingTexts(), ElementsAre("Welcome! ようこそ"));
    const std::pair<const char*, std::function<void()>> asks[] = {
        {"no_such_picture", [] { FindSprite("no_such_picture"); }},
        {"no_such_text", [] { Localization::GetText("no_such_text"); }},
        {"no_such_sound", [] { SoundManager::PlaySe("no_such_sound"); }},
        {"no_such_state", [&] { player.Find("Window")->GetInChildren<Animator>()->Play("no_such_state"); }}};
    for (const auto& [name, ask] : asks) {
        ask();
        // The ask itself returns normally; the next frame throws, with the missing name in the
        // message.
        EXPECT_THAT([&] { player.Frames(1); }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
    }
}

TEST_F(Playing, MovesTheClocksWhileAwayAndStartsAGameThatQuitAgain) {
    const DateTime before = player.clock.UtcNow();
    player.Away(3600);
    EXPECT_NEAR((player.clock.UtcNow() - before).TotalSeconds(), 3600, 0.1);
    // Away moves the game's unscaled time along with the wall clock.
    EXPECT_GT(Time::unscaledTime, 3600);

    Preferences::SetInt("kept", 7);
    Preferences::Save();
    Application::Current().Quit();
    // Quitting takes effect in the next frame, which starts the game again: its time begins near
    // 0, while the saved preference is still there.
    player.Frames(1);
    EXPECT_EQ(player.timesStarted, 2);
    EXPECT_LT(Time::unscaledTime, 1);
    EXPECT_EQ(Preferences::GetInt("kept"), 7);
}

// A long run keeps only the latest of what the game did: the counts of sounds stay whole, the latest lines and requests
// are there, and a check that needs what was let go says so rather than answer from less.
TEST_F(Playing, KeepsOnlyTheLatestOfALongRunAndSaysWhatItLetGo) {
    constexpr int kActions = 20'000, kBound = 2'000;
    const AudioClip knock{.name = "knock", .length = 0.1f};
    // Requests are recorded even though the network is off.
    player.network.isOn = false;
    for (int action = 0; action < kActions; ++action) {
        Log::Info("action {0}.", action);
        if (action % 10 == 0) Log::Error("error {0}.", action);
        player.audio.Play(knock, false, 1);
        player.network.Post({.url = Format("Home/Act{0}", action % 2)}, [](const HttpResponse&) {});
        CurrentPlatform().openUrl(Format("https://brightmoor.example/{0}", action));
    }
    player.Frames(1);
    EXPECT_LT(player.audio.sounds.size(), kBound);
    EXPECT_LT(player.network.requests.size(), kBound);
    EXPECT_LT(player.openedUrls.size(), kBound);
    EXPECT_EQ(player.audio.TimesHeard("knock"), kActions);
    // The last action, 19999, is odd, hence Act1.
    EXPECT_EQ(player.network.requests.back().url, "Home/Act1");
    EXPECT_EQ(player.openedUrls.back(), "https://brightmoor.example/19999");
    EXPECT_TRUE(player.Logged("action 19999."));
    const auto letGo = ThrowsMessage<std::runtime_error>(HasSubstr("let go"));
    EXPECT_THAT([&] { player.Logged("action 0."); }, letGo);
    EXPECT_THAT([&] { player.LoggedErrors(); }, letGo);
    // Recent requests to Act0 are still held, but the earlier ones aren't, so a list of them would
    // be incomplete and the call throws instead.
    EXPECT_THAT([&] { player.network.RequestsTo("Act0"); }, letGo);
}

TEST_F(Playing, DrawsTheWindowWithTheGuestOnItAndTheListCutAtItsEdge) {
    // Unscrolled, the list's last 10 pixels are the gap after row 3. Scrolling brings a row across
    // the bottom edge, where the cut can be seen.
    player.Scroll({360, 800}, -0.5f);
    player.Wait(1);
    const Screenshot shot = player.Capture();
    if (const char* folder = std::getenv("BRIGHTMOOR_SHOTS")) player.Shot(Format("{0}/sample_scene.png", folder));
    // The picture's y counts from the bottom, where the list ends at 280. So 290 is just inside
    // and shows a row's colour, 270 is just outside and shows the window's, and 1060 falls on the
    // guest.
    EXPECT_EQ(shot.At(120, 290), Color::Hex(0xffe3b0));
    EXPECT_EQ(shot.At(120, 270), Color::Hex(0xfff6e3));
    EXPECT_NE(shot.At(360, 1060), Color::Hex(0xfff6e3));
}

}  // namespace
