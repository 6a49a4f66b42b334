/*
 * Covers what Home does as it opens: refusing faulty records, showing badges, carrying coins into
 * the next scene, and starting a tutorial that is due. The tests shape the server's record, or
 * spoil the login reply, before entering, because Home builds itself from what it receives there.
 * Two more fixtures repeat their tests per language or per screen size, to check that the footer's
 * label fits and that the tutorial's arrow points at the one control that answers.
 */
#include "engine/ui/text.h"
#include "home/home_fixture.h"
#include "journeys/tamper.h"

namespace {

using StartUp = Home;

TEST_F(StartUp, AFaultyHomeRecordOpensTheErrorDialog) {
    // Each entry spoils one thing in an otherwise good reply. The swap keeps the number of objects
    // and their contents, so just a check of their order can notice it.
    const std::function<void(HomeMpo&)> faults[] = {[](HomeMpo& home) { home.objects = nullptr; },
                                                    [](HomeMpo& home) { home.objects.erase(home.objects.begin()); },
                                                    [](HomeMpo& home) { std::swap(home.objects[1], home.objects[2]); },
                                                    [](HomeMpo& home) { home.objects[3] = nullptr; },
                                                    [](HomeMpo& home) { home.presents = nullptr; },
                                                    [](HomeMpo& home) { home.notice = nullptr; },
                                                    [](HomeMpo& home) { home.assets = nullptr; },
                                                    [](HomeMpo& home) { home.assets->tutorial_state = "eight"; }};
    for (const auto& spoil : faults) {
        SCOPED_TRACE(&spoil - faults);
        player.Restart();
        Tamper(player, "Home/Login", spoil);
        player.WaitAndTap("Title/Start");
        player.UntilText(Localization::GetText("52"));
        // Nothing of a faulty record may be kept, not even the parts that were in order.
        EXPECT_FALSE(HomeManager::HomeData);
    }
}

TEST_F(StartUp, BadgesShowWhatThereIsToDo) {
    server.Arrange([](Backend::Turn& turn) {
        // The building is ready for an upgrade but there are no coins, so the badge has to wait
        // until the balloon brings in the thousand.
        turn.account.objectLevels[0] = 3;
        turn.assets.coin = 0;
        turn.assets.aggregate_coin = 1000;
    });
    Enter();
    EXPECT_FALSE(player.Sees("Footer/Upgrade/Badge"));
    player.Tap("Balloon");
    player.Until("Footer/Upgrade/Badge");

    // The third level is an achievement, and a new player has presents.
    EXPECT_TRUE(player.Sees("Footer/MyPage/Badge"));
    EXPECT_TRUE(player.Sees("Footer/MyPage/Presents"));
    // Empties the client's own list without a request, so the badge must follow the local data.
    HomeManager::HomeData->presents.clear();
    player.Tap("Footer/MyPage");
    EXPECT_FALSE(player.Sees("Footer/MyPage/Badge"));
    EXPECT_FALSE(player.Sees("Footer/MyPage/Presents"));
}

TEST_F(StartUp, CoinsStillInTheAirArriveInTheShop) {
    player.Away(8 * kHours);
    Enter();
    const BigInt expected = server.Assets().coin + server.Assets().storage_limit / 18;
    player.Tap("Machine0");
    // Leaves right after the tap, while the coin is still flying. Its share was added to the
    // expected total beforehand.
    player.Tap("Footer/Shop");
    UntilScene("Shop");
    ExpectCounterToMatchServer();
    EXPECT_EQ(server.Assets().coin, expected);
}

TEST_F(StartUp, OnlyADeveloperGetsTheDeveloperTools) {
    Enter();
    EXPECT_FALSE(player.CanTap("home.developer") || player.CanTap("DebugCollect"));
    server.Arrange([](Backend::Turn& turn) { turn.account.isDeveloper = true; });
    // The role is set after the first entry, so Home must be entered again to pick it up.
    Enter();
    player.Tap("DebugCollect");
    ExpectCounterToMatchServer();

    player.Tap("home.developer");
    // The first three each send a reset request. "Forget" gets a mere tap here, which must do
    // nothing: the player is still registered until the long hold below.
    for (const char* reset : {"home.developer.roulette", "home.developer.achievements", "Category3", "Forget"}) {
        player.WaitAndTap(reset);
    }
    player.Wait(1);
    EXPECT_EQ(TimesRequested("Roulette/Reset") + TimesRequested("Achieve/ResetAll") + TimesRequested("Achieve/Reset"),
              3);
    EXPECT_THAT(player.OverflowingTexts(), testing::IsEmpty());
    EXPECT_TRUE(User::IsRegistered());
    player.Hold("Forget", 1.2f);
    UntilScene("Title");
    EXPECT_FALSE(User::IsRegistered());
}

TEST_F(StartUp, ATutorialThatIsDueInAnotherCasinoTakesTheTaxiAtOnce) {
    Enter();
    // The step changes after Home was entered, so the next change to Home is the one that must end
    // in the casino selection.
    server.Arrange([](Backend::Turn& turn) { turn.account.tutorial.normal = 2; });
    SceneTransition::Change("Home");
    UntilScene("CasinoSelect");
}

class Footer : public Home, public testing::WithParamInterface<SystemLanguage> {
protected:
    Footer() : Home({720, 1280}, GetParam()) {}
};

TEST_P(Footer, TheTaxiButtonsWordStaysWithinItsRedDisc) {
    constexpr float kDiscRadius = 66;
    Enter();
    const Ref<Node> label = player.Find("Visit/home.visit");
    const TextLayout& layout = label->Get<Text>()->Layout();
    // The button's picture stands a little lower than the disc's middle.
    const Vec2 fromMiddle = label->anchoredPosition - Vec2{0, 2};
    float farthest = 0;
    for (const PlacedCharacter& character : layout.characters) {
        if (!character.visible) continue;
        // Corners are relative to the label, so the label's offset is added to measure from the
        // disc's middle. The farthest corner of any visible character decides.
        for (const Vec2 corner : character.corners) farthest = std::max(farthest, (corner + fromMiddle).Length());
    }
    // An empty layout would leave the distance at zero and pass the check below without testing
    // anything.
    EXPECT_GT(farthest, 0);
    EXPECT_LT(farthest, kDiscRadius);
}

INSTANTIATE_TEST_SUITE_P(Languages, Footer, testing::Values(SystemLanguage::English, SystemLanguage::Japanese));

class FirstTutorial : public Home, public testing::WithParamInterface<Vec2> {
protected:
    FirstTutorial() : Home(GetParam()) {}

