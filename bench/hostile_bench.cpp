// Another player's Home/Login on the server program while one client attacks it from another loopback address. Each
// run starts the program afresh and times the player first on the idle server, then under the load; the counters
// give both medians, their ratio, the worst time and how much the program grew. BRIGHTMOOR_SERVER names another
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
#include <thread>

#include "backend/hostile.h"
#include "backend/server_process.h"
#include "backend/test_client.h"
#include "core/temporary_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr int kIdleSamples = 100;
constexpr auto kBetweenSamples = 20ms;
constexpr auto kWarmUp = 3s;

struct Scene {
    ServerProcess& process;
    std::string attacker;    // a credential of the attacker's own
    std::string takeoverId;  // the player's
    std::vector<std::unique_ptr<HostileLoad>> loads;

    HostileLoad& Load(const std::string& address = HostileLoad::kAddress) {
        return *loads.emplace_back(std::make_unique<HostileLoad>(process.Port(), address));
    }
};

using Attack = std::function<void(Scene&)>;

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

void UnderAttack(benchmark::State& state, const Attack& attack) {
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
        const auto start = std::chrono::steady_clock::now();
        const int status = player.Post("Home/Login").status;
        const double taken = Milliseconds(std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(kBetweenSamples);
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
    if (!process.IsRunning()) state.SkipWithError("The server stopped");

    state.counters["idle_median_ms"] = Median(idle);
    state.counters["median_ms"] = Median(loaded);
    state.counters["ratio"] = Median(loaded) / Median(idle);
    state.counters["worst_ms"] = std::ranges::max(loaded);
    state.counters["failed"] = failed;
    state.counters["grew_MB"] = static_cast<double>(peak - before) / 1024;
    state.counters["opened"] = static_cast<double>(opened);
    state.counters["closed"] = static_cast<double>(closed);
    state.counters["answers"] = static_cast<double>(answers);
    state.counters["busy"] = static_cast<double>(busy);
}

std::string WrongPassword(const Scene& scene) {
    return "generate_id=" + scene.attacker + "&takeover_id=" + scene.takeoverId + "&password=wrong-secret";
}

void Register(const char* name, Attack attack) {
    benchmark::RegisterBenchmark(name, [attack](benchmark::State& state) { UnderAttack(state, attack); })
        ->Iterations(250)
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
