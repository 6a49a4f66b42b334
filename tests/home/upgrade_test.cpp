/*
 * Checks upgrades from the Home footer's dialog: the change of look, the limit set by the
 * building, the top level, and what happens when coins run short or the request fails. Open
 * arranges six levels and a balance on the server before entering, so the dialog starts from known
 * numbers. The tests then tap a level-up button and compare the screen, the requests sent and the
 * server's levels.
 */
#include "home/home_fixture.h"

namespace {

class Upgrade : public Home {
protected:
    void Open(std::vector<int> levels, const BigInt& coins) {
        server.Arrange([&](Backend::Turn& turn) {
            turn.account.objectLevels = levels;
            turn.assets.coin = coins;
        });
        Enter();
        player.Tap("Footer/Upgrade");
        player.Until("Upgrades/Close");
    }

    const BigInt kFortune = BigInt::Pow(10, 15);
};

TEST_F(Upgrade, EachObjectTransformsWhenItsLookChanges) {
    // Each stands one level short of a new look.
    Open({15, 5, 3, 6, 2, 7}, kFortune);
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        // A copy, because the upgrade changes the record and the checks below need the old level
        // and look. Ids start at one and the list at zero.
        const CasinoObjectMpo before = *HomeManager::HomeData->objects[id - 1];
        player.WaitAndTap(Format("Object{0}/LevelUp", id));
        // The footer goes and comes back around the transformation, so its absence marks the start
        // and its return the end.
        player.UntilGone("Footer");
        EXPECT_FALSE(player.Sees("Crowd"));
        EXPECT_FALSE(player.Sees("Upgrades/Close"));

        player.Until("Footer");
        EXPECT_TRUE(player.Sees("Crowd"));
        EXPECT_EQ(server.Inspect().objectLevels[id - 1], before.level + 1);
        const char* picture = std::array{"hall", "cashier", "floor_machine", "statue", "plant", "fountain"}[id - 1];
        EXPECT_TRUE(player.Sees(Format("{0}_{1}", picture, before.appearance + 1)));
        EXPECT_THAT(player.Text(Format("Object{0}/Level", id)), testing::StartsWith(Format("Lv{0}", before.level + 1)));
    }
    ExpectCounterToMatchServer();
    player.Tap("Upgrades/Close");
    player.Until("Machine0");
}

TEST_F(Upgrade, NothingOutgrowsTheBuilding) {
    // The second object already stands at the building's level of 2, so it is refused without a
    // request. Once the building is at 3, the same button works.
    Open({2, 2, 1, 1, 1, 1}, kFortune);
    player.Tap("Object2/LevelUp");
    player.WaitAndTap("LevelLimit/ok");
    EXPECT_EQ(TimesRequested("Home/LevelUp"), 0);

    player.WaitAndTap("Object1/LevelUp");
    player.WaitAndTap("Object2/LevelUp");
    player.UntilText("Lv3/3");
    EXPECT_TRUE(player.Sees("Footer"));
}

TEST_F(Upgrade, TheTopLevelHasNoButtonAndNoBadge) {
    const int top = server.GetEconomy().maxLevel;
    // With so many coins, a missing badge can only mean that there is nothing left to upgrade.
    Open(std::vector(6, top), BigInt::Pow(10, 30));
    EXPECT_FALSE(player.Sees("LevelUp"));
    EXPECT_EQ(Sight::Nodes("max_level").size(), 6);
    EXPECT_FALSE(player.Sees("Footer/Upgrade/Badge"));
}

TEST_F(Upgrade, OneCoinShortLeadsToTheShortageDialogWithoutARequest) {
    // The first level-up costs 600, so 599 is the largest balance that must fail.
    Open(std::vector(6, 1), 599);
    EXPECT_FALSE(player.Sees("Footer/Upgrade/Badge"));
    player.Tap("Object1/LevelUp");
    player.Until("CoinNotEnough/ToShop");
    EXPECT_FALSE(player.CanTap("Object1/LevelUp"));
    EXPECT_EQ(TimesRequested("Home/LevelUp"), 0);
}

TEST_F(Upgrade, CoinsJustTakenFromAMachineCanBeSpent) {
    // One coin short, so a machine's share has to make up the difference.
    server.Arrange([](Backend::Turn& turn) { turn.assets.coin = 599; });
    player.Away(8 * kHours);
    Enter();
    player.network.latency = 0.4;
    player.Tap("Machine0");
    player.Wait(0.8f);
    // This coin's flight holds the batch back.
    player.Tap("Machine1");
    player.Tap("Footer/Upgrade");
    // The server still counts 599 until the batch reaches it, so the batch must arrive before the
    // level-up.
    player.WaitAndTap("Object1/LevelUp");
    ExpectCounterToMatchServer();
    EXPECT_EQ(server.Inspect().objectLevels[0], 2);
}

TEST_F(Upgrade, AFailedOneShowsTheErrorAndChangesNothing) {
    Open(std::vector(6, 1), 600);
    FailNext("Home/LevelUp");
    player.Tap("Object1/LevelUp");
    player.UntilText(Localization::GetText("52"));
    // Gives a late change time to show, so that the balance and level below are final.
    player.Wait(1);
    EXPECT_TRUE(player.Logged("強化失敗"));
    // The balance covers the price exactly, so a price taken in advance and not given back would
    // show as 0.
    EXPECT_EQ(AssetText::Coin(), 600);
    EXPECT_EQ(player.Text("Object1/Level"), "Lv1");
}

TEST_F(Upgrade, ItsCoinButtonLeadsToTheShopsPacks) {
    Open(std::vector(6, 1), 0);
    player.Tap("upgrade.get_coins");
    UntilScene("Shop");
    EXPECT_TRUE(player.CanTap("Product21/Card"));
}

}  // namespace
