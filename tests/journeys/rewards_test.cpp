/*
 * Follows rewards from the tap that claims them to the balance on screen. Each test arranges the
 * player's state on the server, taps through the dialogs in the order they appear, and finally
 * compares the amounts the game shows with those the server holds. The short waits before these
 * comparisons give the displayed amounts time to catch up.
 */
#include "foundation/asset_text.h"
#include "foundation/dialog.h"
#include "journeys/journey.h"

namespace {

using Rewards = Journey;

TEST_F(Rewards, EachNewDayRunsFromTheNoticesToTheBadgesAlsoOverTheEndOfTheCalendar) {
    // With six bonuses taken, the first new day fills the seventh stamp and the second starts the
    // calendar again with one.
    BeRegistered([](Backend::Turn& turn) { turn.assets.login_bonus_count = 6; });
    for (const bool doubles : {false, true}) {
        player.Away(24 * 3600);
        // The first round leaves its own coins and reports behind, so each day is set up afresh
        // before the game restarts and logs in.
        server.Arrange([](Backend::Turn& turn) {
            turn.assets.coin = BigInt::Pow(10, 9);
            turn.assets.insurance_datetime = {};
            turn.account.reports.clear();
            turn.ReceiveVisitor("Bob", 100, 5, turn.now.AddHours(-2));
        });
        player.Restart();
        LogIn();
        player.WaitAndTap("Notices/close");
        // The first day takes the plain bonus, the second the doubled one, which has a video to
        // claim before the result appears.
        player.WaitAndTap(doubles ? "login_bonus.double" : "LoginBonus/receive");
        EXPECT_THAT(Sight::Nodes("Day/Stamp"), testing::SizeIs(doubles ? 1 : 7));
        if (doubles) player.WaitAndTap("HouseAd/Claim");
        player.WaitAndTap("LoginBonusResult/ok");
        player.WaitAndTap("Free/Spin");
        player.WaitAndTap("GetItem/ok");
        player.Until("Paid/Spin");
        player.Tap("Roulette/Close");
        player.WaitAndTap("Report/ok");
        player.Until("Footer/MyPage/Badge");
        player.Wait(1);

        EXPECT_EQ(DialogBase::GetOpenedWindowNum(), 0);
        EXPECT_EQ(AssetText::Coin(), server.Assets().coin);
        EXPECT_EQ(AssetText::Chips(), server.Assets().chips);
        EXPECT_EQ(player.Text("Header/Diamonds"), ToText(server.Assets().diamond()));
    }
    EXPECT_THAT(player.LoggedErrors(), testing::IsEmpty());
}

TEST_F(Rewards, TheShopSellsThePiggyBankOnceAndASpinAfterTheFreeOne) {
    StartAtHome([](Backend::Turn& turn) { turn.assets.bank_volume = turn.assets.bank_need; });
    // Kept from before the purchase, because the expected tickets are the old amount plus what the
    // bank held.
    const UserAssetsMpo before = server.Assets();
    player.WaitAndTap("Footer/Shop");
    UntilScene("Shop");
    for (const char* name : {"Piggy", "Piggybank/Buy", "Confirm", "GetItem/ok"}) player.WaitAndTap(name);
    player.Until([&] { return AssetText::Chips() == before.chips + before.bank_volume; });
    EXPECT_FALSE(player.Sees("Piggy"));

    for (const char* name : {"Roulette", "Free/Spin", "GetItem/ok", "Paid/Spin", "Confirm", "GetItem/ok"}) {
        player.WaitAndTap(name);
    }
    player.Wait(1);
    // One free and one paid spin make two requests, after which the roulette can no longer be
    // tapped.
    EXPECT_EQ(TimesRequested("Roulette/Play"), 2);
    EXPECT_FALSE(player.CanTap("Roulette"));
    EXPECT_EQ(AssetText::Chips(), server.Assets().chips);
    EXPECT_THAT(player.LoggedErrors(), testing::IsEmpty());
}

TEST_F(Rewards, TheBannerOfAPurchaseInTheShopLeadsHomeToItsReward) {
    StartAtHome([](Backend::Turn& turn) {
        turn.assets.coin = BigInt::Pow(10, 9);
        // Set so that the single purchase below is enough to bring up the banner, whose reward is
        // then collected at home.
        turn.account.guestRanks[1] = 2;
    });
    player.WaitAndTap("Footer/Shop");
    UntilScene("Shop");
    player.WaitAndTap("Product2/Card");
    player.WaitAndTap("Buy/Confirm");
    player.WaitAndTap("AchieveBanner/Banner");
    UntilScene("Home");
    player.WaitAndTap("Achievement[1]/receive");
    player.Wait(1);
    EXPECT_EQ(server.Inspect().collectedSteps[1], 1);
    EXPECT_EQ(AssetText::Chips(), server.Assets().chips);
}

}  // namespace
