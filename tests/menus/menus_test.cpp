/*
 * Drives the home scene's menus by taps, typing and waits on named controls, and compares what is
 * shown with the account that the server keeps. The fixture has the scene build the menus on its
 * canvas. A test that needs a special account changes it through server.Arrange and then calls
 * Enter, while one that needs broken data edits the game's own copy and opens the window directly.
 * Tests of what is kept restart the player before they look again.
 */
#include "core/strings.h"
#include "foundation/localization.h"
#include "menus/home_menus.h"
#include "rewards/logged_in_scene.h"

namespace {

using testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

class Menus : public LoggedInScene {
protected:
    // The builder reaches the base before `menus` is constructed, so the base may only store it at
    // that point; running it there would assign to a member that does not exist yet.
    Menus() : LoggedInScene([this](Node& canvas) { menus = BuildHomeMenus(canvas); }) {}

    void OpenMyPage(const std::string& tab) {
        menus.myPage->Initialize();
        player.WaitAndTap("Tabs/" + tab);
    }

    // The pause after the tap lets callers look at the opened window, or at the switch they
    // changed, without a wait of their own.
    void OpenFromSettings(const std::string& entry) {
        menus.settings->Initialize();
        player.WaitAndTap("Settings/" + entry);
        player.Wait(0.4f);
    }

    void TypeInto(const std::string& field, const std::string& text) {
        player.WaitAndTap(field);
        // Typing adds to what the field holds, so it is emptied first. Twenty presses are enough
        // for the short texts used here; a longer one would leave a remainder.
        for (int i = 0; i < 20; ++i) player.Press(InputEvent::Key::Backspace);
        player.Type(text);
    }

    // Two steps of the casino's level, and one of the guests' ranks.
    void ClearAchievements() {
        server.Arrange([](Backend::Turn& turn) {
            // The goals of this row are 3, 5 and 8, as the progress texts in the next test show,
            // so level 5 reaches two of them and falls short of the third.
            turn.account.objectLevels[0] = 5;
            turn.account.guestRanks[0] = 3;
        });
        Enter();
    }

