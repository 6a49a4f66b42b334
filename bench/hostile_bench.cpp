// Another player's Home/Login on the server program while one client attacks it from another loopback address, or
// from many. Each run starts the program afresh and times the player first on the idle server, then under the load;
// the counters give both medians, their ratio, the worst time, how much the program grew, and once the load has
// stopped, how long the next login took and how far the program's size came back. BRIGHTMOOR_SERVER names another
// build of the program to measure instead.
//
// The attacker runs on this machine, not on one of its own. On 12 cores or more the program is pinned to the first 8
// (the size of the machine that it is made for), the player to the next and the attacker to the rest, so that the
// attacker's threads do not take the player's processor: the figures then show the server.
#include <sched.h>
#include <sys/resource.h>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "backend/hostile.h"
#include "backend/server_process.h"
#include "backend/test_client.h"
#include "core/temporary_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr int kIdleSamples = 100;
constexpr auto kWarmUp = 3s;
// For the loads of many connections to open them all.
constexpr auto kLongestOpening = 60s;
// After the load has stopped, before the program's size is read again.
constexpr auto kSettling = 5s;
// One fewer than an address may open.
constexpr int kEachAddress = 63;

struct Scene {
    ServerProcess& process;
    std::string attacker;    // a credential of the attacker's own
    std::string takeoverId;  // the player's
    HostileCrowd loads;
    // Connections that the loads open before the player is timed.
    long opening = 0;

    HostileLoad& Load(const std::string& address = HostileLoad::kAddress) {
        return *loads.emplace_back(std::make_unique<HostileLoad>(process.Port(), address));
    }
};

using Attack = std::function<void(Scene&)>;

// How the player is timed.
struct Player {
    int samples = 250;
    std::chrono::milliseconds between = 20ms;
    // Each login on a connection of its own, as a newcomer would.
    bool isNewcomer = false;
};

// The client holds a connection or two for each of the program's.
void RaiseFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// Each is a set of processors, and empty where the machine has too few.
struct Pinning {
    cpu_set_t server{}, player{}, attacker{};
    bool isPinned = std::thread::hardware_concurrency() >= 12;

    Pinning() {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        for (int core = 0; core < cores; ++core) CPU_SET(core, core < 8 ? &server : core == 8 ? &player : &attacker);
    }
    // Threads and processes started from here on inherit it.
    void Pin(pid_t who, const cpu_set_t& cores) const {
        if (isPinned) sched_setaffinity(who, sizeof cores, &cores);
    }
};

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

double Megabytes(long kilobytes) {
    return static_cast<double>(kilobytes) / 1024;
}

