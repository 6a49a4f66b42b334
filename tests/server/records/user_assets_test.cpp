/*
 * Fills the fields of a UserAssetsMpo by hand and passes every moment in as an argument, so no
 * running game or clock is needed. Tables of cases cover the refill of chips and of the safe; the
 * other tests cover clamping, the spending of diamonds and the tutorial text. Each chips case
 * updates before it reads the countdown, because the countdown starts from the time the update
 * leaves behind.
 */
#include "server/records/user_assets.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

const DateTime kStart = DateTime::FromParts({2026, 5, 1});

TEST(UserAssets, RecoversATicketForEachWholePeriod) {
    struct Case {
        int chips, period;
        double minutes;
        int chipsAfter;
        double clockMoves;
        int secondsLeft;
    };
    // 12.9 minutes hold two periods of 5, so 8 becomes 10 and the clock moves 10 minutes, keeping
    // the unused 2.9. A count already above the limit pulls the clock up to now instead, and a
    // period of zero changes neither.
    for (const Case& c : {Case{8, 5, 12.9, 10, 10, 0}, Case{3, 5, 299 / 60.0, 3, 0, 1}, Case{12, 5, 7, 12, 7, 0},
                          Case{3, 0, 60, 3, 0, -3600}, Case{3, 5, -3, 3, 0, 480}, Case{0, 5, 11, 2, 10, 240}}) {
        UserAssetsMpo assets;
        assets.chips = c.chips;
        assets.max_chips_recovery = 10;
        assets.chips_recovery_time = c.period;
        assets.chips_datetime = kStart;
        assets.UpdateChips(kStart.AddMinutes(c.minutes));
        EXPECT_EQ(assets.chips, c.chipsAfter) << c.minutes;
        EXPECT_EQ(assets.chips_datetime, kStart.AddMinutes(c.clockMoves)) << c.minutes;
        EXPECT_EQ(assets.UpdateLeftSeconds(kStart.AddMinutes(c.minutes), c.period), c.secondsLeft) << c.minutes;
    }
}

TEST(UserAssets, FillsTheSafeByWholeMinutes) {
    struct Case {
        int stored, revenue;
        double minutes;
        int storedAfter, clockMoves;
    };
    // Five whole minutes at 30 add 150 to 900, which is cut to 1000. Unlike with chips, the clock
    // stands still while the safe is overfull.
    for (const Case& c : {Case{900, 30, 5.7, 1000, 5}, Case{0, 30, 2.5, 60, 2}, Case{0, 0, 9, 0, 0},
                          Case{1200, 30, 9, 1200, 0}, Case{0, 30, -4, 0, 0}}) {
        UserAssetsMpo assets;
        assets.aggregate_coin = c.stored;
        assets.storage_limit = 1000;
        assets.revenue_total = c.revenue;
        assets.aggregate_datetime = kStart;
        assets.UpdateAggregateCoin(kStart.AddMinutes(c.minutes));
        EXPECT_EQ(assets.aggregate_coin, c.storedAfter) << c.minutes;
        EXPECT_EQ(assets.aggregate_datetime, kStart.AddMinutes(c.clockMoves)) << c.minutes;
    }
}

TEST(UserAssets, DoesNotOverflowOnExtremes) {
    const DateTime end = DateTime::FromTicks(DateTime::kMaxTicks);
    UserAssetsMpo assets;
    assets.chips = INT_MAX - 1;
    assets.max_chips_recovery = assets.free_diamond = assets.paid_diamond_android = INT_MAX;
    assets.chips_recovery_time = 1;
    // Both countdowns fall outside the int range and are clamped to its ends.
    EXPECT_EQ(assets.UpdateLeftSeconds(end, 1), INT_MIN);
    EXPECT_EQ(assets.UpdateLeftSeconds({}, INT_MAX), INT_MAX);
    assets.UpdateChips(end);
    EXPECT_EQ(assets.chips, INT_MAX);
    EXPECT_EQ(assets.diamond(), INT_MAX);
}

TEST(UserAssets, SpendsFreeDiamondsFirst) {
    UserAssetsMpo assets;
    assets.free_diamond = 5;
    assets.AddPaidDiamond(Kestrel::Platform::Android, 120);
    assets.AddPaidDiamond(Kestrel::Platform::iOS, 40);
    EXPECT_EQ(assets.diamond(), 125);
    assets.InitializeDiamondLog();
    EXPECT_FALSE(assets.CheckDiamondChange());
    assets.PaymentDiamond(25, Kestrel::Platform::Android);
    // The 5 free ones go first, then 20 paid on Android; the arguments are Android, iOS, free.
    EXPECT_EQ(assets.CheckDiamondChange(), DiamondVolume(-20, 0, -5));
}

TEST(UserAssets, ReadsTheTutorialState) {
    UserAssetsMpo assets;
    EXPECT_THROW(assets.GetTutorialState(), std::invalid_argument);
    // An empty middle field is an error, not a zero.
    assets.tutorial_state = "8__3";
    EXPECT_THROW(assets.GetTutorialState(), std::invalid_argument);
    assets.tutorial_state = "8_2_3";
    EXPECT_THAT(assets.GetTutorialState(), testing::ElementsAre(8, 2, 3));
}

}  // namespace