    HomeMenus menus;
};

TEST_F(Menus, AchievementsAreCollectedSinglyHoweverLateTheReplyAndThenAllAtOnce) {
    ClearAchievements();
    OpenMyPage("my_page.achievements");
    player.Wait(1);
    // A row offers one button however many of its steps are reached: one for the level, with two
    // steps due, and one for the rank.
    EXPECT_THAT(Sight::Controls("Achievement/receive"), SizeIs(2));
    EXPECT_EQ(player.Text("Achievement/Progress"), "5 / 3");

    player.network.latency = 2;
    player.Tap("Achievement/receive");
    // The wait is as long as the latency, so the reply has just arrived. The row must then have
    // moved by one goal, from 3 to 5, although both were reached.
    player.Wait(2);
    ExpectHeaderShowsTheServersAssets();
    EXPECT_EQ(player.Text("Achievement/Progress"), "5 / 5");

    player.network.latency = 0;
    // The level's goal of 5 and the rank's step are still due. Collecting both moves the first row
    // on to 8, which level 5 does not reach, so no button remains.
    player.Tap("receive_all");
    player.Wait(0.3f);
    player.Wait(1);
    ExpectHeaderShowsTheServersAssets();
    EXPECT_EQ(player.Text("Achievement/Progress"), "5 / 8");
    EXPECT_THAT(Sight::Controls("Achievement/receive"), IsEmpty());
    EXPECT_FALSE(player.Sees("receive_all"));
}

TEST_F(Menus, ACollectThatFailsShowsTheErrorAndGrantsNothing) {
    for (const auto& [control, failure] : {std::pair{"Achievement/receive", "アチーブ報酬受け取り失敗"},
                                           {"receive_all", "アチーブ報酬全受け取り失敗"}}) {
        player.Restart();
        // The round before ended with the network off. It has to be on while the scene is entered
        // and the page opened, so that the collecting request is the one that fails.
        player.network.isOn = true;
        ClearAchievements();
        OpenMyPage("my_page.achievements");
        player.network.isOn = false;
        player.WaitAndTap(control);
        player.UntilText(Localization::GetText("52"));
        // If the game had added the reward on its own, the header would now differ from the
        // server.
        ExpectHeaderShowsTheServersAssets();
        EXPECT_TRUE(player.Logged(failure));
    }
}

TEST_F(Menus, TheLastStepOfAnAchievementLeavesItsRowDone) {
    server.Arrange([](Backend::Turn& turn) {
        // Nine steps are already collected and level 50 reaches the tenth, which is the last, so a
        // single tap completes the row.
        turn.account.objectLevels[0] = 50;
        turn.account.collectedSteps[0] = 9;
    });
    Enter();
    OpenMyPage("my_page.achievements");
    player.Tap("Achievement/receive");
    player.Until("Achievement/Complete");
    ExpectHeaderShowsTheServersAssets();
    EXPECT_FALSE(player.Sees("Achievement[0]/receive"));
}

TEST_F(Menus, AnUnreadableRewardLeavesItsRowWithoutAnAmountAndTheOtherRowsFilled) {
    RecordList<AchieveDataMpo>& datas = HomeHandoff::HomeData->achieve->datas;
    // This changes the game's own copy, which the page reads as it opens, so no Enter may come in
    // between.
    datas[0]->reward = "";
    OpenMyPage("my_page.achievements");
    EXPECT_THAT(Sight::Nodes("Achievement"), SizeIs(datas.Count()));
    // This row comes after the spoilt one, so its text shows that filling went on past the
    // failure.
    EXPECT_THAT(player.Text("Achievement[2]"), HasSubstr(datas[2]->text_en));
    EXPECT_THAT(player.LoggedErrors(), IsEmpty());
}

TEST_F(Menus, TheBannerLeadsToTheAchievementsAndGoesByItself) {
    // A copy, so that spoiling its reward further down leaves the game's list as it was.
    AchieveDataMpo cleared = *HomeHandoff::HomeData->achieve->datas[0];
    menus.achieveButton->Initialize(cleared);
    player.WaitAndTap("AchieveBanner/Banner");
    player.Until("Achievements");
    player.UntilGone("AchieveBanner");

    cleared.reward = "5_1_1";
    // The throw must not leave a half-filled banner on screen.
    EXPECT_THROW(menus.achieveButton->Initialize(cleared), std::runtime_error);
    EXPECT_FALSE(player.Sees("AchieveBanner"));
}

TEST_F(Menus, PresentsAreReceivedSinglyAndAllAtOnce) {
    server.Arrange([](Backend::Turn& turn) { turn.AddPresent("<b>Hello", Backend::Prize::Parse("2_1_5000")); });
    Enter();
    OpenMyPage("present.title");
    // The tag in the message has to appear as written instead of being taken for markup.
    EXPECT_THAT(player.Text("Present"), HasSubstr("<b>Hello Dec/1 3:0"));
    player.Tap("Present/receive");
    player.Until("PresentCheck/receive");
    player.Tap("PresentCheck/receive");
    player.WaitAndTap("PresentReceived/ok");
    ExpectHeaderShowsTheServersAssets();
    // Three presents were waiting, the added one among them. Two are left, which is why the badge
    // must still be there.
    EXPECT_THAT(Sight::Nodes("Present"), SizeIs(2));
    EXPECT_TRUE(player.Sees("Tabs/Badge"));

    player.Tap("receive_all");
    player.WaitAndTap("AllPresentsCheck/receive");
    player.Wait(0.6f);
    player.WaitAndTap("PresentReceived/ok");
    ExpectHeaderShowsTheServersAssets();
    EXPECT_THAT(server.Presents(), IsEmpty());
    EXPECT_TRUE(player.Sees("Presents/Empty"));
    EXPECT_FALSE(player.CanTap("receive_all"));
    EXPECT_FALSE(player.Sees("Tabs/Badge"));
}

TEST_F(Menus, ANameAndAnIconAreSentOnceAsMyPageClosesAndSurviveARestart) {
    server.Arrange([](Backend::Turn& turn) { turn.assets.voltage = 60, turn.assets.fever = 2; });
    Enter();
    OpenMyPage("my_page.profile");
    EXPECT_EQ(menus.myPage->userDataPage->voltageGauge->meter->sprite->name, "meter_slot_2_4");
    EXPECT_THAT(Sight::Nodes("Fevers/profile_fever_on"), SizeIs(2));
    // A name made only of an ordinary and a full-width space counts as no name, and a cancelled
    // icon as no choice, so closing the page has nothing to send.
    TypeInto("Profile/Name", " \u3000");
    player.Tap("Profile/Icon");
    player.WaitAndTap("Icon2");
    player.Wait(0.5f);
    player.Tap("IconPicker/cancel");
    player.WaitAndTap("MyPage/Close");
    player.UntilGone("MyPage");
    EXPECT_THAT(player.network.RequestsTo("UpdateUserInfo"), IsEmpty());

    OpenMyPage("my_page.profile");
    // The outer spaces and the emoji are dropped before the name is kept, as the text read after
    // the restart shows.
    TypeInto("Profile/Name", " ぶた😀太郎 ");
    player.Tap("Profile/Icon");
    player.WaitAndTap("Icon4");
    player.Tap("IconPicker/ok");
    player.WaitAndTap("MyPage/Close");
    player.UntilGone("MyPage");
    // Name and icon travel together in one request, sent on closing and not at each change.
    EXPECT_THAT(player.network.RequestsTo("UpdateUserInfo"), SizeIs(1));

    player.Restart();
    Enter();
    OpenMyPage("my_page.profile");
    EXPECT_EQ(player.Text("Profile/Name"), "ぶた太郎");
    EXPECT_EQ(menus.myPage->userDataPage->IconImage->sprite->name, "icon_user_4");
}

TEST_F(Menus, AnIconARankAndANoticeTypeOutsideTheirTablesLookNeutral) {
    User::AssetsData()->icon = 9;
    HomeHandoff::HomeData->npcs[0]->value = 99;
    HomeHandoff::HomeData->npcs[1]->id = 77;
    HomeHandoff::HomeData->notice->datas[0]->type = 0;
    HomeHandoff::HomeData->notice->datas[0]->image = "from_a_newer_version";
    OpenMyPage("my_page.profile");
    player.Tap("Profile/Icon");
    player.WaitAndTap("IconPicker/cancel");
    player.WaitAndTap("profile.guests");
    player.Until("OwnedGuests/Close");
    // The guest with the unknown id still gets its row, so the count stays at five.
    EXPECT_THAT(Sight::Nodes("Guest"), SizeIs(5));
    EXPECT_EQ(player.Text("Guest"), "PIG");
    OpenFromSettings("notice.title");
    EXPECT_THAT(player.Text("Notice"), testing::StartsWith("Notice 2026-12-01"));
}

TEST_F(Menus, NoticesUnfoldByATapAndAreFoldedAgainWhenReopened) {
    // With no notices at hand the window has to fetch them, which the single request below
    // confirms.
    HomeHandoff::HomeData->notice = nullptr;
    OpenFromSettings("notice.title");
    EXPECT_THAT(player.network.RequestsTo("LoadNotice"), SizeIs(1));
    EXPECT_FALSE(player.Sees("Notice/Contents"));
    player.Tap("Notice");
    EXPECT_THAT(player.Text("Notice/Contents"), HasSubstr("Your casino is open"));
    player.Tap("Notices/close");
    OpenFromSettings("notice.title");
    EXPECT_FALSE(player.Sees("Notice/Contents"));
}

TEST_F(Menus, TheSwitchesTakeEffectAtOnceAndAreKept) {
    SoundManager::PlayBgm("home_bgm");
    OpenFromSettings("Music");
    EXPECT_EQ(player.audio.Music(), "");
    player.Tap("Effects");
    // Counted after the effects were switched off: the next tap would raise the number if its
    // sound were still played.
    const int heard = player.audio.TimesHeard("button_pos");
    player.Tap("Notifications");
    EXPECT_EQ(player.audio.TimesHeard("button_pos"), heard);
    player.Wait(0.6f);
    player.Tap("settings.japanese");
    EXPECT_TRUE(player.SeesText("効果音"));

    player.Restart();
    Enter();
    EXPECT_FALSE(Data::IsNotificationOn());
    // Music was left off before the restart, so this tune is asked for in silence. The tap on the
    // switch turns music on, and the tune must then be heard.
    SoundManager::PlayBgm("home_bgm");
    OpenFromSettings("Music");
    EXPECT_EQ(player.audio.Music(), "home_bgm");
    EXPECT_FALSE(menus.settings->se->IsOn());
    EXPECT_TRUE(menus.settings->japanese->IsOn());
    player.Tap("settings.english");
    EXPECT_FALSE(player.SeesText("効果音"));
}

TEST_F(Menus, TheSettingsLeadToTakeoverAndDeletion) {
    const auto opens = [&](const std::string& entry) {
        Enter();
        OpenFromSettings(entry);
        // The settings stay open beneath the window that the entry opens, which makes two.
        return DialogBase::GetOpenedWindowNum() == 2;
    };
    EXPECT_TRUE(opens("settings.load"));
    EXPECT_TRUE(opens("settings.delete"));
    EXPECT_TRUE(opens("settings.register"));
    EXPECT_FALSE(player.Sees("settings.change_password"));
    // Having a takeover id swaps the entry for registering with the one for changing the password,
    // so the checks that need none come first.
    Data::TakeoverId.Set("ABCD");
    EXPECT_TRUE(opens("settings.change_password"));
    EXPECT_FALSE(player.Sees("settings.register"));
}

TEST_F(Menus, TheContactFormOpensAnEscapedMailOnceItIsComplete) {
    OpenFromSettings("contact.title");
    TypeInto("Contact/Comment", "a&b=c?\n日本");
    TypeInto("Contact/Address", "poppy@elsewhere.example");
    // Comment and address are filled in, but the category is still missing.
    EXPECT_FALSE(player.CanTap("contact.send"));
    player.Tap("Category");
    player.Tap("Option3");
    player.Tap("contact.send");

    const DeviceFacts& facts = CurrentPlatform().facts;
    const std::string body = Format(
        "Category:\nAccount transfer\n\nMessage:\na&b=c?\n日本\n\n---------{0}---------\n\nGmail    "
        ":poppy@mail.example\n"
        "UserID   : {1}\nVer      : {2}\nOS       : {3}\nDevice   : {4}\nLanguage : English\n",
        Localization::GetText("44"), User::PublicId(), facts.appVersion, facts.operatingSystem, facts.deviceModel);
    EXPECT_THAT(player.openedUrls, testing::ElementsAre("mailto:support@tallowmere.example?subject=Brightmoor%20Casino"
                                                        "%E3%80%90Account%20transfer%E3%80%91&body=" +
                                                        EscapeUri(body)));
    // The address expected above is built with EscapeUri itself, so this fixed excerpt checks the
    // escaping independently: & becomes %26, = becomes %3D, ? becomes %3F, the line break %0A, and
    // the first Japanese character its three UTF-8 bytes.
    EXPECT_THAT(player.openedUrls.at(0), HasSubstr("a%26b%3Dc%3F%0A%E6%97%A5"));
    OpenFromSettings("contact.title");
    EXPECT_FALSE(player.CanTap("contact.send"));

    ContactManager::SetMailAddress("other@tallowmere.example");
    player.Restart();
    EXPECT_EQ(ContactManager::MailAddress(), "other@tallowmere.example");
}

TEST_F(Menus, EveryWindowFitsItsJapaneseTexts) {
    ClearAchievements();
    OpenFromSettings("settings.japanese");
    const auto expectAllFits = [&](std::initializer_list<const char*> taps) {
        for (const char* name : taps) {
            player.WaitAndTap(name);
            player.Wait(0.6f);
            EXPECT_THAT(player.OverflowingTexts(), IsEmpty()) << "after " << name;
        }
    };
    // The names form a path: each must be reachable from what the tap before it left on screen, so
    // their order matters.
    expectAllFits({"notice.title", "Notice", "Notices/close", "contact.title", "Contact/Close", "Settings/Close"});
    menus.myPage->Initialize();
    expectAllFits(
        {"my_page.profile", "my_page.achievements", "present.title", "Present/receive", "cancel", "MyPage/Close"});
    menus.loginBonus->Initialize();
    expectAllFits({"LoginBonus/receive", "LoginBonusResult/ok"});
    menus.roulette->StartInitialize();
    expectAllFits({"Free/Spin", "GetItem/ok", "Paid/Spin"});
}

}  // namespace
