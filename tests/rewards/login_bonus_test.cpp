/*
 * Plays the daily bonus from the open dialog through the tap and the optional video to the result
 * window, and compares what was offered with what was paid. Some tests change the home data in
 * HomeHandoff first, which has to happen between Enter and Open.
 */
#include "rewards/logged_in_scene.h"
#include "rewards/login_bonus_dialog.h"

namespace {

class LoginBonus : public LoggedInScene {
protected:
    LoginBonus()
        : LoggedInScene([this](Node& canvas) {
              // Runs on every Enter, so dialog refers to the newest window after another login.
              dialog = BuildLoginBonusDialog(canvas, BuildAchieveButton(canvas, AchieveButton::kOpenHere));
          }) {}

    void Open() {
        dialog->Initialize();
        player.Until("LoginBonus/receive");
    }

    Ref<LoginBonusDialog> dialog;
};

TEST_F(LoginBonus, MarksTheDaysUpToTodayAndPaysThemPlainlyOrDoubledOverTheEndOfTheCalendar) {
    // Nine days run past the end of a round of seven: day 8 expects 8 % 7 + 1 = 2 stamps.
    for (int day = 0; day < 9; ++day) {
        Open();
        EXPECT_EQ(std::ssize(Sight::Nodes("Stamp")), day % 7 + 1);
        player.Wait(1);
        const std::string offered = Sight::Texts(dialog->itemIcons[day % 7]->ItemIcon->node.Get()).at(0);
        const bool doubles = day % 2 == 1;
        player.Tap(doubles ? "login_bonus.double" : "receive");
        if (doubles) player.WaitAndTap("HouseAd/Claim");
        player.Until("LoginBonusResult/ok");
        // The × sign is two bytes in UTF-8, so substr(2) leaves the number: an offer of ×100 has
        // to pay ×200 on a doubled day.
        EXPECT_EQ(player.Text("LoginBonusResult/Item"),
                  Format("×{0}", BigInt::Parse(offered.substr(2)) * (doubles ? 2 : 1)));
        ExpectHeaderShowsTheServersAssets();
        EXPECT_EQ(player.SeesText("Achievement unlocked!"), day == 1);
        EXPECT_FALSE(dialog->IsOpened());
        player.Away(24 * 3600);
        Enter();
    }
}

TEST_F(LoginBonus, StaysOpenAfterAnAbandonedVideoAndAsksOnlyOnceHoweverItIsTapped) {
    Open();
    player.Tap("login_bonus.double");
    player.WaitAndTap("HouseAd/Close");
    // Holds the reply back so that the later taps land while the first request is still under way.
    player.network.latency = 1;
    player.WaitAndTap("receive");
    player.Tap("login_bonus.double");
    player.Tap("receive");
    player.Until("LoginBonusResult/ok");
    EXPECT_THAT(player.network.RequestsTo("GetLoginBonus"), testing::SizeIs(1));
}

TEST_F(LoginBonus, ShowsThePageOfALongCalendarThatHoldsToday) {
    LoginBonusMpo& bonus = *HomeHandoff::HomeData->loginBonus;
    // Makes the calendar ten days long with the ninth as today. The second page of seven then
    // holds days 8 to 10, of which 8 and 9 are stamped.
    for (int day = 0; day < 3; ++day) bonus.datas.Add().item_data = "1_0_1";
    bonus.login = 9;
    Open();
    EXPECT_THAT(Sight::Nodes("Day"), testing::SizeIs(3));
    EXPECT_THAT(Sight::Nodes("Stamp"), testing::SizeIs(2));
    EXPECT_TRUE(player.SeesText("Day 10"));
}

TEST_F(LoginBonus, AnEmptyCalendarCanStillBeReceivedAndLeft) {
    HomeHandoff::HomeData->loginBonus->datas.clear();
    Tamper<HomeMpo>(player, "GetLoginBonus", [](HomeMpo& reply) { reply.loginBonus->datas.clear(); });
    Open();
    player.Tap("receive");
    player.WaitAndTap("LoginBonusResult/ok");
    player.UntilGone("LoginBonusResult");
    EXPECT_FALSE(dialog->IsOpened());
}

}  // namespace
