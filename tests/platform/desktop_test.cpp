/*
 * Checks the desktop platform layer against the real system: files in temporary folders, a forked
 * process that is killed, and HTTP over a loopback socket. The preference tests save through one
 * object, then read back, damage or interrupt what is on disk. The HTTP tests play the server
 * themselves on the test's own thread: a request is posted first and gives a future, then the test
 * accepts the connection and answers, and only then waits on the future. Waiting before answering
 * would block until the request fails.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "core/files.h"
#include "core/temporary_folder.h"
#include "platform/desktop/curl_client.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/preferences_file.h"
#include "platform/loaded_library.h"

namespace {

using Entries = PreferencesStorage::Entries;
using std::filesystem::perms;

class StoredPreferences : public testing::Test {
protected:
    // Declared first because path and file are both built from it.
    TemporaryFolder folder;
    std::string path = folder.path + "/preferences";
    PreferencesFile file{folder.path};
    // Tab and newline could be taken for separators, and "%0A%25" for an escape already made; the
    // second entry has a key outside ASCII and an empty value.
    const Entries entries{{"id", "a\tb\n%0A%25"}, {"名前\n", ""}};
};

TEST_F(StoredPreferences, KeepsAnyTextForItsOwnerOnly) {
    EXPECT_EQ(file.Load(), Entries{});
    ASSERT_TRUE(file.Save(entries));
    EXPECT_EQ(PreferencesFile(folder.path).Load(), entries);
    for (const auto& each : std::filesystem::directory_iterator(folder.path)) {
        // An exact match on every entry in the folder, so any other file that saving leaves there
        // must be owner-only too.
        EXPECT_EQ(each.status().permissions(), perms::owner_read | perms::owner_write);
    }
    EXPECT_FALSE(PreferencesFile(folder.path + "/absent").Save(entries));
}

TEST_F(StoredPreferences, SetsADamagedFileAsideAndKeepsTheIdentity) {
    file.Save(entries);
    const std::string good = *ReadFile(path);
    // Empty, cut three bytes short, and whole but with a line added. Nothing is saved again
    // between rounds, so each Load must recover the entries from something other than the damaged
    // file.
    for (const std::string& damaged : {std::string(), good.substr(0, good.size() - 3), good + "x\ty\n"}) {
        std::ofstream(path) << damaged;
        EXPECT_EQ(file.Load(), entries);
        EXPECT_EQ(ReadFile(path + ".damaged"), damaged);
    }
}

TEST_F(StoredPreferences, SurvivesAKillInTheMiddleOfSaving) {
    // A long value makes each save write more, so a kill is likelier to land inside one.
    const Entries other{{"id", std::string(100'000, 'x')}};
    file.Save(entries);
    for (int round = 0; round < 10; ++round) {
        // The child never leaves its saving loop, so it runs none of the checks below and ends
        // only by the signal.
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) file.Save(other), file.Save(entries);
        // The delay grows from 2000 to 8300 microseconds over the ten rounds, so the kills fall at
        // different points of a save.
        usleep(2000 + 700 * round);
        kill(saver, SIGKILL);
        // Once the child is reaped, nothing else writes to the folder while Load reads it.
        waitpid(saver, nullptr, 0);
        EXPECT_THAT(file.Load(), testing::AnyOf(entries, other));
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST(Machine, ReadsSettingsByDottedKeyAndNamesTheLineOfAMistake) {
    const TemporaryFolder folder;
    const std::string path = folder.path + "/settings.toml";
    std::ofstream(path) << "[a.b]\ntext = 'x'\nflag = true\nlist = [1, 2]\n";
    const Settings settings = ReadSettings(path);
    EXPECT_EQ(settings.Text("a.b.text"), "x");
    EXPECT_EQ(settings.Text("a.b.list"), "1,2");
    EXPECT_TRUE(settings.Flag("a.b.flag"));

    std::ofstream(path) << "a = 1\nb = \n";
    EXPECT_THAT([&] { ReadSettings(path); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 2")));
}

TEST(Machine, MakesTheDataFolderOwnerOnlyAlsoWhenItIsThere) {
    const TemporaryFolder parent;
    // One folder exists with every permission set; the other lacks its parent as well.
    const std::string open = parent.path + "/open", fresh = parent.path + "/new/data";
    std::filesystem::create_directory(open);
    std::filesystem::permissions(open, perms::all);
    for (const std::string& folder : {open, fresh}) {
        CreateDataFolder(folder);
        EXPECT_EQ(std::filesystem::status(folder).permissions(), perms::owner_all) << folder;
    }
}

TEST(Machine, OpensNothingButWebAndMailAddresses) {
    for (const char* address : {"", "file:///etc/passwd", "--help", "/bin/sh"}) EXPECT_FALSE(OpenAddress(address));
}

class Curl : public testing::Test {
protected:
    Curl() {
        // The port stays 0, so the system picks a free one, which getsockname reads back for the
        // url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/Home";
    }
    ~Curl() override { close(listener); }

    std::future<HttpResponse> Post(HttpRequest request) {
        // The callback shares ownership of the promise, which outlives this call only through it.
        // If the callback is destroyed without being called, the future throws std::future_error
        // instead of waiting forever.
        auto promise = std::make_shared<std::promise<HttpResponse>>();
        client->Post(std::move(request), [promise](HttpResponse response) { promise->set_value(std::move(response)); });
        return promise->get_future();
    }

    // Gives the request, which must end with the form "a=1".
    std::string Answer(std::string_view reply) const {
        const int connection = accept(listener, nullptr, nullptr);
        std::string request;
        // Reads byte by byte up to the end of the form, so no header needs parsing; a closed
        // connection or a read error ends it too.
        for (char byte; !request.ends_with("a=1") && read(connection, &byte, 1) == 1;) request += byte;
        EXPECT_EQ(write(connection, reply.data(), reply.size()), std::ssize(reply));
        close(connection);
        return request;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
    std::unique_ptr<HttpClient> client = MakeCurlClient();
};

TEST_F(Curl, PostsAFormAndGivesTheReplyWhateverItsStatus) {
    auto pending = Post({url, "a=1"});
    EXPECT_THAT(Answer("HTTP/1.1 403 No\r\nContent-Length: 2\r\n\r\nno"),
                testing::AllOf(testing::StartsWith("POST /Home"), testing::HasSubstr("x-www-form-urlencoded")));
    EXPECT_THAT(pending.get(), testing::FieldsAre(403, "no", ""));
}

// libcurl, with the thirty libraries that it needs in turn, is loaded for the first request and not before.
TEST_F(Curl, LoadsLibcurlOnlyForTheFirstRequest) {
    constexpr const char* kCurl = "libcurl.so.4";
    // A loaded library is state of the whole process, so this can be judged only before any other
    // request has been made in it.
    if (IsLoaded(kCurl)) GTEST_SKIP() << "an earlier test in this process loaded libcurl";
    // Long enough for the client's thread to have loaded it, were it to do so before any request.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(IsLoaded(kCurl));
    auto pending = Post({url, "a=1"});
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(pending.get().body, "ok");
    EXPECT_TRUE(IsLoaded(kCurl));
}

TEST_F(Curl, ReportsACutReplyATimeOutAndAForeignProtocol) {
    auto cut = Post({url, "a=1"});
    // Nine bytes are promised, four are sent, and then Answer closes the connection.
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    EXPECT_NE(cut.get().error, "");
    // Nobody accepts this connection: it waits in the listener's queue without a reply until the
    // limit of 1 runs out.
    EXPECT_NE(Post({url, "a=1", 1}).get().error, "");
    EXPECT_NE(Post({"file:///etc/passwd"}).get().error, "");
}

TEST_F(Curl, DropsARequestThatIsUnderWayWhenItIsDestroyed) {
    auto pending = Post({url, "a=1"});
    // No answer was sent, so the promise can only be dropped, which is what the next check sees.
    client.reset();
    EXPECT_THROW(pending.get(), std::future_error);
}

// A request that reached the server but got no answer may have been carried out: sending it again could do it twice.
TEST_F(Curl, NeverSendsARequestAgainThatGotNoAnswer) {
    auto first = Post({url, "a=1"});
    // Accepted by hand because Answer would close the connection, and here it must stay open for
    // the client to use again.
    const int kept = accept(listener, nullptr, nullptr);
    std::string request;
    for (char byte; !request.ends_with("a=1") && read(kept, &byte, 1) == 1;) request += byte;
    const std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    EXPECT_EQ(write(kept, reply.data(), reply.size()), std::ssize(reply));
    EXPECT_EQ(first.get().body, "ok");

    // Every request that comes, on the kept connection or a new one, is read and left unanswered.
    auto second = Post({url, "a=1"});
    // Slot 0 is the listener and the others are connections; received runs parallel to it, with
    // its own slot 0 unused.
    std::vector<pollfd> sockets{{listener, POLLIN, 0}, {kept, POLLIN, 0}};
    std::vector<std::string> received(2);
    int requests = 0;
    // A retry would follow the failure at once.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (second.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // The minimum keeps the first value set: later passes compute a later time, so the
            // wait ends half a second after the failure is first seen.
            deadline = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(500));
        }
        poll(sockets.data(), sockets.size(), 50);
        if (sockets[0].revents & POLLIN) {
            // The new entry has revents 0, so the loop below passes over it until the next poll
            // fills it in.
            sockets.push_back({accept(listener, nullptr, nullptr), POLLIN, 0});
            received.emplace_back();
        }
        for (std::size_t i = 1; i < sockets.size(); ++i) {
            // A closed connection stays in the list as -1, which poll ignores, so the indices
            // still match received.
            if (sockets[i].fd < 0 || !(sockets[i].revents & (POLLIN | POLLHUP))) continue;
            char bytes[4096];
            const ssize_t size = read(sockets[i].fd, bytes, sizeof bytes);
            if (size > 0) received[i].append(bytes, size);
            // Closing without a reply is the failure that the client gets. Only a request read to
            // its end counts; a connection closed early adds nothing.
            if (size <= 0 || received[i].ends_with("a=1")) {
                requests += received[i].ends_with("a=1");
                close(std::exchange(sockets[i].fd, -1));
            }
        }
    }
    EXPECT_NE(second.get().error, "");
    // Zero would mean that the second request never arrived whole, two that it was sent again.
    EXPECT_EQ(requests, 1);
}

}  // namespace
