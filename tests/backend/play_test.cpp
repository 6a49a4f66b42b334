#include <thread>

#include "backend/server_fixture.h"
#include "core/format.h"

namespace {

using Backend::Turn;
using Play = ServerFixture;

std::map<ItemCategory, int> CountKinds(const RecordList<RouletteDataMpo>& wheel) {
    std::map<ItemCategory, int> kinds;
    for (const auto& field : wheel) ++kinds[Backend::Prize::Parse(field->item).category];
    return kinds;
}

TEST_F(Play, ANewPlayerGoesThroughAllThreeTutorialsAndComesBackTheNextDay) {
    EXPECT_EQ(player.Home()->assets->tutorial_state, "1_0_1");
    EXPECT_EQ(player.Enter()->assets->tutorial_state, "3_0_1");
    const auto again = player.Enter();
    auto assets = player.Call<VisitResultMpo>("Visit/Result", TestClient::Totals(0, again->bring_chips))->assets;
    EXPECT_EQ(assets->tutorial_state, "4_0_1");
    EXPECT_EQ(assets->aggregate_coin, assets->storage_limit);

    // The cashier empties the safe, and the player quits before the step is over.
    player.Call<UserAssetsMpo>("Home/CollectCoin");
    Arrange([](Turn& turn) { turn.assets.coin = turn.assets.chips = 0; });
    auto home = player.Home();
    EXPECT_EQ(home->assets->aggregate_coin, home->assets->storage_limit);
    EXPECT_EQ(home->assets->chips, home->need_chips);
    assets = player.Call<UserAssetsMpo>("Home/CollectSlotsCoin", {{"volume", "1"}});
    EXPECT_GE(assets->coin, home->objects[0]->levelup_price);
    home = player.Call<HomeMpo>("Home/LevelUp", {{"object_id", "1"}});
    EXPECT_EQ(home->assets->tutorial_state, "6_0_1");
    EXPECT_EQ(player.Enter()->assets->tutorial_state, "8_0_1");

    const int diamonds = Assets().diamond();
    const auto shop = player.Call<ShopMpo>("Shop/LoadShopData");
    EXPECT_EQ(shop->products[0]->item_data, "5_1_2");
    const auto pig = player.Call<ShopMpo>("Shop/Buy", {{"shop_id", ToText(shop->products[0]->id)}});
    EXPECT_EQ(pig->assets->revenue_total, pig->assets->revenue * (100 + pig->npc_increase_revenue) / 100);
    const auto gold = shop->products.Find([](const auto& product) { return product.item_data.starts_with("6_3_"); });
    assets = player.Call<ShopMpo>("Shop/Buy", {{"shop_id", ToText(gold->id)}})->assets;
    EXPECT_EQ(assets->tutorial_state, "8_0_3");
    EXPECT_EQ(assets->diamond(), diamonds);
    EXPECT_EQ(assets->insurance_datetime, clock.UtcNow().AddHours(72));

    EXPECT_EQ(player.Call<HomeMpo>("Home/GetLoginBonus", {{"show_video", "1"}})->assets->chips, assets->chips + 20);
    player.Call<RouletteMpo>("Roulette/Play");
    EXPECT_FALSE(player.Home()->loginBonus);

    clock.Advance(TimeSpan::FromDays(1));
    home = player.Home();
    EXPECT_EQ(home->loginBonus->login, 2);
    EXPECT_EQ(home->assets->free_roulette_play, 0);
    EXPECT_THAT(home->customers.Count(), testing::AllOf(testing::Ge(2), testing::Le(5)));
    assets = player.Call<UserAssetsMpo>("Home/ConfirmPayout",
                                        {{"receipt_id", ToText(home->customers[0]->receipt_id)}, {"show_video", "0"}});
    EXPECT_EQ(assets->tutorial_state, "8_2_3");

    const auto bonus = player.Call<HomeMpo>("Home/GetLoginBonus", {{"show_video", "0"}});
    EXPECT_EQ(bonus->loginBonus->login, 2);
    EXPECT_EQ(bonus->achieve->GetNewlyCleared()->category, static_cast<int>(AchieveCategory::Login));
    EXPECT_FALSE(player.Home()->achieve->GetNewlyCleared());
    EXPECT_EQ(player.Call<HomeMpo>("Achieve/CollectAll")->assets->diamond(), bonus->assets->diamond() + 5);
}

TEST_F(Play, AFullSafeEarnsNothingAndGivesNoMoreThanItHolds) {
    SkipTutorials(player);
    const UserAssetsMpo before = Assets();
    clock.Advance(TimeSpan::FromDays(3));
    player.Home();
    clock.Advance(TimeSpan::FromHours(3));
    EXPECT_EQ(player.Call<UserAssetsMpo>("Home/CollectSlotsCoin", {{"volume", "100"}})->coin, before.coin + 100);
    const auto assets = player.Call<UserAssetsMpo>("Home/CollectSlotsCoin", {{"volume", std::string(40, '9')}});
    EXPECT_EQ(assets->coin, before.coin + before.storage_limit);
    clock.Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(Assets().aggregate_coin, before.revenue_total * 2);
}

class Visits : public ServerFixture {
protected:
    Visits() {
        SkipTutorials(player);
        SkipTutorials(owner);
    }

