/*
 * Checks that coins collected in the casino reach the server once and that the counter, the
 * client's data and the server agree in the end. Most tests stay away for eight hours to fill the
 * safe, enter, and tap machines or the balloon under a chosen latency. Single machines are
 * reported in batches through one request, while the balloon empties them all through another.
 * ExpectCounterToMatchServer then gives flights and replies time to finish before it compares.
 */
#include "home/home_fixture.h"

#include "foundation/timer.h"

namespace {

class Collection : public Home {
protected:
    // The expected total is taken after entering and before anything is collected. It adds the
    // whole storage limit, so it holds only if eight hours are enough to fill the safe.
    void EnterWithFullSafe() {
        player.Away(8 * kHours);
        Enter();
        expected = server.Assets().coin + server.Assets().storage_limit;
    }

    int Glowing() const {
        return static_cast<int>(std::ranges::count_if(
            home->casinoManager->SlotList(),
            [](const Ref<SlotObject>& machine) { return machine->_slotAnimator->GetBool("SlotFull"); }));
    }

    BigInt expected;
};

TEST_F(Collection, TapsWithinASecondGoInOneBatchAndAFullSafeDoesNotRefill) {
    EnterWithFullSafe();
    EXPECT_EQ(Glowing(), 18);
    // The safe's clock stands still while it is full.
    player.Away(600);
    for (int machine = 0; machine < 18; ++machine) player.Tap(Format("Machine{0}", machine));
    // The first machine is empty by now, so a second tap must add no coins and no request.
    player.Tap("Machine0");
    ExpectCounterToMatchServer();
    EXPECT_EQ(server.Assets().coin, expected);
    EXPECT_EQ(TimesRequested("Home/CollectSlotsCoin"), 1);
    EXPECT_EQ(Glowing(), 0);
    EXPECT_FALSE(player.Sees("Balloon"));
}

TEST_F(Collection, TheBalloonEmptiesTheMachinesWithOneRequest) {
    EnterWithFullSafe();
    // The latency lets the later taps arrive while the balloon's request can still be open. None
    // of them may send another.
    player.network.latency = 0.5;
    for (const char* control : {"Balloon", "Machine3", "Balloon", "Cashier"}) player.Tap(control);
    EXPECT_EQ(Glowing(), 0);
    ExpectCounterToMatchServer();
    EXPECT_EQ(server.Assets().coin, expected);
    EXPECT_EQ(TimesRequested("Home/CollectCoin"), 1);
    EXPECT_EQ(TimesRequested("Home/CollectSlotsCoin"), 0);
}

TEST_F(Collection, ABatchThatEqualsOneUnderWayIsSentLater) {
    EnterWithFullSafe();
    // Each of the 18 machines holds an equal share of the limit. Two batches of one machine each
    // are therefore alike in amount, and the second must not be dropped as a repeat of the first.
    const BigInt before = server.Assets().coin, share = server.Assets().storage_limit / 18;
    player.network.latency = 3;
    player.Tap("Machine0");
    player.Until([&] { return TimesRequested("Home/CollectSlotsCoin") == 1; });
    player.Tap("Machine1");
    // Two requests in a row at three seconds each need about six. These four seconds and the four
    // in ExpectCounterToMatchServer cover that.
    player.Wait(4);
    ExpectCounterToMatchServer();
    EXPECT_EQ(server.Assets().coin, before + share * 2);
}

// The second batch must wait for the first, whose reply comes only after the scene has been left.
TEST_F(Collection, CoinsThatLandedJustBeforeLeavingReachTheServerWhateverComesNext) {
    for (const auto& [exit, scene] : {std::pair{"Footer/Shop", "Shop"}, {"Footer/Visit", "CasinoSelect"}}) {
        SCOPED_TRACE(exit);
        // The second pass would otherwise log in with the three seconds of latency left by the
        // first.
        player.network.latency = 0;
        player.Restart();
        EnterWithFullSafe();
        const BigInt landed = server.Assets().coin + server.Assets().storage_limit / 18 * 2;
        player.network.latency = 3;
        player.Tap("Machine0");
        player.Until([&] { return TimesRequested("Home/CollectSlotsCoin") > 0; });
        player.Tap("Machine1");
        player.Wait(2);
        // The counter shows both coins although the first reply is still on its way.
        EXPECT_EQ(AssetText::Coin(), landed);

        player.Tap(exit);
        UntilScene(scene);
        player.Wait(4);
        EXPECT_EQ(server.Assets().coin, landed);
        EXPECT_EQ(User::AssetsData()->coin, landed);
        EXPECT_EQ(player.Text("Header/Coins"), SlotsBasicTool::CoinAbbreviatedNotation(landed));
        // Without this the second pass would find the first pass's request in the list, and its
        // wait for a new one would end at once.
        player.network.requests.clear();
    }
}

TEST_F(Collection, AnyOrderAtAnySpeedEndsOnTheServersCoins) {
    Enter();
    // The fixed seed makes each run play the same taps, so a failing round can be repeated.
    SeededRandom dice(5);
    for (int round = 0; round < 14; ++round) {
        SCOPED_TRACE(round);
        player.network.latency = std::array{0.0, 0.1, 0.7, 1.6}[round % 4];
        player.Away(dice.Range(60, 4000));
        for (int tap = 0; tap < 12; ++tap) {
            // The upper bound is exclusive: 0 to 17 are machines, 18 is the cashier, and 19 and 20
            // both mean the balloon.
            const int choice = dice.Range(0, 21);
            const std::string control = choice < 18    ? Format("Machine{0}", choice)
                                        : choice == 18 ? "Cashier"
                                                       : "Balloon";
            if (player.CanTap(control)) player.Tap(control);
            player.Frames(std::array{0, 0, 5, 30, 70}[dice.Range(0, 5)]);
        }
        player.Wait(3);
        ExpectCounterToMatchServer();
    }
}

TEST_F(Collection, APauseInWhichAReplyArrivesStillMovesTheClock) {
    EnterWithFullSafe();
    player.network.latency = 0.1;
    player.Tap("Balloon");
    player.Until([&] { return TimesRequested("Home/CollectCoin") == 1; });
    // The player leaves as soon as the request is out, so the reply falls into the pause. The
    // game's clock must still have moved by the whole 700 seconds.
    player.Away(700);
    EXPECT_NEAR((player.clock.UtcNow() - Timer::NowDateTime()).TotalSeconds(), 0, 1);
}

TEST_F(Collection, IncomeReachesTheMachinesAndLightsThem) {
    Enter();
    player.Wait(6);
    const UserAssetsMpo assets = server.Assets();
    // Revenue is per minute. With a limit of 1800 and revenue of 30 this gives 1800 / 2 / 30 + 1 =
    // 31 minutes, or 930 coins: just over half, which fills nine of the eighteen machines.
    player.Away((assets.storage_limit / 2 / assets.revenue_total + 1).ToDouble() * 60);
    player.Wait(60);
    EXPECT_EQ(Glowing(), 9);
    // No machine may hold more than its share, and together they must hold exactly what the client
    // counts as uncollected.
    BigInt shares;
    for (const BigInt& share : home->casinoManager->_collectSlotCoinNum) {
        EXPECT_LE(share, assets.storage_limit / 18);
        shares += share;
    }
    EXPECT_EQ(shares, User::AssetsData()->aggregate_coin);
}

TEST_F(Collection, ASafeSmallerThanTheNumberOfMachinesWorks) {
    Enter();
    User::AssetsData()->storage_limit = User::AssetsData()->aggregate_coin = 7;
    home->casinoManager->InitializeSlots();
    home->casinoManager->AddSlotCoin(3);
    // In whole numbers 7 / 18 is 0, so an even split gives the machines nothing and the last entry
    // takes all seven coins. Seven machines must glow all the same.
    EXPECT_EQ(home->casinoManager->_collectSlotCoinNum.back(), 7);
    EXPECT_EQ(Glowing(), 7);
}

TEST_F(Collection, AFailedBalloonShowsTheErrorAndCreditsNothing) {
    EnterWithFullSafe();
    const BigInt before = AssetText::Coin();
    player.network.isOn = false;
    player.Tap("Balloon");
    player.Wait(2);
    EXPECT_TRUE(player.SeesText(Localization::GetText("52")));
    EXPECT_TRUE(home->mainObjectManager->FailTapSpeechBaloon);
    EXPECT_EQ(AssetText::Coin(), before);
}

TEST_F(Collection, AnOlderReplyThatLacksTheBatchDoesNotLoseItsCoins) {
    EnterWithFullSafe();
    const BigInt before = server.Assets().coin;
    player.network.latency = 3;
    // This request leaves before the machine is tapped, so its reply carries a coin count without
    // the batch. Taking that count as it stands would wipe out the coins just collected.
    home->GetChipReward().Forget();
    player.Tap("Machine0");
    player.Wait(3);
    ExpectCounterToMatchServer();
    EXPECT_GT(server.Assets().coin, before);
}

TEST_F(Collection, EverythingCanBeCollectedWhileTheBalloonIsSwitchedOff) {
    EnterWithFullSafe();
    home->mainObjectManager->SwitchPushableSpeechBaloon(false);
    EXPECT_FALSE(player.CanTap("Balloon"));
    home->casinoManager->CollectAllCoins();
    EXPECT_EQ(Glowing(), 0);
    ExpectCounterToMatchServer();
    EXPECT_EQ(server.Assets().coin, expected);
}

}  // namespace
