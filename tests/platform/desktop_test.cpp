#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>

#include "core/files.h"
#include "core/temporary_folder.h"
#include "platform/desktop/curl_client.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/preferences_file.h"

namespace {

using Entries = PreferencesStorage::Entries;
using std::filesystem::perms;

class StoredPreferences : public testing::Test {
protected:
    TemporaryFolder folder;
    std::string path = folder.path + "/preferences";
    PreferencesFile file{folder.path};
    const Entries entries{{"id", "a\tb\n%0A%25"}, {"名前\n", ""}};
};

TEST_F(StoredPreferences, KeepsAnyTextForItsOwnerOnly) {
    EXPECT_EQ(file.Load(), Entries{});
    ASSERT_TRUE(file.Save(entries));
    EXPECT_EQ(PreferencesFile(folder.path).Load(), entries);
    for (const auto& each : std::filesystem::directory_iterator(folder.path)) {
        EXPECT_EQ(each.status().permissions(), perms::owner_read | perms::owner_write);
    }
    EXPECT_FALSE(PreferencesFile(folder.path + "/absent").Save(entries));
}

TEST_F(StoredPreferences, SetsADamagedFileAsideAndKeepsTheIdentity) {
    file.Save(entries);
    const std::string good = *ReadFile(path);
    for (const std::string& damaged : {std::string(), good.substr(0, good.size() - 3), good + "x\ty\n"}) {
        std::ofstream(path) << damaged;
        EXPECT_EQ(file.Load(), entries);
        EXPECT_EQ(ReadFile(path + ".damaged"), damaged);
    }
}

TEST_F(StoredPreferences, SurvivesAKillInTheMiddleOfSaving) {
    const Entries other{{"id", std::string(100'000, 'x')}};
    file.Save(entries);
    for (int round = 0; round < 10; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) file.Save(other), file.Save(entries);
        usleep(2000 + 700 * round);
        kill(saver, SIGKILL);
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

TEST(Machine, OpensNothingButWebAndMailAddresses) {
    for (const char* address : {"", "file:///etc/passwd", "--help", "/bin/sh"}) EXPECT_FALSE(OpenAddress(address));
}

class Curl : public testing::Test {
protected:
    Curl() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/Home";
    }
    ~Curl() override { close(listener); }

    std::future<HttpResponse> Post(HttpRequest request) {
        auto promise = std::make_shared<std::promise<HttpResponse>>();
        client->Post(std::move(request), [promise](HttpResponse response) { promise->set_value(std::move(response)); });
        return promise->get_future();
    }

    // Gives the request, which must end with the form "a=1".
    std::string Answer(std::string_view reply) const {
        const int connection = accept(listener, nullptr, nullptr);
        std::string request;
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

TEST_F(Curl, ReportsACutReplyATimeOutAndAForeignProtocol) {
    auto cut = Post({url, "a=1"});
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    EXPECT_NE(cut.get().error, "");
    EXPECT_NE(Post({url, "a=1", 1}).get().error, "");
    EXPECT_NE(Post({"file:///etc/passwd"}).get().error, "");
}

TEST_F(Curl, DropsARequestThatIsUnderWayWhenItIsDestroyed) {
    auto pending = Post({url, "a=1"});
    client.reset();
    EXPECT_THROW(pending.get(), std::future_error);
}

}  // namespace
