/*
 * Measures the server at its edges: decoding a large home reply, writing for an account that
 * carries thousands of presents, and many clients writing at once to towns of growing size. Town
 * supplies the server and one credential per player, and the benchmarks act through these, over
 * HTTP where a TestClient is used. The first two build a town of their own, while DurableRequests
 * shares one town per population between its threads and runs.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <thread>

#include "backend/game_server.h"
#include "backend/test_client.h"
#include "core/temporary_folder.h"

namespace {

// A server whose players are all past the tutorials.
struct Town {
    explicit Town(int population) : credentials(population) {
        // From many threads, so that they share their commits.
        constexpr int kThreads = 32;
        // The threads are joined when this vector goes out of scope, so every credential is in
        // place when the constructor returns.
        std::vector<std::jthread> threads;
        for (int first = 0; first < kThreads; ++first) {
            threads.emplace_back([=, this] {
                // Thread 3 in a town of 100 fills 3, 35, 67 and 99. No two threads touch the same
                // element, so the vector needs no lock. Levels run from 1 to 30 and then repeat.
                for (int i = first; i < population; i += kThreads) credentials[i] = MoveIn(1 + i % 30);
            });
        }
    }

    std::string MoveIn(int level) {
        const Shared<UserMpo> user = server.Register("Guest12345");
        const auto grow = [&](Backend::Turn& turn) {
            turn.account.tutorial = Backend::Tutorial::Finished();
            turn.account.objectLevels.assign(Backend::kObjectCount, level);
            turn.assets.coin = BigInt::Pow(10, 18);
        };
        server.Arrange(grow, user->public_id);
        return user->generate_id;
    }

    // The first thread to ask builds the town while the others wait at the lock, and later calls
    // get the same one. A map never moves its elements, so the reference stays good after the lock
    // is released.
    static Town& Of(int population) {
        static std::mutex mutex;
        static std::map<int, Town> towns;
        const std::scoped_lock lock(mutex);
        return towns.try_emplace(population, population).first->second;
    }

    // The order of these members matters: the server uses the folder, the clock and the random
    // numbers, so they are made before it and destroyed after it.
    TemporaryFolder folder;
    SystemClock clock;
    SeededRandom random{1};
    Backend::GameServer server{{.database = folder.path + "/game.db"}, clock, random};
    std::vector<std::string> credentials;
};

void DecodeFullHomeReply(benchmark::State& state) {
    Town town(1);
    town.server.Arrange([](Backend::Turn& turn) {
        for (int i = 0; i < 10; ++i) turn.ReceiveVisitor("Guest54321", 123'456, 20, turn.now);
    });
    // Asked for once, outside the loop, so that only the decoding is timed.
    const std::string body = town.server.Handle("/Android/Home/Login", "generate_id=" + town.credentials[0]).body;
    for (auto _ : state) benchmark::DoNotOptimize(MessagePack::Deserialize<HomeMpo>(body));
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(DecodeFullHomeReply)->Unit(benchmark::kMicrosecond);

// One player has bought 2,000 paid spins and never played them, which the home screen turns into presents. Each
// iteration renames that player and another one; the counter gives the size of the first one's home reply.
void RenameBesideTwoThousandUnplayedSpins(benchmark::State& state) {
    Town town(2);
    TestClient buyer(town.server.Url(), town.credentials[0]), other(town.server.Url(), town.credentials[1]);
    for (int i = 0; i < 2000; ++i) {
        const auto receipt = TestClient::Purchase("roulette_spin", "spin" + std::to_string(i));
        if (buyer.IsRefused("Purchase/ApplyPurchaseProduct", receipt)) state.SkipWithError("Refused");
    }
    state.counters["home_bytes"] = static_cast<double>(buyer.Post("Home/Login").body.size());
    int count = 0;
    for (auto _ : state) {
        // The name differs from the one before in every iteration: count 1 gives Guest1, 999 gives
        // Guest999 and 1000 gives Guest0. The time of an iteration covers both players' requests.
        const TestClient::Fields rename{{"name", "Guest" + std::to_string(++count % 1000)}, {"icon", "1"}};
        if (buyer.IsRefused("Home/UpdateUserInfo", rename) || other.IsRefused("Home/UpdateUserInfo", rename)) {
            state.SkipWithError("Refused");
        }
    }
}
BENCHMARK(RenameBesideTwoThousandUnplayedSpins)->Unit(benchmark::kMillisecond);

// Random players enter their home, collect, and look for another casino. Each of these writes.
void DurableRequests(benchmark::State& state) {
    Town& town = Town::Of(static_cast<int>(state.range(0)));
    TestClient client(town.server.Url());
    // Seeded by the thread's index, so that each thread picks players in its own, repeatable
    // order.
    SeededRandom random(state.thread_index());
    int count = 0;
    for (auto _ : state) {
        client.credential = town.credentials[random.Range(0, static_cast<int>(town.credentials.size()))];
        // The count rises before it is used, so a thread starts with CollectCoin, goes on to
        // LoadCasinoData and then Login, and repeats.
        const char* operation = std::array{"Home/Login", "Home/CollectCoin", "Visit/LoadCasinoData"}[++count % 3];
        if (client.IsRefused(operation, {{"change_casino", "1"}, {"play_time", std::to_string(count)}})) {
            state.SkipWithError("Refused");
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DurableRequests)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Threads(8)
    ->UseRealTime()
    ->MinTime(2)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
