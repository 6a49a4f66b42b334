// The counts that hold against an attacker with many addresses: of each caller, and of the whole server.
#include <thread>

#include "backend/server_fixture.h"
#include "core/format.h"

namespace {

using Backend::Throttle;

const DateTime kStart = DateTime::FromParts({2027, 1, 10, 9});
const TimeSpan kHour = TimeSpan::FromHours(1);

std::string Address(int number) {
    return Format("127.{0}.{1}.{2}", 4 + number / 62'500, number / 250 % 250, number % 250 + 1);
}

// A caller that has spent its count, and then many others each counted once.
struct Flood {
    std::string name;
    std::size_t capacity;
    // Callers that spent their counts in windows that have ended.
    int expired;
    int others;
};

class FullTable : public testing::TestWithParam<Flood> {};

TEST_P(FullTable, KeepsASpentCallerSpentForItsWindowAndCountsANewcomer) {
    const Flood& flood = GetParam();
    Throttle throttle(flood.capacity);
    constexpr int kMost = 10;
    for (int i = 0; i < flood.expired; ++i) {
        for (int count = 0; count < kMost; ++count)
            throttle.Take(Address(i), kStart - TimeSpan::FromHours(2), kMost, kHour);
    }
    for (int i = 0; i < kMost; ++i) ASSERT_TRUE(throttle.Take("127.0.0.2", kStart, kMost, kHour));
    for (int i = 0; i < flood.others; ++i) throttle.Take(Address(flood.expired + i), kStart, kMost, kHour);

    EXPECT_FALSE(throttle.Take("127.0.0.2", kStart, kMost, kHour));
    EXPECT_TRUE(throttle.IsSpent("127.0.0.2", kStart, kMost));
    EXPECT_TRUE(throttle.Take("127.0.0.9", kStart, kMost, kHour));
    EXPECT_FALSE(throttle.IsSpent("127.0.0.8", kStart, kMost));
    // Its window ends as it would have.
    EXPECT_TRUE(throttle.Take("127.0.0.2", kStart + kHour, kMost, kHour));
}

INSTANTIATE_TEST_SUITE_P(Throttle, FullTable,
                         testing::Values(Flood{"OfTheServersSize", Throttle::kMostCallers, 0, 100'500},
                                         Flood{"OfEndedWindows", 8, 7, 4}, Flood{"OfUnspentCallers", 8, 0, 30}),
                         [](const auto& info) { return info.param.name; });

// With spent callers in every place, nobody new is counted until the first of their windows ends.
TEST(Throttle, WithSpentCallersInEveryPlaceRefusesNewcomersUntilAWindowEnds) {
    Throttle throttle(4);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(throttle.Take(Address(i), kStart + TimeSpan::FromMinutes(i), 1, kHour));
    const DateTime later = kStart + TimeSpan::FromMinutes(30);
    EXPECT_FALSE(throttle.Take("127.0.0.9", later, 1, kHour));
    EXPECT_TRUE(throttle.IsSpent("127.0.0.9", later, 1));
    EXPECT_TRUE(throttle.Take("127.0.0.9", kStart + kHour, 1, kHour));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(throttle.Take(Address(i), kStart + kHour, 1, kHour));
}

class Registrations : public testing::Test {
protected:
    static constexpr int kPerMinute = 40;

    TemporaryFolder folder;
    ManualClock clock{kStart};
    SeededRandom random{7};
    Backend::GameServer server{
        {.database = folder.path + "/game.db", .newAccountsPerMinute = kPerMinute}, clock, random};
};

// 400 addresses, 8 at a time, each registering until it is turned away; another player's login is served meanwhile.
TEST_F(Registrations, FromManyAddressesAreBoundedForTheWholeServer) {
    TestClient player(server.Url());
    player.Register("Ada");
    std::atomic<int> made = 0, busy = 0, refused = 0;
    const auto flood = [&] {
        std::atomic<int> next = 0;
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 8; ++thread) {
            threads.emplace_back([&] {
                for (int address = next++; address < 400; address = next++) {
                    TestClient client(server.Url());
                    client.source = Address(address);
                    for (bool isMade = true; isMade;) {
                        const Backend::Reply reply =
                            client.Post("Initialize/Register", {{"name", "Guest"}, {"icon", "1"}});
                        isMade = reply.status == 200 &&
                                 MessagePack::Deserialize<InitializeMpo>(reply.body)->baseParam->error.empty();
                        ++(isMade ? made : reply.status == 503 ? busy : refused);
                    }
                }
            });
        }
        for (int i = 0; i < 10; ++i) EXPECT_EQ(player.Home()->assets->name, "Ada");
    };
    flood();
    EXPECT_EQ(made, kPerMinute - 1);
    EXPECT_EQ(busy + refused, 400);
    EXPECT_LE(refused, 1);

    // A busy answer took nothing from the address.
    clock.Advance(TimeSpan::FromMinutes(1));
    made = busy = refused = 0;
    flood();
    EXPECT_EQ(made, kPerMinute);
    EXPECT_EQ(busy + refused, 400);
}

// An address that has made its 30 is refused without taking one of the server's.
TEST_F(Registrations, ARefusedAddressTakesNoneOfTheServers) {
    TestClient crowd(server.Url());
    crowd.source = "127.0.0.2";
    for (int i = 0; i < 30; ++i) crowd.Register("Guest");
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(crowd.IsRefused("Initialize/Register", {{"name", "Guest"}, {"icon", "2"}}));
    for (int i = 30; i < kPerMinute; ++i) TestClient(server.Url()).Register("Bo");
    EXPECT_EQ(TestClient(server.Url()).Post("Initialize/Register", {{"name", "Cy"}, {"icon", "1"}}).status, 503);
    // The back door, for tools, is never limited.
    EXPECT_NO_THROW(server.Register("Tool"));
}

}  // namespace
