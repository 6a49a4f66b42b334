/*
 * Tests how the server treats its database file: what it refuses to open, what it does with a
 * record it cannot read, what a deletion leaves behind and how an old layout is brought up to
 * date. StorageFaults runs the real program as a child process and judges it by its first output
 * line, its error text and its exit code. Storage and StorageSteps instead hold the server in the
 * test process and use a second SQLite connection, or the raw bytes of the file, to change or see
 * what lies beneath the server's own calls.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>

#include "backend/server_fixture.h"
#include "core/files.h"
#include "core/format.h"
#include "core/log.h"

namespace {

using Backend::Turn;
using testing::HasSubstr;

// Permissions do not hold back root, so the tests then run the program as this user, who owns their files.
constexpr uid_t kNobody = 65534;

void GiveAway(const std::string& path) {
    if (geteuid() == 0 && chown(path.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("Cannot chown");
}

std::string ReadAll(int file) {
    std::string text;
    // read gives 0 at the end, which stops the loop, but -1 on an error counts as true and needs
    // the break below.
    for (char buffer[4096]; const ssize_t count = read(file, buffer, sizeof buffer);) {
        if (count < 0) break;
        text.append(buffer, count);
    }
    close(file);
    return text;
}

struct Outcome {
    std::string firstLine, errors;
    // Stays -1 when a signal ended the program rather than an exit.
    int exitCode = -1;
};

// Runs brightmoor-server on the database and stops it once it says that it listens, and `meanwhile` has been given
// its address.
Outcome RunServer(const std::string& program, const std::string& database,
                  const std::function<void(const std::string&)>& meanwhile = {}) {
    int output[2], errors[2];
    // Close-on-exec matters because a test may start a second server while the first runs: that
    // program does not inherit the first one's pipe ends. dup2 clears the flag on the two copies
    // that the child does need.
    if (pipe2(output, O_CLOEXEC) != 0 || pipe2(errors, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        // The group goes first, because after setuid the process may no longer change it.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(127);
        execl(program.c_str(), program.c_str(), "--port", "0", "--database", database.c_str(), nullptr);
        _exit(127);
    }
    // The parent's write ends must go, or the reads below would never see the end of the output.
    close(output[1]);
    close(errors[1]);
    Outcome outcome;
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) outcome.firstLine += letter;
    if (!outcome.firstLine.empty() && meanwhile) meanwhile(outcome.firstLine.substr(outcome.firstLine.find("http")));
    // Without a first line the server is taken to have given up by itself, so its own exit code is
    // kept.
    if (!outcome.firstLine.empty()) kill(child, SIGTERM);
    close(output[0]);
    // Drained before waitpid, since a child blocked on a full pipe would never exit.
    outcome.errors = ReadAll(errors[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

class StorageFaults : public testing::Test {
protected:
    StorageFaults() {
        // The server makes its database in this folder, so the folder itself must belong to the
        // user it runs as.
        GiveAway(folder.path);
        if (geteuid() == 0) PlaceProgram();
    }

    Outcome RunServer(const std::string& database,
                      const std::function<void(const std::string&)>& meanwhile = {}) const {
        return ::RunServer(program, database, meanwhile);
    }

    // Needs world.db to exist, so a server must have run on it before. copy_file throws if the
    // name is taken.
    std::string Copy(const std::string& name) {
        const std::string path = folder.path + "/" + name;
        std::filesystem::copy_file(world, path);
        GiveAway(path);
        return path;
    }

    TemporaryFolder folder;
    std::string world = folder.path + "/world.db";
    std::string program = AssetFolder() + "/../bin/brightmoor-server";

private:
    // The checkout may lie in a folder that the other user cannot enter, so it gets a copy of the program and of
    // the data file that it reads, laid out as in the build.
    void PlaceProgram() {
        const std::string copy = folder.path + "/program";
        std::filesystem::create_directories(copy + "/bin");
        std::filesystem::create_directories(copy + "/assets/server");
        std::filesystem::copy_file(program, copy + "/bin/brightmoor-server");
        std::filesystem::copy_file(AssetFolder() + "/server/economy.toml", copy + "/assets/server/economy.toml");
        for (const std::string& path : {copy, copy + "/bin", copy + "/assets", copy + "/assets/server"}) GiveAway(path);
        program = copy + "/bin/brightmoor-server";
    }
};

TEST_F(StorageFaults, ANewDatabaseIsLoggedAndAnOldOneOpensQuietly) {
    // The first round makes the file and the second finds it. An exit code of 0 shows that SIGTERM
    // led to an orderly end, as death by the signal itself would leave -1.
    for (const bool isNew : {true, false}) {
        const Outcome outcome = RunServer(world);
        EXPECT_THAT(outcome.firstLine, HasSubstr("listening on"));
        EXPECT_EQ(outcome.errors, isNew ? "info: Made a new database, " + world + "\n" : "");
        EXPECT_EQ(outcome.exitCode, 0);
    }
}

// Each gets one line that says why, and no "listening".
TEST_F(StorageFaults, TheServerRefusesAFileThatIsNoDatabaseDamagedOrUnwritable) {
    ASSERT_EQ(RunServer(world).exitCode, 0);
    const std::string damaged = Copy("damaged.db");
    {
        // The second page becomes a leaf whose free space runs past its end.
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        // The length is given because the bytes include zeros, at which a plain string would end.
        file.write("\x0d\x00\x00\x00\x09\x0f\xff\xff\x00", 9);
    }
    const std::string newer = Copy("newer.db");
    SQLite::Database(newer, SQLite::OPEN_READWRITE).exec("PRAGMA user_version = 99");
    const std::string unwritable = Copy("unwritable.db");
    // Read-only even for its owner, who is the user that the server runs as.
    chmod(unwritable.c_str(), S_IRUSR | S_IRGRP | S_IROTH);
    const std::string empty = folder.path + "/empty.db", noDatabase = folder.path + "/notes.db";
    std::ofstream(empty).flush();
    std::ofstream(noDatabase) << std::string(5000, 'x');
    GiveAway(empty);
    GiveAway(noDatabase);

    const std::vector<std::pair<std::string, std::string>> cases = {
        {empty, "it is empty, so it is no database; remove it to start a new one"},
        {noDatabase, "file is not a database"},
        {damaged, "it is damaged: Page 2: free space corruption"},
        {unwritable, "it cannot be written"},
        {newer, "a newer server wrote it"},
        {folder.path + "/absent/game.db", "it cannot be made: No such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        const Outcome outcome = RunServer(path);
        EXPECT_EQ(outcome.firstLine, "");
        EXPECT_EQ(outcome.errors,
                  "error: The server could not start: The database " + path + " cannot be used: " + reason + "\n");
        EXPECT_EQ(outcome.exitCode, 1);
    }
    EXPECT_EQ(ReadFile(empty), "");
}

// Two would count every limit by address apart. The first lets its lock go when it stops (and when it is killed:
// ServerProgram.KeepsEveryAnsweredRequestWhenKilledUnderLoad).
TEST_F(StorageFaults, ASecondServerOnTheSameFileIsRefusedAndTheFirstServesOn) {
    Outcome second;
    const Outcome first = RunServer(world, [&](const std::string& url) {
        TestClient player(url);
        player.Register("Ada");
        // Runs while the first still holds the file, since RunServer stops a server only after
        // `meanwhile` returns.
        second = RunServer(world);
        ManualClock clock{DateTime::FromParts({2027, 1, 10, 9})};
        SeededRandom random{7};
        EXPECT_THAT([&] { Backend::GameServer({.database = world}, clock, random); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("another server has it open")));
        EXPECT_EQ(player.Home()->assets->name, "Ada");
    });
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(second.firstLine, "");
    EXPECT_EQ(second.errors, "error: The server could not start: The database " + world +
                                 " cannot be used: another server has it open\n");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(RunServer(world).firstLine, HasSubstr("listening on"));
}

class Storage : public ServerFixture {
protected:
    void Damage(const TestClient& who) {
        SQLite::Database database(folder.path + "/game.db", SQLite::OPEN_READWRITE, 5000);
        // MessagePack never uses the byte c1, so no record can start with it.
        SQLite::Statement damage(database, "UPDATE accounts SET state = x'c1' WHERE public_id = ?");
        damage.bind(1, who.publicId);
        ASSERT_EQ(damage.exec(), 1);
    }
    // Hides the fixture's Stored, which gives one account's record; ExpectRefused still calls that
    // one. This one takes in the write-ahead log as well, since fresh changes lie there before
    // they reach the main file.
    std::string Stored() const {
        return ReadFile(folder.path + "/game.db").value_or("") + ReadFile(folder.path + "/game.db-wal").value_or("");
    }
};

TEST_F(Storage, ARecordThatCannotBeReadFailsOnlyItsOwnersRequests) {
    std::vector<TestClient> owners;
    for (const std::string name : {"Bo", "Cy", "Di", "Ed"}) SkipTutorials(owners.emplace_back(NewPlayer(name)));
    SkipTutorials(player);
    Arrange([](Turn& turn) { turn.assets.coin = 1'000'000; });
    // Asks for another casino until Bo's is on offer; Enter then passes change_casino 0 and takes
    // that one.
    while (player.Call<VisitCasinoMpo>("Visit/LoadCasinoData", {{"change_casino", "1"}})->casino_data->name != "Bo") {
    }
    player.Enter();

    std::vector<std::string> logged;
    std::mutex mutex;
    const Log::Listener listener([&](const Log::Entry& entry) {
        const std::scoped_lock lock(mutex);
        logged.push_back(entry.text);
    });
    Damage(owners[0]);
    Damage(owners[1]);
    // The visit began before the damage, and its result must still come though Bo's record can no
    // longer be read.
    EXPECT_EQ(player.Call<VisitResultMpo>("Visit/Result", TestClient::Totals(100, 5))->casinoData->name, "Bo");
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        seen.insert(player.Call<VisitCasinoMpo>("Visit/LoadCasinoData", {{"change_casino", "1"}})->casino_data->name);
    }
    EXPECT_FALSE(seen.contains("Bo") || seen.contains("Cy"));
    EXPECT_TRUE(seen.contains("Di") || seen.contains("Ed"));
    EXPECT_THAT(logged,
                testing::Contains(testing::MatchesRegex("Account [0-9]+ cannot be read, so it is passed over.*")));

    EXPECT_EQ(owners[0].Post("Home/Login").status, 500);
    EXPECT_EQ(owners[2].Post("Home/Login").status, 200);
}

TEST_F(Storage, ADeletedAccountLeavesNothingInTheFileOrItsJournal) {
    const std::string name = "Qzxjvkw", comment = "Wkvjxzq, a comment";
    // A new icon each time, 1 to 5, makes every update change the record, so that several older
    // versions of it can reach the file.
    for (int i = 0; i < 5; ++i) {
        player.Call<UserAssetsMpo>("Home/UpdateUserInfo", {{"name", name}, {"icon", ToText(1 + i)}});
        player.Home();
    }
    EXPECT_EQ(player.Post("Feedback/InsertFeedback", {{"type", "1"}, {"comment", comment}}).status, 200);
    TestClient other = NewPlayer("Bo");
    // Proves that the search can find the name at all; without this the checks below could pass
    // for nothing.
    ASSERT_NE(Stored().find(name), std::string::npos);

    player.Call<MpoBase>("Home/RequestDeleteAccount");
    // Once straight after the deletion, and once more after another player's request has used the
    // database.
    for (int round = 0; round < 2; ++round) {
        const std::string stored = Stored();
        for (const std::string& trace : {name, comment, player.publicId}) {
            EXPECT_EQ(stored.find(trace), std::string::npos) << trace;
        }
        other.Home();
    }
}

TEST_F(Storage, FeedbackIsKeptTenTimesADay) {
    const TestClient::Fields feedback{{"type", "1"}, {"comment", "Lovely"}};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(player.Post("Feedback/InsertFeedback", feedback).status, 200);
    ExpectRefused("Feedback/InsertFeedback", feedback);
    clock.Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(player.Post("Feedback/InsertFeedback", feedback).status, 200);
    // A refusal can also come with status 200, so the count is what shows that ten and then one
    // were kept: 11, not 12.
    Arrange([](Turn& turn) { EXPECT_EQ(turn.database.FeedbackOf(turn.account.id).size(), 11); });
}

// Version 1 kept the presents in the account's record.
TEST(StorageSteps, ADatabaseOfTheFirstVersionKeepsItsPresents) {
    const TemporaryFolder folder;
    const std::string path = folder.path + "/game.db";
    ManualClock clock{DateTime::FromParts({2027, 1, 10, 9})};
    SeededRandom random{7};
    std::optional<Backend::GameServer> server(std::in_place, Backend::GameServer::Options{.database = path}, clock,
                                              random);
    TestClient player(server->Url());
    player.Register("Ada");
    server->Arrange([](Turn& turn) { turn.AddPresent("Kept", Backend::Prize::Parse("2_1_5000")); });
    Backend::Account account = server->Inspect();
    // Builds the old form: the presents go back into the record, and below the table goes and the
    // version is set to 1.
    account.formerPresents = server->Presents();
    // Two or more, so that the comparison also covers their order.
    ASSERT_GE(account.formerPresents.Count(), 2);
    // The server must let the file go before its table is dropped and its version changed.
    server.reset();
    {
        SQLite::Database database(path, SQLite::OPEN_READWRITE);
        MessagePack::Writer record;
        record.Write(account);
        SQLite::Statement update(database, "UPDATE accounts SET state = ? WHERE id = ?");
        update.bind(1, record.bytes.data(), static_cast<int>(record.bytes.size()));
        update.bind(2, account.id);
        ASSERT_EQ(update.exec(), 1);
        database.exec("DROP TABLE presents; PRAGMA user_version = 1");
    }

    server.emplace(Backend::GameServer::Options{.database = path}, clock, random);
    TestClient again(server->Url(), player.credential);
    const auto presents = again.Home()->presents;
    ASSERT_EQ(presents.Count(), account.formerPresents.Count());
    for (int i = 0; i < presents.Count(); ++i) {
        EXPECT_EQ(std::tuple(presents[i]->id, presents[i]->title, presents[i]->item_data),
                  std::tuple(account.formerPresents[i]->id, account.formerPresents[i]->title,
                             account.formerPresents[i]->item_data));
    }
    EXPECT_EQ(presents[0]->title, "Kept");
    // They must be moved and not copied: the record's own list ends up empty.
    EXPECT_TRUE(server->Inspect().formerPresents.empty());
    EXPECT_EQ(again.Call<PresentMpo>("Present/GetAllPresent")->presents.Count(), 0);
}

}  // namespace
