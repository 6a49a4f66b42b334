// The listener against hostile clients: a player on 127.0.0.1 is served while others attack from elsewhere.
#include <sys/resource.h>

#include <array>
#include <functional>
#include <thread>

#include "backend/hostile.h"
#include "backend/server_fixture.h"
#include "backend/server_process.h"
#include "core/format.h"
#include "core/strings.h"

namespace {

using namespace std::chrono_literals;
using Framing = ServerFixture;

int PortOf(const std::string& url) {
    return static_cast<int>(*TryParseInt(url.substr(url.rfind(':') + 1)));
}

std::string Request(const std::string& operation, const std::string& headers, const std::string& body) {
    return Format(
        "POST /Android/{0} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n{1}"
        "\r\n{2}",
        operation, headers, body);
}

std::string LengthOf(const std::string& body) {
    return Format("Content-Length: {0}\r\n", body.size());
}

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

// Gzip of stored blocks: what it inflates to is also there in plain, as it would be for a server that stopped
// inflating half-way and read the rest as a request.
std::string Gzip(std::string_view plain) {
    std::string bytes("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10);
    for (std::size_t at = 0; at < plain.size(); at += 0xffff) {
        const std::string_view block = plain.substr(at, 0xffff);
        bytes += static_cast<char>(at + block.size() == plain.size() ? 1 : 0);
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(block.size()), 2);
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(~block.size()), 2);
        bytes += block;
    }
    AppendLittleEndian(bytes, Crc32(plain), 4);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(plain.size()), 4);
    return bytes;
}

std::string Hexadecimal(std::size_t number) {
    std::array<char, 20> digits{};
    return {digits.data(), static_cast<std::size_t>(std::snprintf(digits.data(), digits.size(), "%zx", number))};
}

