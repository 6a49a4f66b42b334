/*
 * Checks the report on visitors who came while the player was away. Each case arranges visits on
 * the server, enters Home, and walks through the report and then the insurance or debt dialog that
 * the numbers call for. At the end exactly one payout confirmation must have been sent, stating
 * whether a video was watched, and the report must not open again.
 */
#include "home/home_fixture.h"

using testing::HasSubstr;

namespace {

struct Visits {
    int count;
    bool insured;
    int coins;
};

// Serves both kinds of test. GetParam() has a value only in TEST_P, so the TEST_F cases pass their
// visits in themselves.
class Report : public Home, public testing::WithParamInterface<Visits> {
protected:
    // Each visitor wins a hundred coins.
    void EnterAfter(Visits visits, const std::string& name = "Bob") {
        server.Arrange([&](Backend::Turn& turn) {
            turn.assets.coin = visits.coins;
            // The visits lie two hours back. Insurance that ends in an hour still covers them,
            // while insurance that ended nine hours ago does not.
            turn.assets.insurance_datetime = turn.now.AddHours(visits.insured ? 1 : -9);
            for (int i = 0; i < visits.count; ++i) turn.ReceiveVisitor(name, 100, 5, turn.now.AddHours(-2));
        });
        Enter();
    }

    void ExpectOneConfirmation(int showVideo) {
        ExpectCounterToMatchServer();
        const auto requests = player.network.RequestsTo("Home/ConfirmPayout");
        // Must stop the check here if the list is empty, since the next line reads its first
        // entry.
        ASSERT_EQ(requests.size(), 1);
        EXPECT_THAT(requests[0].body, HasSubstr(Format("show_video={0}", showVideo)));
        Enter();
        EXPECT_FALSE(player.Sees("Report/ok"));
    }
};

TEST_P(Report, EndsInExactlyOneConfirmation) {
    const Visits visits = GetParam();
    EnterAfter(visits);
    // The list has at most eleven rows. Twelve visits give ten rows of their own and a last one
    // that sums up the other two.
    EXPECT_EQ(std::ssize(Sight::Nodes("Report/Visit")), std::min(visits.count, 11));
    EXPECT_EQ(player.Text("Report/Visit/Outcome"), "Bob won 100 coins.");
    if (visits.count == 12)
        EXPECT_EQ(home->reportDialog->nodeLists.back()->TextGet->text, "2 more won 200 coins in all.");
    player.Tap("Report/ok");

    if (visits.insured) {
        player.UntilText(Format("covers the {0:#,0} coins", 100 * visits.count));
        player.WaitAndTap("Coverage/ok");
    }
    // Three uninsured visits without coins leave 0 - 300 = -300 and open the debt dialog. A
    // balance of -50 opens it too, even though insurance covers all twelve visits.
    const int left = visits.coins - (visits.insured ? 0 : 100 * visits.count);
    if (left < 0) player.WaitAndTap("Debt/Close");
    ExpectOneConfirmation(0);
    EXPECT_EQ(server.Assets().coin, left);
}

INSTANTIATE_TEST_SUITE_P(Visits, Report,
                         testing::Values(Visits{1, false, 100}, Visits{10, false, 5000}, Visits{12, false, 5000},
                                         Visits{1, true, 0}, Visits{10, true, 0}, Visits{12, true, -50},
                                         Visits{3, false, 0}));

TEST_F(Report, AVideoErasesTheDebtOnlyWhenItIsWatchedToTheEnd) {
    EnterAfter({3, false, 0});
    player.Tap("Report/ok");
    player.WaitAndTap("report.debt.erase");
    // A video closed early leaves the debt and its button in place, so the offer can be taken
    // again.
    player.WaitAndTap("HouseAd/Close");
    player.WaitAndTap("report.debt.erase");
    player.WaitAndTap("HouseAd/Claim");
    ExpectOneConfirmation(1);
    EXPECT_EQ(server.Assets().coin, 0);
}

TEST_F(Report, ShowsANameAsItWasWrittenAndCountsANonsensePayoutAsNothing) {
    server.Arrange([](Backend::Turn& turn) {
        // The name looks like markup and a placeholder, yet must appear letter by letter. The
        // visit lies an hour ahead, and its age must read zero, not a negative time.
        turn.ReceiveVisitor("<size=90>{1}", 100, 5, turn.now.AddHours(1));
        turn.account.reports[0]->payout = "lots";
    });
    Enter();
    EXPECT_EQ(player.Text("Report/Visit/Outcome"), "<size=90>{1} left empty-handed.");
    EXPECT_EQ(player.Text("Report/Visit/When"), "0m 0s ago");
}

TEST_F(Report, TheFirstOneIsExplained) {
    server.Arrange([](Backend::Turn& turn) { turn.account.tutorial.visit = 0; });
    EnterAfter({1, false, 500});
    for (const auto& [key, overlay] :
         {std::pair{"tr1_23", "Tutorial1"}, {"tr1_24", "Tutorial2"}, {"tr1_25", "Tutorial2"}}) {
        player.UntilText(Localization::GetText(key));
        // The report stays blocked until all three explanations have been tapped away.
        EXPECT_FALSE(player.CanTap("Report/ok"));
        player.WaitAndTap(Format("{0}/Backdrop", overlay));
    }
    player.WaitAndTap("Report/ok");
    ExpectOneConfirmation(0);
    EXPECT_EQ(server.Inspect().tutorial.visit, 2);
}

}  // namespace
