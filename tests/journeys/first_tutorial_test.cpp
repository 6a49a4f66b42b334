// A new player's first minutes, from the title to the second visit, doing only what each screen offers.
#include "journeys/journey.h"
#include "slot/rigging.h"

namespace {

// The parameter is the step at which the game is quit and started again; 0 plays straight through.
class FirstMinutes : public Journey, public testing::WithParamInterface<int> {
protected:
    int Step() { return User::IsRegistered() ? server.Inspect(User::PublicId()).tutorial.normal : 0; }

    void DoWhatIsOffered() {
        for (const char* control :
             {"terms.agree", "Title/Start", "Tutorial1/Backdrop", "Tutorial3/Backdrop", "Tutorial2/Visit",
              "Tutorial2/Upgrade", "Tutorial2/LevelUp", "Tutorial2/Enter", "Tutorial2/Backdrop", "FeverLesson/Panel/ok",
              "slot.finish", "slot.go_home", "Spin"}) {
            if (player.CanTap(control)) return player.Tap(control);
        }
        const std::string machine = Format("Machine{0}", nextMachine_++ % 18);
        if (Step() == 4 && player.CanTap(machine)) player.Tap(machine);
    }

private:
    int nextMachine_ = 0;
};

TEST_P(FirstMinutes, TheTutorialIsFinishedWhereverItIsInterrupted) {
    std::vector<int> steps{0};
    for (int tries = 0; Step() < 8; ++tries) {
        ASSERT_LT(tries, 600) << "stuck at step " << Step() << " in " << player.Scene();
        DoWhatIsOffered();
        if (const int step = Step(); step != steps.back()) {
            steps.push_back(step);
            if (step == GetParam()) player.Restart();
        }
        player.Wait(0.3f);
    }
    EXPECT_THAT(steps, testing::Contains(GetParam()));
    EXPECT_EQ(player.timesStarted, GetParam() == 0 ? 1 : 2);

    // The second visit is an ordinary game.
    UntilScene("Slot");
    EXPECT_FALSE(Game().isTutorial);
    EXPECT_TRUE(player.CanTap("Bet"));
    EXPECT_EQ(server.Inspect(User::PublicId()).Level(), 2);
    EXPECT_EQ(TimesRequested("Visit/Result"), 1);
    EXPECT_THAT(player.LoggedErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Steps, FirstMinutes, testing::Range(0, 8));

}  // namespace
