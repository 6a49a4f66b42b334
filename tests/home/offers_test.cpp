/*
 * Plays through the coin and ticket offers, which pay once the player has watched a video and
 * claimed the reward. The tests arrange the server's record, open the offer in Home, close or
 * claim the video, and compare the balances with values noted beforehand. One test instead checks
 * the layout, so that the coin offer overlaps nothing at the top level.
 */
#include <limits>

#include "home/home_fixture.h"

namespace {

using Offers = Home;

TEST_F(Offers, TheCoinRewardPaysOnceAndSpeedsTheTownUp) {
    const BigInt expected = server.Assets().coin + server.Assets().reward_value;
    Enter();
    player.Tap("CoinReward");
    player.WaitAndTap("CoinOffer/offer.watch");
    player.WaitAndTap("HouseAd/Close");
    // Closing the video early must claim nothing, and the offer stays open for another try.
    EXPECT_EQ(TimesRequested("Home/GetRevenueReward"), 0);

    player.network.latency = 1;
    player.WaitAndTap("CoinOffer/offer.watch");
    player.WaitAndTap("HouseAd/Claim");
    // With a second of latency the claim is still under way after 0.7 seconds, and the button must
    // not answer in the meantime.
    player.Wait(0.7f);
    EXPECT_FALSE(player.CanTap("CoinOffer/offer.watch"));
    ExpectCounterToMatchServer();
    EXPECT_EQ(server.Assets().coin, expected);
    EXPECT_FALSE(player.Sees("CoinReward"));
    EXPECT_TRUE(home->npcMoveManager->_npcList.back()->IsAcceleration());
}

// The top level moves nothing into the offer's way, and the offer into nothing's.
TEST_F(Offers, AtTheTopLevelTheCoinOfferStandsClearOfEveryObject) {
    const int top = server.GetEconomy().maxLevel;
    server.Arrange([top](Backend::Turn& turn) { turn.account.objectLevels = std::vector(6, top); });
    Enter();
    ASSERT_TRUE(player.CanTap("CoinReward"));
    // On the plan, from the top left, with all that the grandest of each shows above where it stands.
    const std::pair<const char*, Rect> objects[] = {
        {"building and floor", {{0, 128}, {720, 836}}},    {"left plant", {{154, 740}, {246, 866}}},
        {"right plant", {{474, 740}, {566, 866}}},         {"fountain", {{266, 830}, {454, 1032}}},
        {"celebrity and offer", {{514, 776}, {674, 966}}},
    };
    const Vec2 center = home->_coinReward->anchoredPosition;
    // Turns a position measured from the screen's middle with y upwards into one from the top left
    // with y downwards. For example, {200, -100} becomes {560, 740}.
    const Rect offer = Rect::FromCenter({center.x + 360, 640 - center.y}, home->_coinReward->Size());
    for (const auto& [name, area] : objects) EXPECT_TRUE(offer.Intersect(area).IsEmpty()) << name;
}

TEST_F(Offers, TheCelebrityLeavesWithTheLastTicketReward) {
    server.Arrange([](Backend::Turn& turn) { turn.assets.chips_reward_count = turn.assets.chips_reward_limit - 2; });
    const UserAssetsMpo before = server.Assets();
    Enter();
    // Two rewards are left below the limit, so the offer must read 2 and then 1.
    for (const int left : {2, 1}) {
        player.WaitAndTap("TicketReward");
        player.UntilText(Format("{0}/{1}", left, before.chips_reward_limit));
        player.WaitAndTap("TicketOffer/offer.watch");
        player.WaitAndTap("HouseAd/Claim");
        player.Wait(2);
    }
    EXPECT_EQ(AssetText::Chips(), before.chips + 2 * before.chips_reward_volume);
    EXPECT_FALSE(player.Sees("TicketReward"));
    // The reward goes at once, but the celebrity is still in view and needs time to walk off.
    EXPECT_TRUE(player.Sees("Guests/Celebrity"));
    player.UntilGone("Guests/Celebrity");
}

TEST_F(Offers, CountsFromTheServerAreCountedWithoutOverflow) {
    server.Arrange([](Backend::Turn& turn) {
        turn.assets.chips_reward_count = std::numeric_limits<int>::min();
        turn.assets.chips_reward_limit = 3;
    });
    Enter();
    player.WaitAndTap("TicketReward");
    // 3 - (-2147483648) = 2147483651, which is more than an int can hold, so the difference has to
    // be taken in a wider type.
    player.UntilText("2147483651/3");
}

}  // namespace
