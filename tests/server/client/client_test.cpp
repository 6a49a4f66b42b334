/*
 * Drives the client's web calls against the game's server over a network whose delay, failures and
 * recorded requests the tests control. The Client fixture starts a registered player in an empty
 * scene. Finish runs a call to its end, while a call left unfinished stays under way so that
 * others can overlap with it. Failures are followed on to the log, the error dialog and the return
 * to the title.
 */
#include "foundation/timer.h"
#include "journeys/journey.h"
#include "server/client/controllers.h"
#include "server/client/update_induction.h"

namespace {

using Kestrel::Network::WebRequest;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Client : public Journey {
protected:
    Client() : Journey(TestScene([](Node&) {})) { BeRegistered(); }

    HomeController home{Url::Main()};
};

TEST_F(Client, RefusesOnlyAnIdenticalRequestAndOnlyWhileItIsUnderWay) {
    // With a delay, the first two calls are still under way when the third is made.
    player.network.latency = 1;
    const auto first = home.CollectSlotsCoin(User::GenerateId(), "1");
    const auto other = home.CollectSlotsCoin(User::GenerateId(), "2");
    // The refusal is there at once, without waiting for the network. Call \"2\" got through
    // because its arguments differ.
    EXPECT_THAT([&] { home.CollectSlotsCoin(User::GenerateId(), "1").Result(); },
                ThrowsMessage<std::runtime_error>("同じ通信が走ってます"));
    Finish(first);
    Finish(other);
    Finish(home.CollectSlotsCoin(User::GenerateId(), "1"));
    // The first, the other and the repeat after both had finished; the refused call was never
    // sent.
    EXPECT_EQ(TimesRequested("CollectSlotsCoin"), 3);
    EXPECT_THAT(player.LoggedErrors(), testing::IsEmpty());
}

TEST_F(Client, TakesTheTimeOnlyFromAGuardedSuccess) {
    const VisitController visit(Url::Main());
    const auto refused = Finish(visit.Result(User::GenerateId(), "5", 0, 0, 1, 2, 3, 4, 0, 6, 7, 8, "1.0", 9));
    EXPECT_FALSE(refused->baseParam->error.empty());
    EXPECT_FALSE(player.Sees("Error"));
    // The arguments are mostly different numbers, so two that changed places would show up in the
    // body.
    EXPECT_THAT(player.network.requests.back().body,
                testing::EndsWith("&get_coin=5&voltage=0&fever=0&use_chips=1&play_count=2&buy_count=3&get_insurance=4&"
                                  "add_voltage=0&add_fever=6&fever_count=7&play_time=8&app_ver=1.0&win_chips=9"));

    EXPECT_THAT([&] { Finish(home.LevelUp(User::GenerateId(), 99)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("エラー: ")));
    EXPECT_THAT(player.LoggedErrors(), testing::ElementsAre("不正なデータを検出しました", "通信に失敗しました"));
    // The clock still has its default value: neither the refused result nor the failed level-up
    // may set it.
    EXPECT_EQ(Timer::NowDateTime(), DateTime());

    Finish(home.LoadNotice());
    EXPECT_NEAR((Timer::NowDateTime() - player.clock.UtcNow()).TotalSeconds(), 0, 0.1);
}

// Also past one between them that failed at once.
TEST_F(Client, AReplyThatOvertakesEarlierOnesWaitsForThemAll) {
    player.network.latency = 25;
    const auto slow = home.CollectSlotsCoin(User::GenerateId(), "1");
    // Applies to requests made from here on, so the third call could be answered long before the
    // first, which was sent under 25.
    player.network.latency = 0;
    FailNext("CollectSlotsCoin");
    const auto failed = home.CollectSlotsCoin(User::GenerateId(), "2");
    const auto quick = home.CollectSlotsCoin(User::GenerateId(), "3");
    Finish(quick);
    // Only quick was waited for, so slow can be done here only if the later reply was held back
    // for it.
    EXPECT_TRUE(slow.IsDone());
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST_F(Client, AFlowThatDiesOfAnAbsentRecordIsADataError) {
    // Following an empty Shared throws an exception, which has to end in the error dialog like a
    // failed request.
    RunContained([] { Shared<HomeMpo>()->need_chips = 1; });
    player.WaitAndTap("Error/ok");
    UntilScene("Title");
}

TEST_F(Client, ClosingTheErrorDialogGoesBackToTheTitle) {
    FailNext("LoadNotice");
    // Nobody waits for this task, so the dialog has to come from the client itself and not from a
    // caller that handles the exception.
    home.LoadNotice().Forget();
    player.UntilText("Returning to the title screen");
    player.WaitAndTap("Error/ok");
    UntilScene("Title");
}

TEST_F(Client, LeavesOutAbsentFieldsAndMasksSecretOnes) {
    const Kestrel::Network::FormFields fields{
        {"generate_id", "a"}, {"gone", nullptr}, {"name", "é &"}, {"receipt", "b"}, {"new_password", "c"}};
    // The error text hides the ids, the receipt and the password but keeps the name readable. The
    // null field appears neither here nor in the body.
    EXPECT_THAT([&] { Finish(WebRequest::PostAsync(Url::Main() + "/nowhere", fields)); },
                ThrowsMessage<std::runtime_error>(testing::EndsWith(
                    "Error:HTTP 404, generate_id:********, name:é &, receipt:********, new_password:********")));
    // The body still carries the real values, percent-encoded as UTF-8: é becomes %C3%A9, the
    // space %20 and the ampersand %26.
    EXPECT_EQ(player.network.requests.back().body, "generate_id=a&name=%C3%A9%20%26&receipt=b&new_password=c");
}

TEST_F(Client, MatchesVersionWindows) {
    CurrentPlatform().facts.appVersion = "1.2.0";
    const auto window = [](const char* min, const char* max, bool force = false) {
        RecordList<VersionMpo> versions;
        VersionMpo& version = versions.Add();
        version.min_ver = min;
        version.max_ver = max;
        version.force = force;
        return versions;
    };
    // For version 1.2.0 both bounds are inclusive and parts compare as numbers, so 1.10 lies above
    // it. A bound of 1.2 lies below 1.2.0, because an absent part ranks under a zero. With no max,
    // a min equal to the version prompts but a lower one does not, and two empty bounds never
    // prompt.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.0.0", "1.2.0", true}, {"1.0", "1.2", false},   {"", "1.10", true}, {"1.2.0", "", true},
        {"1.1.0", "", false},     {"1.2.1", "2.0", false}, {"", "", false}};
    for (const auto& [min, max, prompts] : cases) {
        EXPECT_EQ(UpdateInduction::CheckInduction(window(min, max)), prompts) << min << " to " << max;
    }
    // A single number is not a version; it takes at least two parts, as in 2.0 below.
    EXPECT_THROW(UpdateInduction::CheckInduction(window("", "2")), std::invalid_argument);

    // Answers the dialog left by the cases above. From then on a plain window no longer prompts,
    // but a forced one still does.
    player.WaitAndTap("update.later");
    EXPECT_FALSE(UpdateInduction::CheckInduction(window("", "2.0")));
    EXPECT_TRUE(UpdateInduction::CheckInduction(window("", "2.0", true)));
}

TEST_F(Client, ReachesWhatNoScreenAsksFor) {
    EXPECT_EQ(Finish(PresentController(Url::Main()).LoadPresentData(User::GenerateId()))->presents.size(),
              server.Presents().size());
    const std::string notices = Url::Main() + "/Android/Home/LoadNotice";
    // The last argument is the timeout in seconds. This form returns the raw response, and the one
    // with a record type decodes it.
    EXPECT_EQ(Finish(WebRequest::PostAsync(notices, 5)).status, 200);
    EXPECT_EQ(Finish(WebRequest::PostAsync<NoticeMpo>(notices, 7))->datas.size(), server.GetEconomy().notices.size());
    EXPECT_EQ(player.network.requests.back().timeoutSeconds, 7);
}

TEST(ServerAddress, IsTheTestOneWhileTheSettingsSaySo) {
    // Has to exist before the address is asked for, since its settings decide it.
    const Player player({.settings = {{{"server.is_testing", "true"}, {"server.test", "http://test.invalid"}}}});
    EXPECT_EQ(Url::Main(), "http://test.invalid");
}

}  // namespace