    void FindOwner() {
        Arrange([](Turn& turn) { turn.assets.coin = 100'000; });
        while (player.Call<VisitCasinoMpo>("Visit/LoadCasinoData", {{"change_casino", "1"}})->casino_data->name !=
               "Bo") {
        }
    }
    Shared<VisitResultMpo> WinFromOwner(int coins) {
        FindOwner();
        player.Enter();
        return player.Call<VisitResultMpo>("Visit/Result", TestClient::Totals(coins, 6));
    }

    TestClient owner = NewPlayer("Bo");
};

TEST_F(Visits, TheOwnerPaysTheWinAndAVideoErasesTheDebt) {
    EXPECT_EQ(WinFromOwner(2000)->casinoData->coin, -1500);
    const Shared<CustomerMpo> report = owner.Home()->customers[0];
    EXPECT_EQ(std::tuple(report->name, report->payout, report->chips), std::tuple("Ada", "2000", 6));

    const TestClient::Fields confirm{{"receipt_id", ToText(report->receipt_id)}, {"show_video", "1"}};
    EXPECT_EQ(owner.Call<UserAssetsMpo>("Home/ConfirmPayout", confirm)->coin, 0);

    // The same confirmation does not reach a later visit.
    WinFromOwner(300);
    EXPECT_EQ(owner.Call<UserAssetsMpo>("Home/ConfirmPayout", confirm)->coin, -300);
    const auto reports = owner.Home()->customers;
    EXPECT_FALSE(reports[0]->checked_flag);
    EXPECT_TRUE(reports[1]->checked_flag);
}

TEST_F(Visits, TwoPlayersSeeEachOthers) {
    WinFromOwner(100);
    server.Arrange([](Turn& turn) { turn.assets.coin = 100'000; }, owner.publicId);
    while (owner.Call<VisitCasinoMpo>("Visit/LoadCasinoData", {{"change_casino", "1"}})->casino_data->name != "Ada") {
    }
    owner.Enter();
    owner.Call<VisitResultMpo>("Visit/Result", TestClient::Totals(70, 6));
    const Shared<CustomerMpo> ours = player.Home()->customers[0], theirs = owner.Home()->customers[0];
    EXPECT_EQ(std::tuple(ours->name, ours->payout), std::tuple("Bo", "70"));
    EXPECT_EQ(std::tuple(theirs->name, theirs->payout), std::tuple("Ada", "100"));
}

TEST_F(Visits, InsuranceCoversTheWin) {
    server.Arrange([](Turn& turn) { turn.AddInsurance(TimeSpan::FromHours(1)); }, owner.publicId);
    WinFromOwner(2000);
    const auto home = owner.Home();
    EXPECT_EQ(home->assets->coin, 500);
    EXPECT_TRUE(home->customers[0]->insurance);
}

TEST_F(Visits, ARepeatedResultGetsTheSameAnswerAndPaysOnce) {
    FindOwner();
    const UserAssetsMpo before = *player.Enter()->assets;
    const auto totals = TestClient::Totals(900, 33, {{"buy_count", "1"}, {"get_insurance", "10"}});
    const std::string answer = player.Post("Visit/Result", totals).body;
    clock.Advance(TimeSpan::FromSeconds(20));
    EXPECT_TRUE(player.Post("Visit/Result", totals).body == answer);

    const UserAssetsMpo after = Assets();
    EXPECT_EQ(after.coin, before.coin + 900);
    EXPECT_EQ(after.chips, before.chips + 10 - 33);
    EXPECT_EQ(after.diamond(), before.diamond() - 10);
    EXPECT_EQ(after.bank_volume, 33);
    EXPECT_EQ(owner.Home()->customers.Count(), 1);
}

TEST_F(Visits, AVisitOutlivesTheOwnersAccount) {
    FindOwner();
    const BigInt before = player.Enter()->assets->coin;
    owner.Call<MpoBase>("Home/RequestDeleteAccount");
    EXPECT_EQ(player.Call<VisitResultMpo>("Visit/Result", TestClient::Totals(700, 5))->assets->coin, before + 700);
}

TEST_F(Play, SixteenRacingClaimsOfOneRewardPayOnce) {
    const int before = Assets().chips;
    std::atomic<int> granted = 0;
    {
        std::vector<std::jthread> racers;
        for (int i = 0; i < 16; ++i) {
            racers.emplace_back([&] {
                granted +=
                    !TestClient(server.Url(), player.credential).IsRefused("Home/GetLoginBonus", {{"show_video", "0"}});
            });
        }
    }
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Assets().chips, before + 10);
}

TEST_F(Play, AReceiptGrantsOnceAndOnlyToItsOwner) {
    const int before = Assets().diamond();
    const auto purchase = TestClient::Purchase("diamonds_pouch", "t1");
    for (int i = 0; i < 2; ++i) {
        const auto reply = player.Call<ApplyProductStatusMpo>("Purchase/ApplyPurchaseProduct", purchase);
        EXPECT_TRUE(reply->IsProcessPurchaseResult);
        EXPECT_EQ(reply->assets->diamond(), before + 280);
        EXPECT_EQ(reply->assets->paid_diamond(), 250);
    }
    player.Call<MpoBase>("Home/RequestDeleteAccount");
    EXPECT_TRUE(NewPlayer("Thief").IsRefused("Purchase/ApplyPurchaseProduct", purchase));
}

TEST_F(Play, TheWheelsFitTheirPaintingAndAPaidSpinIsNeverLost) {
    using enum ItemCategory;
    using Kinds = std::map<ItemCategory, int>;
    EXPECT_EQ(CountKinds(player.Call<RouletteMpo>("Roulette/LoadData")->items),
              (Kinds{{Chips, 4}, {Insuarance, 3}, {RevenuedCoin, 2}, {Diamond, 3}}));
    player.Call<RouletteMpo>("Roulette/Play");
    EXPECT_EQ(CountKinds(player.Call<RouletteMpo>("Roulette/LoadData")->items),
              (Kinds{{Chips, 4}, {Insuarance, 4}, {Diamond, 4}}));

    player.Call<ApplyProductStatusMpo>("Purchase/ApplyPurchaseProduct", TestClient::Purchase("roulette_spin", "t1"));
    player.Call<RouletteMpo>("Roulette/Play");
    ExpectRefused("Roulette/Play");

    player.Call<PresentMpo>("Present/GetAllPresent");
    player.Call<ApplyProductStatusMpo>("Purchase/ApplyPurchaseProduct", TestClient::Purchase("roulette_spin", "t2"));
    EXPECT_EQ(player.Home()->presents.Count(), 1);
    ExpectRefused("Roulette/Play");
}

// Paid spins that were never played, as many as a player could buy: the box takes what it holds, and the rest wait
// until it has room again.
TEST_F(Play, ThePresentBoxHoldsAHundredAndTwoThousandUnplayedSpinsWait) {
    player.Call<PresentMpo>("Present/GetAllPresent");
    Arrange([](Turn& turn) { turn.assets.paid_roulette_count = 2000; });
    const Backend::Reply home = player.Post("Home/Login");
    EXPECT_LT(home.body.size(), 100'000);
    EXPECT_EQ(MessagePack::Deserialize<HomeMpo>(home.body)->presents.Count(), Backend::kPresentBoxSize);
    EXPECT_EQ(Assets().paid_roulette_count, 1900);

    const UserAssetsMpo before = Assets();
    const auto taken = player.Call<PresentMpo>("Present/GetAllPresent");
    EXPECT_EQ(taken->presents.Count(), 0);
    EXPECT_GT(taken->assets->diamond() + taken->assets->chips, before.diamond() + before.chips);
    EXPECT_EQ(player.Home()->presents.Count(), Backend::kPresentBoxSize);
    EXPECT_EQ(Assets().paid_roulette_count, 1800);
}

TEST_F(Play, ThePiggyBankGivesItsTicketsAndStartsAgain) {
    Arrange([](Turn& turn) { turn.assets.bank_volume = 140; });
    const auto assets =
        player.Call<ApplyProductStatusMpo>("Purchase/ApplyPurchaseProduct", TestClient::Purchase("piggy_bank", "t"))
            ->assets;
    EXPECT_EQ(assets->chips, 170);
    EXPECT_EQ(assets->bank_buy, 1);
    clock.Advance(assets->bank_reset_datetime - clock.UtcNow());
    EXPECT_EQ(Assets().bank_buy, 0);
}

TEST_F(Play, DevelopersMayCheat) {
    Arrange([](Turn& turn) { turn.account.isDeveloper = true; });
    const UserAssetsMpo before = Assets();
    EXPECT_EQ(player.Call<UserAssetsMpo>("Home/CollectCoinInDebugMode")->coin, before.coin + before.storage_limit);
    player.Call<RouletteMpo>("Roulette/Play");
    EXPECT_EQ(player.Call<UserAssetsMpo>("Roulette/Reset")->free_roulette_play, 0);

    Arrange([](Turn& turn) { turn.account.objectLevels[0] = 50; });
    const auto done = player.Call<HomeMpo>("Achieve/CollectAll")->achieve->datas[0];
    EXPECT_EQ(done->collect_step, done->step);
    EXPECT_EQ(player.Call<HomeMpo>("Achieve/Reset", {{"category", "1"}})->achieve->datas[0]->collect_step, 0);
}

}  // namespace