    void EnterAt(int step) {
        // Sets one step and puts the other tutorials back to their defaults.
        server.Arrange([step](Backend::Turn& turn) { turn.account.tutorial = {.normal = step}; });
        Enter();
    }

    // It is the only thing that answers, and the arrow hangs just above it.
    void TapWhereTheArrowPoints(const std::string& control) {
        SCOPED_TRACE(control);
        player.Until("Tutorial2/" + control);
        for (const Sight::Control& reachable : Sight::Controls())
            EXPECT_THAT(reachable.name, testing::HasSubstr("Tutorial2"));
        const Vec2 way = WayTo(*player.Find("Tutorial2/Arrow"), *player.Find("Tutorial2/" + control));
        EXPECT_NEAR(way.x, 0, 1);
        // Allows 89 to 131 units straight down from the arrow to the control.
        EXPECT_NEAR(way.y, -110, 21);
        EXPECT_THAT(player.OverflowingTexts(), testing::IsEmpty());
        player.Tap("Tutorial2/" + control);
    }
};

TEST_P(FirstTutorial, WelcomesThePlayerAndSendsThemOut) {
    EnterAt(1);
    player.UntilText(Localization::GetText("tr1_7"));
    player.WaitAndTap("Tutorial1/Backdrop");
    TapWhereTheArrowPoints("Visit");
    player.Until("CasinoSelect");
}

TEST_P(FirstTutorial, TeachesCollectingAndUpgrading) {
    // A full safe gives every machine coins, which the lesson needs as it has all eighteen
    // emptied.
    server.Arrange([](Backend::Turn& turn) { turn.assets.aggregate_coin = turn.assets.storage_limit; });
    EnterAt(4);
    player.UntilText(Localization::GetText("tr1_13"));
    player.Until("Tutorial5/Machine0");
    EXPECT_FALSE(player.CanTap("Cashier"));
    for (int machine = 0; machine < 18; ++machine) {
        // Taps the first machine again in each round. If the lesson counted taps and not machines,
        // eighteen would be reached after nine rounds, with half the machines still full.
        player.Tap("Machine0");
        player.Tap(Format("Machine{0}", machine));
    }
    TapWhereTheArrowPoints("Upgrade");
    TapWhereTheArrowPoints("LevelUp");
    player.WaitAndTap("Tutorial3/Backdrop");
    ExpectCounterToMatchServer();
    EXPECT_EQ(server.Inspect().tutorial.normal, 6);
    TapWhereTheArrowPoints("Visit");
    player.Until("CasinoSelect");
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstTutorial, testing::Values(Vec2{720, 1280}, Vec2{1080, 2400}));

}  // namespace
