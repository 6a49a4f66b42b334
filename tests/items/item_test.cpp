/*
 * Checks how item texts such as "5_4_8" are parsed and drawn, and how the status bar turns the
 * user's assets into text. The first test needs no screen. The others share a fixture that builds
 * an item picture and the bar, hands over its numbers through Timer and User, and then lets the
 * tests move the player's clock and read the result.
 */
#include <gtest/gtest.h>

#include "app/player.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/timer.h"
#include "items/item_icon.h"
#include "items/user_info_header.h"
#include "kit/kit.h"

namespace {

TEST(Item, ReadsThreeNumbersAndNothingLess) {
    // A missing part, a part that is not a number and a number beyond 32 bits are all refused,
    // while a fourth part, as in the next case, is ignored.
    for (const char* text : {"", "5_1", "a_1_2", "2_1_x", "2_99999999999_1"}) EXPECT_FALSE(Item::Create(text)) << text;
    EXPECT_EQ(Item::Create("2_1_-5_9")->volume, -5);
    EXPECT_EQ(Item::Create("9_1_1")->GetSpriteName(), "");
    EXPECT_EQ(Item::GetFrameTopName(*Item::Create("5_1_9")), "");
    EXPECT_EQ(Item::GetFrameBottomName(*Item::Create("5_1_4")), "frame_ticket_3_2");
}

class Items : public testing::Test {
protected:
    Items() {
        // Members are constructed before this body runs, so the player's clock is there to measure
        // the dates below from.
        Timer::SetNowDateTime(player.clock.UtcNow());
        assets->revenue_total = 5;
        assets->coin = -20;
        assets->chips = 3;
        assets->max_chips_recovery = 30;
        assets->chips_recovery_time = 10;
        assets->chips_datetime = Timer::NowDateTime();
        // The extra half minute keeps the text at 1h 30m after the test has waited 1.5 seconds.
        assets->insurance_datetime = Timer::NowDateTime().AddMinutes(90.5);
        User::SetAssetsData(assets);
    }

    Shared<UserAssetsMpo> assets = Shared<UserAssetsMpo>::New();
    Ref<ItemIcon> icon;
    Ref<UserInfoHeader> header;
    // Declared after the refs that its builder fills, so that they are constructed before it and
    // destroyed after it.
    Player player{TestScene([this](Node& root) {
        Node& screen = kit::Screen(root);
        header = BuildUserInfoHeader(screen);
        ItemIconView().Into(icon).BuildIn(screen);
    })};
};

TEST_F(Items, EveryKindOfItemHasAPictureAndRevenueCoinsShowTheirWorth) {
    for (const char* text : {"1_0_5", "2_1_5", "2_2_5", "3_1_5", "3_2_5", "3_3_5", "5_4_8", "6_4_168", "7_1_60"}) {
        icon->Initialize(text);
        EXPECT_NE(icon->itemImage->sprite, nullptr) << text;
    }
    // The last text of the loop was 7_1_60, and a revenue of 5 times 60 gives 300.
    EXPECT_EQ(icon->itemNumText->text, "×300");
    icon->Initialize("nonsense");
    EXPECT_EQ(icon->itemImage->sprite, nullptr);
}

TEST_F(Items, TheStatusBarFollowsTheClock) {
    player.Wait(1.5f);
    EXPECT_EQ(player.Text("Revenue"), "300/h");
    EXPECT_EQ(player.Text("Insurance"), "1h 30m");
    EXPECT_EQ(header->coinTextNum->color, header->minusCoinColor);

    // While this is false the insurance text stands still, although two hours outlast the 90.5
    // minutes that were left.
    UserInfoHeader::AllowInsuaranceChange = false;
    player.Away(2 * 3600);
    player.Frames(2);
    // One ticket for every 10 of the 120 minutes makes 12, and the 3 at the start bring it to 15.
    EXPECT_EQ(player.Text("Tickets"), "15");
    EXPECT_EQ(player.Text("Recovery").substr(0, 9), "Next 09:5");
    EXPECT_EQ(player.Text("Insurance"), "1h 30m");

    UserInfoHeader::AllowInsuaranceChange = true;
    player.Frames(1);
    EXPECT_EQ(player.Text("Insurance"), "0m");
}

}  // namespace
