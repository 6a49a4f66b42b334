
#include <array>
#include <numeric>
#include <thread>

#include "backend/secrets.h"
#include "backend/server_fixture.h"
#include "backend/server_process.h"
#include "core/files.h"
#include "core/format.h"
#include "core/strings.h"

namespace {

using Backend::Turn;
using Refusals = ServerFixture;

TEST_F(Refusals, LeaveTheAccountAsItWas) {
    SkipTutorials(player);
    player.Call<HomeMpo>("Home/GetLoginBonus", {{"show_video", "0"}});
    player.Call<UserAssetsMpo>("Home/GetRevenueReward");
    for (int i = 0; i < 3; ++i) player.Call<UserAssetsMpo>("Home/GetChipsReward");
    Arrange([](Turn& turn) {
        turn.assets.coin = 400;
        turn.account.guestRanks[1] = Backend::kTopRank;
    });

    const auto theirs = TestClient::Purchase("diamonds_handful", "theirs");
    NewPlayer("Bo").Call<ApplyProductStatusMpo>("Purchase/ApplyPurchaseProduct", theirs);
    auto otherProduct = TestClient::Purchase("diamonds_handful", "t");
    otherProduct["product_id"] = "diamonds_vault";
    const std::vector<std::pair<std::string, TestClient::Fields>> requests = {
        {"Home/CollectCoin", {{"generate_id", "' OR 1=1 --"}}},
        {"Home/CollectSlotsCoin", {{"volume", "-1"}}},
        {"Home/CollectSlotsCoin", {{"volume", "1e9"}}},
        {"Home/UpdateUserInfo", {{"name", std::string(21, 'a')}, {"icon", "1"}}},
        {"Home/UpdateUserInfo", {{"name", "\xff"}, {"icon", "1"}}},
        {"Home/UpdateUserInfo", {{"name", " "}, {"icon", "1"}}},
        {"Home/UpdateUserInfo", {{"name", "Eve"}, {"icon", "6"}}},
        {"Home/LevelUp", {{"object_id", "1"}}},
        {"Home/LevelUp", {{"object_id", "5"}}},
        {"Home/LevelUp", {{"object_id", "7"}}},
        {"Home/GetLoginBonus", {{"show_video", "0"}}},
        {"Home/GetRevenueReward", {}},
        {"Home/GetChipsReward", {}},
        {"Home/ConfirmPayout", {{"receipt_id", "99"}, {"show_video", "1"}}},
        {"Visit/Decision", {}},
        {"Visit/Result", TestClient::Totals(1, 1)},
        {"Shop/Buy", {{"shop_id", "1"}}},
        {"Shop/Buy", {{"shop_id", "2"}}},
        {"Shop/Buy", {{"shop_id", "14"}}},
        {"Shop/Buy", {{"shop_id", "999"}}},
        {"Present/GetPresent", {{"present_id", "99"}}},
        {"Achieve/Collect", {{"category", "1"}}},
        {"Home/CollectCoinInDebugMode", {}},
        {"Roulette/Reset", {}},
        {"Achieve/Reset", {{"category", "1"}}},
        {"Achieve/ResetAll", {}},
        {"Purchase/DebugApplyPurchaseProduct", TestClient::Purchase("diamonds_vault", "t")},
        {"Purchase/ApplyPurchaseProduct", otherProduct},
        {"Purchase/ApplyPurchaseProduct", theirs},
        {"Purchase/ApplyPurchaseProduct", TestClient::Purchase("diamonds_vault", "")},
        {"Purchase/ApplyPurchaseProduct", TestClient::Purchase("diamonds_vault", "\"")},
        {"Purchase/GetPurchaseProductStatus", otherProduct},
        {"Feedback/InsertFeedback", {{"type", "x"}, {"comment", "hi"}}},
        {"InstallReferrer/InsertInstallReferrerHistory", {{"referrer", "r"}, {"click_datetime", "never"}}},
        {"Home/Rob", {}},
    };
    for (const auto& [operation, fields] : requests) ExpectRefused(operation, fields);
}

TEST_F(Refusals, CoverEveryImpossibleVisit) {
    SkipTutorials(player);
    const auto visit = player.Enter();
    const BigInt most = visit->revenue * (54 * 5 * 2 * std::lround(visit->magnification * 10)) / 10;
    for (const TestClient::Fields& totals :
         {TestClient::Totals(-1, 1), TestClient::Totals(0, -1), TestClient::Totals(0, 1, {{"get_coin", "lots"}}),
          TestClient::Totals(0, 31), TestClient::Totals(0, 41, {{"buy_count", "1"}}),
          TestClient::Totals(0, 1, {{"buy_count", "4"}}), TestClient::Totals(0, 1, {{"buy_count", "2147483647"}}),
          TestClient::Totals(most * 101 / 100, 2), TestClient::Totals(1, 0, {{"play_count", "500"}}),
          TestClient::Totals(0, 2, {{"get_insurance", "11"}}), TestClient::Totals(0, 2, {{"win_chips", "-1"}})}) {
        ExpectRefused("Visit/Result", totals);
    }
    EXPECT_FALSE(player.IsRefused("Visit/Result", TestClient::Totals(most, 2)));
}

// Every field that any operation reads, each given the same hostile value, at every address; and bodies that are
// no form at all.
TEST_F(Refusals, NoInputMakesTheServerFail) {
    const std::vector<std::string> operations = Split(
        "Initialize/Register Initialize/Login Home/Login Home/CollectCoin Home/CollectSlotsCoin "
        "Home/CollectCoinInDebugMode Home/UpdateUserInfo Home/GetLoginBonus Home/ConfirmPayout "
        "Home/LoadNotice Home/LevelUp Home/GetRevenueReward Home/GetChipsReward Visit/LoadCasinoData "
        "Visit/Decision Visit/Result Shop/LoadShopData Shop/Buy Present/LoadPresentData Present/GetPresent "
        "Present/GetAllPresent Roulette/LoadData Roulette/Play Roulette/Reset Achieve/Collect "
        "Achieve/CollectAll Achieve/Reset Achieve/ResetAll Takeover/Register Takeover/ChangePassword "
        "Takeover/Load Purchase/GetProductList Purchase/GetProducts Purchase/GetPurchaseProductStatus "
        "Purchase/ApplyPurchaseProduct Purchase/DebugApplyPurchaseProduct "
        "Purchase/GetPurchaseSubscriptionUserStatus Ad/GetAdList Feedback/InsertFeedback "
        "InstallReferrer/InsertInstallReferrerHistory",
        " ");
    const std::vector<std::string> names = Split(
        "name icon model language app_ver ad_ver play_time firebase_data boot_count volume show_video "
        "receipt_id object_id change_casino get_coin voltage fever use_chips play_count buy_count "
        "get_insurance add_voltage add_fever fever_count win_chips shop_id present_id category password "
        "old_password new_password takeover_id product_type product_id receipt os type comment referrer "
        "click_datetime install_begin_datetime ver",
        " ");
    const std::vector<std::string> values = {"",
                                             "-1",
                                             "0",
                                             "2147483648",
                                             std::string(30, '9'),
                                             "1e3",
                                             " 7",
                                             "0x1f",
                                             "\xff\xfe",
                                             std::string("a\0b", 3),
                                             "'; DROP TABLE accounts; --",
                                             R"({"Store":"StandIn","TransactionID":7})",
                                             "2027-02-30",
                                             std::string(5000, 'z')};
    Arrange([](Turn& turn) { turn.account.isDeveloper = true; });
    for (const bool isStranger : {false, true}) {
        for (const std::string& value : values) {
            TestClient::Fields fields;
            for (const std::string& name : names) fields[name] = value;
            if (isStranger) fields["generate_id"] = value;
            for (const std::string& operation : operations) {
                EXPECT_LT(player.Post(operation, fields).status, 500) << operation << " " << value.substr(0, 30);
            }
        }
    }
    for (const std::string& body : {"%", "%zz=%", "&&==&", "generate_id", "=1&=2", "generate_id=%00"}) {
        for (const std::string& operation : operations) {
            EXPECT_LT(player.PostBody(operation, body).status, 500) << operation << " " << body;
        }
    }
    EXPECT_EQ(player.Home()->assets->name, "Ada");
}

TEST_F(Refusals, AnOversizedBodyIsTurnedAwayAndALargeOneIsRead) {
    EXPECT_EQ(TestClient(server.Url()).PostBody("Home/Login", std::string(70'000, 'a')).status, 413);
    const std::string comment = ReplaceAll(std::string(3000, 'a'), "a", "あ");
    EXPECT_EQ(player.Post("Feedback/InsertFeedback", {{"type", "1"}, {"comment", comment}}).status, 200);
    Arrange([&](Turn& turn) { EXPECT_EQ(turn.database.FeedbackOf(turn.account.id).at(0).comment, comment); });
}

class Takeover : public ServerFixture {
protected:
    int Load(const std::string& password) {
        loaded = device.Call<TakeoverMpo>("Takeover/Load", {{"takeover_id", id}, {"password", password}});
        return loaded->status;
    }

    std::string id = player.Call<TakeoverMpo>("Takeover/Register", {{"password", "first-secret"}})->takeover_id;
    TestClient device = NewPlayer("Other");
    Shared<TakeoverMpo> loaded;
};

TEST_F(Takeover, IssuesOneMoreCredentialAndStoresNoSecret) {
    player.Call<HomeMpo>("Home/Login", {{"play_time", "77"}});
    EXPECT_GT(player.Call<TakeoverMpo>("Takeover/Register", {{"password", "sneaky-secret"}})->status, 0);
    const TestClient::Fields change{{"old_password", "first-secret"}, {"new_password", "second-secret"}};
    EXPECT_EQ(player.Call<TakeoverMpo>("Takeover/ChangePassword", change)->password, "second-secret");
    EXPECT_GT(Load("first-secret"), 0);
    ASSERT_EQ(Load("second-secret"), 0);
    EXPECT_EQ(loaded->user->play_time, 77);

    device.credential = loaded->user->generate_id;
    EXPECT_NE(device.credential, player.credential);
    EXPECT_EQ(device.Home()->assets->name, "Ada");
    EXPECT_EQ(player.Call<InitializeMpo>("Initialize/Login")->takeover_id, id);
    const std::string stored = *ReadFile(folder.path + "/game.db") + *ReadFile(folder.path + "/game.db-wal");
    for (const std::string& secret : {player.credential, device.credential, std::string("-secret")}) {
        EXPECT_EQ(stored.find(secret), std::string::npos);
    }

    device.Call<MpoBase>("Home/RequestDeleteAccount");
    EXPECT_TRUE(player.IsRefused("Initialize/Login"));
}

TEST_F(Takeover, LocksForAWhileAfterFiveWrongPasswords) {
    for (int i = 0; i < 5; ++i) EXPECT_GT(Load("wrong-secret"), 0);
    EXPECT_GT(Load("first-secret"), 0);
    clock.Advance(TimeSpan::FromMinutes(15));
    EXPECT_EQ(Load("first-secret"), 0);
}

// One stranger's wrong guesses lock the id for a while, and then lock only the stranger.
TEST_F(Takeover, AStrangerCannotKeepAnIdLockedForEver) {
    TestClient stranger(server.Url());
    stranger.source = "127.0.0.2";
    stranger.Register("Eve");
    const auto guess = [&] {
        return stranger.Call<TakeoverMpo>("Takeover/Load", {{"takeover_id", id}, {"password", "wrong-secret"}})->status;
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(guess(), 1);
    EXPECT_EQ(guess(), 2);
    for (int lock = 0; lock < 3; ++lock) {
        clock.Advance(TimeSpan::FromMinutes(15));
        for (int i = 0; i < 5; ++i) guess();
    }
    EXPECT_EQ(guess(), 2);
    EXPECT_EQ(Load("first-secret"), 0);
    clock.Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(guess(), 1);
}

// A stranger with an address for every guess polls the id every minute and, whenever it is open, guesses
// until it locks again; the owner tries the right password every 7 minutes from its own address. The stranger keeps
// the id locked, but only 5 guesses a lock are looked at, and the owner's address is charged nothing for the answers
// of "locked", so that it is let in as soon as the stranger stops.
TEST_F(Takeover, GuessesFromFreshAddressesAreFewAndNeverSpendTheOwnersAddress) {
    const std::string stranger = NewPlayer("Eve").credential;
    const DateTime start = clock.UtcNow();
    int addresses = 0;
    const auto guess = [&] {
        TestClient fresh(server.Url(), stranger);
        fresh.source = Format("127.3.{0}.{1}", addresses / 250, addresses % 250 + 1);
        ++addresses;
        return fresh.Call<TakeoverMpo>("Takeover/Load", {{"takeover_id", id}, {"password", "wrong-secret"}})->status;
    };
    std::array<int, 3> checked{};
    std::vector<int> owners;
    for (TimeSpan since; since < TimeSpan::FromHours(3); since = clock.UtcNow() - start) {
        while (guess() == 1) ++checked.at(since.ticks / TimeSpan::FromHours(1).ticks);
        if (since.ticks % TimeSpan::FromMinutes(7).ticks == 0) owners.push_back(Load("first-secret"));
        clock.Advance(TimeSpan::FromMinutes(1));
    }
    for (const int hour : checked) EXPECT_THAT(hour, testing::AllOf(testing::Gt(0), testing::Le(40)));
    EXPECT_THAT(owners, testing::AllOf(testing::SizeIs(26), testing::Each(2)));

    const DateTime stopped = clock.UtcNow();
    while (Load("first-secret") == 2 && clock.UtcNow() - stopped < TimeSpan::FromHours(1)) {
        clock.Advance(TimeSpan::FromMinutes(7));
    }
    EXPECT_EQ(loaded->status, 0);
    EXPECT_LE(clock.UtcNow() - stopped, TimeSpan::FromMinutes(15 + 7));
}

TEST_F(Takeover, IsAnsweredAsBusyWhenEveryHashingPlaceIsTaken) {
    std::vector<std::unique_ptr<Backend::Secrets::HashingPlace>> places;
    for (int i = 0; i < Backend::Secrets::HashingPlace::kRunning + Backend::Secrets::HashingPlace::kWaiting; ++i) {
        places.push_back(std::make_unique<Backend::Secrets::HashingPlace>());
    }
    EXPECT_THROW(Backend::Secrets::HashingPlace(), Backend::Secrets::Busy);
    const TestClient::Fields load{{"takeover_id", id}, {"password", "first-secret"}};
    EXPECT_EQ(device.Post("Takeover/Load", load).status, 503);
    EXPECT_EQ(device.Post("Takeover/Register", {{"password", "second-secret"}}).status, 503);
    // Its answer needs no hash.
    EXPECT_GT(player.Call<TakeoverMpo>("Takeover/Register", {{"password", "second-secret"}})->status, 0);

    places.pop_back();
    EXPECT_EQ(Load("first-secret"), 0);
}

TEST_F(Refusals, RegistrationsFromOneAddressAreLimited) {
    TestClient crowd(server.Url());
    crowd.source = "127.0.0.2";
    for (int i = 0; i < 30; ++i) crowd.Register("Guest");
    EXPECT_TRUE(crowd.IsRefused("Initialize/Register", {{"name", "Guest"}, {"icon", "2"}}));
    EXPECT_NO_THROW(NewPlayer("Bo"));
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_NO_THROW(crowd.Register("Guest"));
}

TEST(ServerProgram, KeepsEveryAnsweredRequestWhenKilledUnderLoad) {
    const TemporaryFolder folder;
    const std::string database = folder.path + "/game.db";
    std::optional<ServerProcess> process(database);
    ASSERT_THAT(process->firstLine, testing::MatchesRegex("listening on http://127\\.0\\.0\\.1:[0-9]+"));

    std::vector<TestClient> clients;
    std::vector<int> answered(8);
    for (std::size_t i = 0; i < answered.size(); ++i) clients.emplace_back(process->Url()).Register("0");
    {
        std::atomic<int> total = 0;
        std::vector<std::jthread> load;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            load.emplace_back([&, i] {
                const auto rename = [&] {
                    return TestClient::Fields{{"name", ToText(answered[i] + 1)}, {"icon", "1"}};
                };
                for (; clients[i].Post("Home/UpdateUserInfo", rename()).status == 200; ++total) ++answered[i];
                total += 1000;
            });
        }
        while (total < 400) std::this_thread::yield();
        process.reset();
    }

    process.emplace(database);
    EXPECT_GE(std::accumulate(answered.begin(), answered.end(), 0), 400);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        EXPECT_GE(TryParseInt(TestClient(process->Url(), clients[i].credential).Home()->assets->name), answered[i]);
    }
}

}  // namespace