void UnderAttack(benchmark::State& state, const Attack& attack, const Player& how) {
    RaiseFileLimit();
    const Pinning pinning;
    pinning.Pin(0, pinning.server);
    const TemporaryFolder folder;
    const char* other = std::getenv("BRIGHTMOOR_SERVER");
    ServerProcess process(folder.path + "/game.db", other ? other : "");
    TestClient player(process.Url());
    player.replySeconds = 35;
    player.Register("Ada");
    Scene scene{process};
    scene.takeoverId = player.Call<TakeoverMpo>("Takeover/Register", {{"password", "first-secret"}})->takeover_id;
    TestClient attacker(process.Url());
    attacker.source = HostileLoad::kAddress;
    scene.attacker = attacker.Register("Eve")->user->generate_id;

    const auto time = [&] {
        std::optional<TestClient> newcomer;
        if (how.isNewcomer) newcomer.emplace(process.Url(), player.credential).replySeconds = player.replySeconds;
        const auto start = std::chrono::steady_clock::now();
        const int status = (newcomer ? *newcomer : player).Post("Home/Login").status;
        const double taken = Milliseconds(std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(how.between);
        return std::pair(status, taken);
    };
    std::vector<double> idle;
    pinning.Pin(0, pinning.player);
    for (int i = 0; i < kIdleSamples; ++i) idle.push_back(time().second);
    pinning.Pin(0, pinning.attacker);

    // Registering the takeover hashed a password, which took its 64 MB for a moment.
    process.ResetPeakMemory();
    const long before = process.MemoryKb("VmRSS");
    attack(scene);
    pinning.Pin(0, pinning.player);
    AwaitOpened(scene.loads, scene.opening, kLongestOpening);
    std::this_thread::sleep_for(kWarmUp);
    std::vector<double> loaded;
    int failed = 0;
    for (auto _ : state) {
        const auto [status, taken] = time();
        state.SetIterationTime(taken / 1000);
        loaded.push_back(taken);
        failed += status != 200;
    }
    const long peak = process.MemoryKb("VmHWM");
    long opened = 0, closed = 0, answers = 0, busy = 0;
    pinning.Pin(0, pinning.attacker);
    for (const auto& load : scene.loads) {
        load->Stop();
        opened += load->counts.connections, closed += load->counts.closed;
        answers += load->counts.answers, busy += load->counts.busy;
    }
    pinning.Pin(0, pinning.player);
    const auto [afterStatus, afterTaken] = time();
    std::this_thread::sleep_for(kSettling);
    const long settled = process.MemoryKb("VmRSS");
    if (!process.IsRunning()) state.SkipWithError("The server stopped");

    state.counters["idle_median_ms"] = Median(idle);
    state.counters["median_ms"] = Median(loaded);
    state.counters["ratio"] = Median(loaded) / Median(idle);
    state.counters["worst_ms"] = std::ranges::max(loaded);
    state.counters["failed"] = failed;
    state.counters["grew_MB"] = Megabytes(peak - before);
    state.counters["idle_MB"] = Megabytes(before);
    state.counters["peak_MB"] = Megabytes(peak);
    state.counters["settled_MB"] = Megabytes(settled - before);
    state.counters["after_ms"] = afterStatus == 200 ? afterTaken : -1;
    state.counters["opened"] = static_cast<double>(opened);
    state.counters["closed"] = static_cast<double>(closed);
    state.counters["answers"] = static_cast<double>(answers);
    state.counters["busy"] = static_cast<double>(busy);
}

std::string WrongPassword(const Scene& scene) {
    return "generate_id=" + scene.attacker + "&takeover_id=" + scene.takeoverId + "&password=wrong-secret";
}

void Register(const char* name, Attack attack, const Player& how = {}) {
    benchmark::RegisterBenchmark(name, [attack, how](benchmark::State& state) { UnderAttack(state, attack, how); })
        ->Iterations(how.samples)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

const int registered = [] {
    Register("UnderAttack/IdleConnections:2000", [](Scene& scene) { scene.Load().Idle(2000); });
    Register("UnderAttack/OneByteASecond:500", [](Scene& scene) { scene.Load().Trickle(500); });
    Register("UnderAttack/KeptAliveEvery3s:200",
             [](Scene& scene) { scene.Load().KeepAlive(200, "Home/Login", "generate_id=" + scene.attacker, 3s); });
    Register("UnderAttack/PasswordChecks:64",
             [](Scene& scene) { scene.Load().Flood(64, "Takeover/Load", WrongPassword(scene)); });
    // An address may guess a few times a day, and an id that is nobody's never locks: this one is all hashing.
    Register("UnderAttack/PasswordChecksFrom64Addresses", [](Scene& scene) {
        for (int i = 0; i < 64; ++i)
            scene.Load("127.0.1." + std::to_string(i + 1))
                .Flood(1, "Takeover/Load", "generate_id=" + scene.attacker + "&takeover_id=NOSUCHID00&password=wrong");
    });
    Register("UnderAttack/HeaderBytes:8x100MB", [](Scene& scene) { scene.Load().EndlessHeaders(8, 100 << 20); });

    // Many addresses, each within its share of connections, together more than the server's places. The player is a
    // newcomer who logs in every 0.25 s.
    const Player newcomer{.samples = 120, .between = 250ms, .isNewcomer = true};
    const auto crowd = [](int addresses, const std::function<void(HostileLoad&)>& start) {
        return [=](Scene& scene) {
            scene.opening = addresses * kEachAddress;
            for (int i = 0; i < addresses; ++i) start(scene.Load(CrowdAddress(i)));
        };
    };
    // An unknown operation, answered 404 and kept alive.
    const std::string cheap = "POST /Android/Nothing/AtAll HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n";
    Register("UnderAttack/KeptAliveEvery4sFrom160Addresses:10080",
             crowd(160, [=](HostileLoad& load) { load.KeepSending(kEachAddress, cheap, 4s); }), newcomer);
    Register("UnderAttack/OneByteASecondFrom160Addresses:10080",
             crowd(160, [](HostileLoad& load) { load.Trickle(kEachAddress); }), newcomer);
    Register("UnderAttack/StalledBodiesFrom156Addresses:9828",
             crowd(156, [](HostileLoad& load) { load.StallBodies(kEachAddress, 64 * 1024, 100); }), newcomer);
    return 0;
}();

// Registrations from many addresses, each as fast as it can: the server makes its 600 a minute in the first second
// and answers the rest as busy, so `answers` less `busy` is the accounts made.
const int registeredFloods = [] {
    Register("UnderAttack/RegistrationsFrom400Addresses", [](Scene& scene) {
        for (int i = 0; i < 400; ++i) {
            scene.Load("127.2." + std::to_string(i / 200) + "." + std::to_string(i % 200 + 1))
                .Flood(1, "Initialize/Register", "name=Eve&icon=1");
        }
    });
    return 0;
}();

}  // namespace
