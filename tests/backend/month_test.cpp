// A month in the life of a keen player who never pays: half an hour at first, then three short sittings a day.
#include <algorithm>
#include <cstdio>

#include "backend/server_fixture.h"
#include "core/format.h"

namespace {

class Month : public ServerFixture {
protected:
    // What a ticket wins on average at a middling payout setting, in percent of a minute's revenue.
    static constexpr int kReturnPercent = 167;

    void Visit() {
        const auto visit = player.Enter();
        const BigInt win = visit->revenue * visit->bring_chips * kReturnPercent / 100;
        player.Call<VisitResultMpo>("Visit/Result", TestClient::Totals(win, visit->bring_chips));
    }

    // Buys the cheapest thing that can be bought.
    bool Upgrade() {
        Shared<CasinoObjectMpo> cheapest;
        for (const auto& object : home->objects) {
            const int cap = object->id == 1 ? home->max_object_level : home->assets->level;
            if (object->level < cap && (!cheapest || object->levelup_price < cheapest->levelup_price))
                cheapest = object;
        }
        if (!cheapest || home->assets->coin < cheapest->levelup_price) return false;
        home = player.Call<HomeMpo>("Home/LevelUp", {{"object_id", ToText(cheapest->id)}});
        return true;
    }

    void Gather() {
        home = player.Home();
        if (!home->customers.empty() && !home->customers[0]->checked_flag) {
            const TestClient::Fields seen{{"receipt_id", ToText(home->customers[0]->receipt_id)}, {"show_video", "0"}};
            player.Call<UserAssetsMpo>("Home/ConfirmPayout", seen);
        }
        if (home->loginBonus) player.Call<HomeMpo>("Home/GetLoginBonus", {{"show_video", "0"}});
        if (home->assets->CanRewardGet) player.Call<UserAssetsMpo>("Home/GetRevenueReward");
        if (!home->presents.empty()) player.Call<PresentMpo>("Present/GetAllPresent");
        if (home->assets->free_roulette_play < home->assets->free_roulette_limit) {
            player.Call<RouletteMpo>("Roulette/Play");
        }
        if (home->assets->chips < home->need_chips &&
            home->assets->chips_reward_count < home->assets->chips_reward_limit) {
            player.Call<UserAssetsMpo>("Home/GetChipsReward");
        }
        home = player.Home();
        if (home->assets->chips >= home->need_chips) Visit();
        player.Call<UserAssetsMpo>("Home/CollectCoin");
        home = player.Call<HomeMpo>("Achieve/CollectAll");
    }

    void BuyGuests() {
        const auto shop = player.Call<ShopMpo>("Shop/LoadShopData");
        for (const auto& product : shop->products) {
            const bool isGuest = product->currency == ShopCurrencyType::Coin && product->buy_count < product->buy_limit;
            if (isGuest && product->price * 3 < home->assets->coin) {
                home->assets = player.Call<ShopMpo>("Shop/Buy", {{"shop_id", ToText(product->id)}})->assets;
            }
        }
    }

    bool HasNewLook() const {
        return static_cast<bool>(home->objects.Find([](const auto& object) { return object.appearance > 1; }));
    }

    Shared<HomeMpo> home;
};

TEST_F(Month, StartsBrisklyAndLeavesSomethingToReach) {
    Visit();
    player.Call<UserAssetsMpo>("Home/CollectSlotsCoin", {{"volume", Assets().storage_limit.ToString()}});
    player.Call<HomeMpo>("Home/LevelUp", {{"object_id", "1"}});
    // The shop's lesson: the pig, and then the gold insurance, both free.
    for (const char* product : {"1", "13"}) player.Call<ShopMpo>("Shop/Buy", {{"shop_id", product}});

    // An upgrade every minute or two at first: in the first ten minutes no more than two minutes pass without one.
    int upgrades = 0, lastUpgrade = 0, firstLook = 0;
    std::vector<int> waits;
    for (int minute = 1; minute <= 30; ++minute) {
        clock.Advance(TimeSpan::FromMinutes(1));
        Gather();
        for (int taps = 0; taps < 3 && Upgrade(); ++taps) {
            ++upgrades;
            if (minute > lastUpgrade) waits.push_back(minute - lastUpgrade);
            lastUpgrade = minute;
        }
        if (firstLook == 0 && HasNewLook()) firstLook = minute;
        if (minute == 10) EXPECT_TRUE(!waits.empty() && std::ranges::max(waits) <= 2 && minute - lastUpgrade < 2);
    }
    waits.push_back(30 - lastUpgrade);
    std::string spacing;
    for (const int wait : waits) spacing += (spacing.empty() ? "" : " ") + ToText(wait);
    std::printf("first half hour: %d upgrades, minutes between them %s, the first new look at minute %d, level %d\n",
                upgrades, spacing.c_str(), firstLook, home->assets->level);
    EXPECT_THAT(upgrades, testing::AllOf(testing::Ge(15), testing::Le(40)));
    EXPECT_THAT(firstLook, testing::AllOf(testing::Ge(1), testing::Le(10)));

    int levelAWeekAgo = 0;
    for (int day = 1; day <= 30; ++day) {
        for (const int hours : {5, 7, 12}) {
            clock.Advance(TimeSpan::FromHours(hours));
            Gather();
            BuyGuests();
            while (Upgrade()) {
            }
        }
        if (day == 23) levelAWeekAgo = home->assets->level;
        if (day == 1 || day % 5 == 0) {
            const BigInt safeMinutes = home->assets->storage_limit / home->assets->revenue_total;
            std::puts(Format("day {0}: level {1}, {2} coins a minute, the safe holds {3} minutes", day,
                             home->assets->level, home->assets->revenue_total, safeMinutes)
                          .c_str());
        }
    }
    EXPECT_GT(home->assets->level, levelAWeekAgo);
    EXPECT_LT(home->assets->level, home->max_object_level - 10);
    EXPECT_TRUE(home->objects.Find([](const auto& object) { return object.appearance < 4; }));
}

}  // namespace