int CountOf(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Each form hides a rename inside a Login that the server must refuse, and the connection must close after the
// refusal, so that no rest of it is read as a request.
TEST_F(Framing, SmuggledRequestsAreRefusedAndNeverRun) {
    const std::string hiddenForm = "generate_id=" + player.credential + "&name=Smuggled&icon=1";
    const std::string hidden = Request("Home/UpdateUserInfo", LengthOf(hiddenForm), hiddenForm);
    const std::string login = "generate_id=" + player.credential + "&filler=";
    const std::string inflated = login + std::string(70'000, 'a') + hidden;
    const std::string firstChunk = login + std::string(70'000 - login.size() - hidden.size(), 'a') + hidden;
    const std::string both = "0\r\n\r\n" + hidden;
    const std::string twoLengths = "a=b&c" + hidden;
    const std::vector<std::pair<std::string, std::string>> forms = {
        {"gzip", Request("Home/Login", "Content-Encoding: gzip\r\n" + LengthOf(Gzip(inflated)), Gzip(inflated))},
        {"chunked", Request("Home/Login", "Transfer-Encoding: chunked\r\n",
                            Hexadecimal(firstChunk.size()) + "\r\n" + firstChunk + "\r\n0\r\n\r\n")},
        {"length and chunked", Request("Home/Login", LengthOf(both) + "Transfer-Encoding: chunked\r\n", both)},
        {"chunked and length", Request("Home/Login", "Transfer-Encoding: chunked\r\n" + LengthOf(both), both)},
        {"two lengths", Request("Home/Login", "Content-Length: 5\r\n" + LengthOf(twoLengths), twoLengths)},
        {"one length twice", Request("Home/Login", "Content-Length: 5, 5\r\n", "a=b&c" + hidden)},
        {"large headers", Request("Home/Login", "X-Filler: " + std::string(20'000, 'a') + "\r\n", "") + hidden},
        {"many headers", Request("Home/Login", ReplaceAll(std::string(100, '.'), ".", "X-A: b\r\n"), "") + hidden},
        {"large body", Request("Home/Login", LengthOf(inflated), inflated)},
    };
    for (const auto& [name, bytes] : forms) {
        SCOPED_TRACE(name);
        RawConnection connection(PortOf(server.Url()));
        connection.Send(bytes);
        const std::string answer = connection.ReadToEnd(5s);
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 4"));
        EXPECT_EQ(CountOf(answer, "HTTP/1.1"), 1);
        EXPECT_FALSE(connection.IsOpen());
    }
    EXPECT_EQ(player.Home()->assets->name, "Ada");

    // The same rename, sent plainly, is carried out.
    RawConnection plainly(PortOf(server.Url()));
    plainly.Send(hidden);
    EXPECT_THAT(plainly.ReadAnswer(10s), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(player.Home()->assets->name, "Smuggled");
}

// As the game's HTTP library sends a body of more than 1 KB.
TEST_F(Framing, ABodyIsReadAfterTheServerAgreesToIt) {
    const std::string form =
        "generate_id=" + player.credential + "&name=Patient&icon=1&filler=" + std::string(2000, 'a');
    RawConnection connection(PortOf(server.Url()));
    connection.Send(Request("Home/UpdateUserInfo", LengthOf(form) + "Expect: 100-continue\r\n", ""));
    EXPECT_THAT(connection.ReadAnswer(10s), testing::StartsWith("HTTP/1.1 100 Continue"));
    connection.Send(form);
    EXPECT_THAT(connection.ReadAnswer(10s), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(connection.IsOpen());
    EXPECT_EQ(player.Home()->assets->name, "Patient");
}

TEST_F(Framing, AHeadIsAnsweredWithoutABodyAndEveryOtherMethodIsToldWhatIsAllowed) {
    for (const std::string method : {"GET", "HEAD", "PUT", "OPTIONS"}) {
        SCOPED_TRACE(method);
        RawConnection connection(PortOf(server.Url()));
        connection.Send(method + " /Android/Home/Login HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        const std::string answer = connection.ReadToEnd(5s);
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 405"));
        EXPECT_THAT(answer, testing::HasSubstr("\r\nAllow: POST\r\n"));
        EXPECT_EQ(answer.ends_with("\r\n\r\n"), method == "HEAD");
    }
}

class Listener : public testing::Test {
protected:
    explicit Listener(const Backend::HttpListener::Limits& limits)
        : server({.database = folder.path + "/game.db", .listener = limits}, clock, random) {
        player.Register("Ada");
    }

    TemporaryFolder folder;
    ManualClock clock{DateTime::FromParts({2027, 1, 10, 9})};
    SeededRandom random{7};
    Backend::GameServer server;
    TestClient player{server.Url()};
};

class ConnectionLimits : public Listener {
protected:
    ConnectionLimits() : Listener({.connectionsPerAddress = 8}) {}
};

TEST_F(ConnectionLimits, TurnAwayWhatOneAddressOpensPastItsShare) {
    std::vector<RawConnection> connections;
    for (int i = 0; i < 20; ++i) connections.emplace_back(PortOf(server.Url()), HostileLoad::kAddress);
    const auto closed = [&] { return std::ranges::count_if(connections, &RawConnection::IsClosedByServer); };
    for (int wait = 0; wait < 1000 && closed() < 12; ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(closed(), 12);
    EXPECT_EQ(player.Home()->assets->name, "Ada");
}

class Attack : public Listener {
protected:
    // Every connection is let in, so that the deadlines and the threads bear the load rather than the door.
    Attack() : Listener({.connectionsPerAddress = 1000, .headerDeadline = 1s, .bodyDeadline = 1s}) {}
};

// The short form of the hostile benchmark: it shows that the other player is served, not how fast.
TEST_F(Attack, AnotherPlayerIsServedWhileOneClientAttacks) {
    const std::string id = player.Call<TakeoverMpo>("Takeover/Register", {{"password", "first-secret"}})->takeover_id;
    TestClient attacker(server.Url());
    attacker.source = HostileLoad::kAddress;
    attacker.Register("Eve");
    const std::string own = "generate_id=" + attacker.credential;

    const int port = PortOf(server.Url());
    HostileLoad idle(port), trickle(port), keptAlive(port), hashing(port), headers(port);
    idle.Idle(300);
    trickle.Trickle(100);
    keptAlive.KeepAlive(100, "Home/Login", own, 1s);
    hashing.Flood(16, "Takeover/Load", own + "&takeover_id=" + id + "&password=wrong-secret");
    headers.EndlessHeaders(4, 8 << 20);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(player.Home()->assets->name, "Ada");
        std::this_thread::sleep_for(100ms);
    }
    for (HostileLoad* load : {&idle, &trickle, &keptAlive, &hashing, &headers}) load->Stop();

    // Closed by the deadline for the headers.
    EXPECT_GT(idle.counts.closed, 0);
    EXPECT_GT(trickle.counts.closed, 0);
    EXPECT_GT(keptAlive.counts.answers, 100);
    EXPECT_GT(hashing.counts.answers, 16);
    EXPECT_GE(headers.counts.closed, 4);
}

// Attackers from several addresses, each within its share, hold more connections than there are places.
class Crowd : public Listener {
protected:
    static constexpr int kAddresses = 4;
    static constexpr int kEach = 16;

    Crowd() : Listener({.connections = 48, .unfinishedBytes = 1 << 20}) {}

    // Each from an address of its own, until the connections that they opened are more than the places.
    HostileCrowd Attack(const std::function<void(HostileLoad&)>& start) {
        HostileCrowd crowd = StartCrowd(PortOf(server.Url()), kAddresses, start);
        AwaitOpened(crowd, kAddresses * kEach, 5s);
        std::this_thread::sleep_for(300ms);
        return crowd;
    }
};

// Another player who comes in on a connection of its own finds a place: a newcomer takes the place of the longest
// idle connection, or of the oldest request still arriving.
TEST_F(Crowd, AnotherPlayerIsLetInWhenEveryPlaceIsTaken) {
    const std::string cheap = Request("Nothing/AtAll", LengthOf(""), "");
    const std::vector<std::pair<std::string, std::function<void(HostileLoad&)>>> attacks = {
        {"kept alive", [&](HostileLoad& load) { load.KeepSending(kEach, cheap, 1s); }},
        {"trickling headers", [](HostileLoad& load) { load.Trickle(kEach); }},
        {"stalled bodies", [](HostileLoad& load) { load.StallBodies(kEach, 64 * 1024, 100); }},
    };
    for (const auto& [name, start] : attacks) {
        SCOPED_TRACE(name);
        const auto loads = Attack(start);
        int served = 0;
        for (int i = 0; i < 20; ++i) {
            served += TestClient(server.Url(), player.credential).Post("Home/Login").status == 200;
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_GE(served, 18);
    }
}

class Budget : public Listener {
protected:
    Budget() : Listener({.connectionsPerAddress = 1000, .unfinishedBytes = 1 << 20}) {}
};

TEST_F(Budget, RefusesTheOldestUnfinishedRequestsPastIt) {
    HostileLoad stalled(PortOf(server.Url()));
    // Twice as many bytes as the budget.
    stalled.StallBodies(32, 64 * 1024, 100);
    for (int wait = 0; wait < 500 && stalled.counts.busy < 16; ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_GE(stalled.counts.busy, 16);
    EXPECT_EQ(player.Home()->assets->name, "Ada");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kIsMemoryKept = true;
#elif defined(__has_feature)
constexpr bool kIsMemoryKept = __has_feature(address_sanitizer);
#else
constexpr bool kIsMemoryKept = false;
#endif

// The program's own size, while slow bodies from many addresses offer it three times its budget of 64 MB, and after
// they have gone.
TEST(ServerProgram, HoldsUnfinishedRequestsWithinItsBudgetAndHandsTheMemoryBack) {
    if (kIsMemoryKept) GTEST_SKIP() << "The sanitizer keeps what is freed for a while";
    constexpr int kAddresses = 48, kEach = 63;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    if (files.rlim_max < kAddresses * kEach + 256 || setrlimit(RLIMIT_NOFILE, &files) != 0) {
        GTEST_SKIP() << "Too few files for the connections";
    }
    const TemporaryFolder folder;
    const ServerProcess process(folder.path + "/game.db");
    TestClient player(process.Url());
    player.Register("Ada");
    const long idle = process.MemoryKb("VmRSS");
    {
        const HostileCrowd crowd =
            StartCrowd(process.Port(), kAddresses, [](HostileLoad& load) { load.StallBodies(kEach, 64 * 1024, 100); });
        AwaitOpened(crowd, kAddresses * kEach, 20s);
        std::this_thread::sleep_for(1s);
        EXPECT_EQ(player.Home()->assets->name, "Ada");
    }
    EXPECT_LT(process.MemoryKb("VmHWM") - idle, 120 << 10);
    std::this_thread::sleep_for(3s);
    EXPECT_LT(process.MemoryKb("VmRSS") - idle, 20 << 10);
    EXPECT_EQ(player.Home()->assets->name, "Ada");
}

}  // namespace
