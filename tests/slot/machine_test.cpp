// The machine by itself, on a visit record that the test makes up.
#include <gmock/gmock.h>

#include <limits>

#include "app/player.h"
#include "core/files.h"
#include "core/strings.h"
#include "engine/application.h"
#include "engine/scene/time.h"
#include "foundation/data.h"
#include "slot/game/spin_button_manager.h"
#include "slot/rigging.h"

namespace {

using enum SymbolType;
using State = SlotGameManager::GameState;
using testing::IsEmpty;

// Each test adjusts the visit record, calls Sit to start the game in the slot scene with it, and
// then drives the machine by taps or through Game(). The record, the language and the seed must be
// set before Sit, which hands them to the new player.
class Machine : public testing::Test {
protected:
    Machine() {
        visit->assets = Shared<UserAssetsMpo>::New();
        visit->assets->free_diamond = 30;
        visit->setting_value = 1;
        visit->revenue = 1000;
        visit->magnification = 1.4f;
        visit->bring_chips = 20;
        visit->chips_sale_price = -1;
    }

    // `first` rigs the first spin, which is drawn as the scene starts.
    void Sit(std::optional<SymbolType> first = {}, const std::string& betSteps = "", int keptBetIndex = 0) {
        // This runs as the player is created, before the slot scene draws its first spin, so the
        // record, the kept bet index, the bet steps and the rigging are in place by then. It
        // captures the parameters by reference and so must not outlive the call. The empty Title
        // gives the error paths a scene to arrive at.
        const auto setUp = [&](Application&) {
            Scenes::Register("Title", [](Node&) {});
            SlotGameManager::VisitSlotMpo = visit;
            SlotGameManager::betIndex = keptBetIndex;
            Data::GeneralList.Add() = {.id = 2, .string1 = betSteps};
            User::SetAssetsData(visit->assets);
            Rig(first);
        };
        // Replaces the player of an earlier Sit, so one test can start the game several times with
        // a changed record.
        player.emplace(PlayerOptions{.game = {.scene = "Slot", .seed = seed}, .setUp = setUp, .language = language});
        player->Frames(2);
    }

    void Spin() {
        player->Tap("Spin");
        Settle();
    }
    void Settle() {
        player->Until(
            [] { return Game().CurrentGameState != State::Spin && Game().CurrentGameState != State::WaitNext; });
    }

    Shared<VisitSlotMpo> visit = Shared<VisitSlotMpo>::New();
    SystemLanguage language = SystemLanguage::English;
    std::uint64_t seed = 1;
    std::optional<Player> player;
};

// The pictures in a reel's window, from the bottom, going by where they are on screen.
std::vector<std::string> Window(const Reel& reel, float middle) {
    std::vector<std::string> rows(kVisibleRows);
    for (const auto& cell : reel.reelItems) {
        // Cells are 160 units apart and the pay line is row 1, so a cell 160 below it is row 0.
        // Cells half a row or more outside are skipped, which keeps the rounded index between 0
        // and 2. Names are appended, so two cells on one row give a joined name and a missing one
        // an empty string, and neither matches a picture.
        const float row = (ScreenPosition(*cell->node).y - middle) / 160 + 1;
        if (row > -0.5f && row < 2.5f)
            rows[std::lround(row)] += std::abs(row - std::round(row)) < 0.001f ? cell->image->sprite->name : "askew";
    }
    return rows;
}

TEST_F(Machine, TheReelsComeToRestOnWhatWasDrawnAtAnyFrameRate) {
    Sit();
    const float middle = ScreenPosition(*player->Find("slot_line")).y;
    const auto& reels = Game().reelManager->reels;
    int spins = 0;
    // At the lowest rate a frame lasts a third of a second, in which a reel travels far and could
    // pass its stop. Every second spin is rigged to High, so wins are covered too.
    for (const float rate : {60.f, 15.f, 15.f, 15.f, 15.f, 3.f, 3.f, 3.f}) {
        Rig(++spins % 2 == 0 ? std::optional(High) : std::nullopt);
        const auto before = Window(*reels[0], middle);
        Game().SpinButton();
        EXPECT_EQ(Window(*reels[0], middle), before) << "the new strip must start with the old window";

        float lowest = 0;
        while (Game().CurrentGameState != State::Idle) {
            Application::Current().Frame(1 / rate);
            lowest = std::min(lowest, reels[2]->scrollObject->anchoredPosition.y);
            // Comparing the flags this way means that a reel may move only while the next one
            // still does, so they stop from left to right.
            ASSERT_LE(reels[0]->IsMoving, reels[1]->IsMoving);
            ASSERT_LE(reels[1]->IsMoving, reels[2]->IsMoving);
        }
        EXPECT_EQ(lowest, reels[2]->EndPointY() - SlotEffectParameter::ReelBounceRange());
        for (int reel = 0; reel < kReelCount; ++reel) {
            const auto drawn = [&](int fromEnd) {
                return Game().reelDatas[reel].end()[-fromEnd].mstSymbol->spriteName;
            };
            EXPECT_THAT(Window(*reels[reel], middle), testing::ElementsAre(drawn(3), drawn(2), drawn(1))) << rate;
        }
    }
    EXPECT_EQ(player->audio.TimesHeard("reel"), spins * kReelCount);
}

// Three pictures alike, or Shows with Specials standing in for some of them.
bool LooksLikeAWin(const std::vector<std::string>& line) {
    const auto isShow = [](const std::string& picture) {
        return picture == SymbolOf(Show).spriteName || picture == SymbolOf(Special).spriteName;
    };
    return (line[0] == line[1] && line[1] == line[2]) || std::ranges::all_of(line, isShow);
}

// The three rows and the two diagonals of the windows, each reel's from the bottom.
std::vector<std::vector<std::string>> Lines(const std::array<std::vector<std::string>, kReelCount>& reels) {
    std::vector<std::vector<std::string>> lines;
    for (int row = 0; row < kVisibleRows; ++row) lines.push_back({reels[0][row], reels[1][row], reels[2][row]});
    lines.push_back({reels[0][0], reels[1][1], reels[2][2]});
    lines.push_back({reels[0][2], reels[1][1], reels[2][0]});
    return lines;
}

// What the reels show before the first spin of the visit or of a fever pays nothing, so it must not look as if it did.
TEST_F(Machine, NoWindowAtRestBeforeASpinLooksLikeAWin) {
    for (seed = 1; seed <= 16; ++seed) {
        Sit();
        const float middle = ScreenPosition(*player->Find("slot_line")).y;
        const auto& reels = Game().reelManager->reels;
        std::array<std::vector<std::string>, kReelCount> windows;
        for (int reel = 0; reel < kReelCount; ++reel) windows[reel] = Window(*reels[reel], middle);
        for (const auto& line : Lines(windows)) EXPECT_FALSE(LooksLikeAWin(line)) << Join(line, " ");
    }
    // The fever's first strips start afresh too, and stand in the window until its first spin.
    Game().isFever = true;
    for (int fever = 0; fever < 400; ++fever) {
        const std::vector<ReelStrip> strips = Game().LotteryReel(true, true);
        std::array<std::vector<std::string>, kReelCount> windows;
        for (int reel = 0; reel < kReelCount; ++reel) {
            // Here the first three cells are read, from the bottom, because a strip starts with
            // what stands in the window before its spin.
            for (int row = 0; row < kVisibleRows; ++row)
                windows[reel].push_back(strips[reel][row].mstSymbol->spriteName);
        }
        for (const auto& line : Lines(windows)) ASSERT_FALSE(LooksLikeAWin(line)) << Join(line, " ");
    }
}

TEST_F(Machine, EachLinePaysItsRateTimesTheBet) {
    Sit(std::nullopt, "2");
    Spin();
    // With a bet of 2 and a revenue of 1000, the rate times the magnification is cut to hundredths
    // first: Middle gives 1.5 × 1.4, cut to 2.09, and times 2000 that is 4180. The coins add up
    // from line to line. Insurance pays minutes instead of coins.
    const std::tuple<std::optional<SymbolType>, const char*, const char*, const char*> spins[]{
        {Low, "WIN 1,400", "1,400", "0min"},
        {Middle, "WIN 4,180", "5,580", "0min"},
        {std::nullopt, "WIN 0", "5,580", "0min"},
        {High, "WIN 8,380", "13,960", "0min"},
        {Insurance, "WIN 0", "13,960", "5min"}};
    for (const auto& [line, win, coins, insurance] : spins) {
        Rig(line);
        Spin();
        EXPECT_EQ(player->Text("Win"), win);
        EXPECT_EQ(player->Text("Row/Coins"), coins);
        EXPECT_EQ(player->Text("Insurance"), insurance);
    }
    EXPECT_EQ(player->Text("Chips"), "8");
    EXPECT_EQ(Game().history.use_chips, 12);
    EXPECT_EQ(player->audio.TimesHeard("symbol"), 4);
    EXPECT_EQ(player->audio.TimesHeard("low_coin_get"), 2);

    player->Tap("slot.paytable");
    player->Until("slot.tab_fever");
    // The table gives the amount for a single chip, 2.09 × 1000, and not the 4180 that the bet of
    // 2 paid.
    EXPECT_EQ(player->Text("Pages/Column/Middle"), "2,090");
}

TEST_F(Machine, EveryPerformancePlaysItsJingleAndPaysOnTopOfTheShow) {
    visit->magnification = 1;
    Sit(Show);
    // Quickly, and still through every moment of each.
    Time::timeScale = 6;
    for (MstWinEffect& effect : SlotMasterDataManager::MstWinEffects) {
        for (MstWinEffect& each : SlotMasterDataManager::MstWinEffects) each.effectProbability = &each == &effect;
        const BigInt before = Game().totalCoin;
        Spin();
        // A magnification of 1 keeps the sum whole: the Show's rate of 4 times 1000, plus the
        // performance's own rate times 1000.
        EXPECT_EQ(Game().totalCoin - before, 4000 + static_cast<int>(effect.divideCoinRate) * 1000);
        EXPECT_EQ(player->audio.TimesHeard(Format("slots_direction_{0}", NameOf(effect.effectType))), 1);
    }
    EXPECT_EQ(player->audio.TimesHeard("curtain"), 18);
    EXPECT_THAT(player->LoggedErrors(), IsEmpty());
}

TEST_F(Machine, SkippingAShowStillPaysAndSkipsTheNextOneToo) {
    Sit(Show);
    player->Tap("Spin");
    player->WaitAndTap("slot.skip");
    player->Wait(1.5f);
    ASSERT_EQ(Game().CurrentGameState, State::Idle);
    EXPECT_FALSE(player->Sees("ShowFilter"));
    // 5600 is the Show's 4 × 1.4 × 1000, and 21,000 is a floor for what the performance adds,
    // since the test does not fix which one is drawn.
    EXPECT_GE(Game().totalCoin, 5600 + 21'000);

    Spin();
    EXPECT_GE(Game().totalCoin, 2 * (5600 + 21'000));
    EXPECT_EQ(player->audio.TimesHeard("curtain"), 2);
}

TEST_F(Machine, AFeverWonWithTheLastChipIsPlayedFreeBeforeTheGameAsksToContinue) {
    visit->bring_chips = 1;
    Sit(Special);
    Time::timeScale = 4;
    // A press of 1.1 seconds starts auto spin, so the fever's spins follow without further taps.
    player->Hold("Spin", 1.1f);
    player->Until([] { return Game().isFever; });
    // The rigging is lifted once the fever has begun, or it would go on deciding the following
    // spins.
    Rig(std::nullopt);
    player->Frames(1);
    EXPECT_EQ(player->Text("Chips"), "Free");
    EXPECT_EQ(player->audio.Music(), "slots_fever_bgm");
    EXPECT_FALSE(player->CanTap("Bet"));
    EXPECT_TRUE(player->display.neverSleep);

    player->Until("slot.buy_more");
    EXPECT_EQ(player->audio.Music(), "slots_bgm");
    EXPECT_EQ(Game().history.use_chips, 1);
    EXPECT_EQ(Game().history.add_fever, 1);
    EXPECT_GE(Game().history.fever_max, 6);
    // 7000 is for the line that began the fever, 5 × 1.4 × 1000, and 14,000 is the floor for each
    // of the five sure wins.
    EXPECT_GE(Game().totalCoin, 7000 + 5 * 14'000);

    player->Tap("Continue/Panel/Close");
    player->Until("Spin");
    EXPECT_FALSE(Game().isAutoSpin);
    EXPECT_FALSE(player->display.neverSleep);
}

TEST_F(Machine, AsksAgainWhenAPurchaseStillDoesNotCoverTheBet) {
    visit->bring_chips = 0;
    Sit(std::nullopt, "15");
    Game().SetAutoSpin(true);
    Game().SpinButton();
    // Each trade costs 10 diamonds and brings 10 chips. After the first, 10 chips do not cover the
    // bet of 15, so the dialog returns with 20 diamonds held; after the second, auto spin bets 15
    // of the 20 and leaves 5.
    for (const char* diamonds : {"30", "20"}) {
        player->WaitAndTap("slot.buy_more");
        player->Until("slot.trade");
        EXPECT_EQ(player->Text("Held"), diamonds);
        player->Tap("slot.trade");
    }
    EXPECT_EQ(Game().CurrentGameState, State::Spin);
    EXPECT_EQ(Game().chip, 5);
}

TEST_F(Machine, TheBetGoesRoundTheServersSteps) {
    // Each case holds the server's list, the kept index and the bets shown from tap to tap. Steps
    // above 100 are cut to 100, and steps that are empty, no number or below 1 are dropped. With
    // nothing left the steps are 1 and 5, and an index past the end takes the last step. The final
    // bet in each case shows that the list wraps round.
    const std::tuple<const char*, int, const char*> cases[]{{"1_5_10_500_x", 0, "1 5 10 100 1"},
                                                            {"", 0, "1 5 1"},
                                                            {"0_-3_2__4", 0, "2 4 2"},
                                                            {"x_0", 1, "5 1"},
                                                            {"1_2_3", 2, "3 1"},
                                                            {"1_2", 7, "2 1"}};
    for (const auto& [steps, keptIndex, expected] : cases) {
        Sit(Low, steps, keptIndex);
        for (const auto& bet : Split(expected, " ")) {
            EXPECT_EQ(player->Text("Bet"), "BET×" + bet) << steps;
            player->Tap("Bet");
        }
    }
}

TEST_F(Machine, AControlPressedDuringASpinExplainsItselfAndDoesNothing) {
    Sit();
    for (const auto& [control, hint] : {std::pair{"Bet", "BetLocked"}, {"Chips", "Busy"}, {"Back", "Busy"}}) {
        player->Tap("Spin");
        const Vec2 point = ScreenPosition(*player->Find(control));
        // The press falls in the spin and the release after it, when the control would work again.
        // A control that acted on the release would then change the bet or leave, so the bet and
        // the requests are checked at the end.
        player->Send({InputEvent::Kind::PointerDown, point});
        EXPECT_TRUE(player->Sees(hint));
        Settle();
        player->Send({InputEvent::Kind::PointerUp, point});
        player->Wait(0.5f);
        EXPECT_FALSE(player->Sees(hint));
        EXPECT_TRUE(player->CanTap("Spin")) << control;
    }
    EXPECT_EQ(player->Text("Bet"), "BET×1");
    EXPECT_THAT(player->network.RequestsTo("Visit/Result"), IsEmpty());
}

TEST_F(Machine, AVisitThatCannotBePlayedLeadsToTheTitle) {
    const std::pair<std::function<void(VisitSlotMpo&)>, const char*> faults[]{
        {[](auto& record) { record.assets = nullptr; }, "カジノ設定エラー1"},
        {[](auto& record) { record.setting_value = 6; }, "カジノ設定エラー2"},
        {[](auto& record) { record.revenue = 0; }, "カジノ設定エラー4: revenue"},
        {[](auto& record) { record.magnification = NAN; }, "カジノ設定エラー4: magnification"},
        {[](auto& record) { record.magnification = -1; }, "カジノ設定エラー4: magnification"}};
    const VisitSlotMpo sound = *visit;
    for (const auto& [spoil, message] : faults) {
        // The record is restored before each fault, so that one thing is wrong at a time. NAN has
        // a case of its own because ordered comparisons with it are false, and a plain test for
        // values at or below zero lets it through.
        spoil(*visit = sound);
        Sit();
        EXPECT_TRUE(player->Logged(message));
        player->Until([&] { return player->Scene() == "Title"; });
    }
}

TEST_F(Machine, AnOfflineGameShowsItsResultWithoutARequestAndStartsOver) {
    // Sit is not used, so the slot scene starts with no visit record, and Back before a spin has
    // nowhere to lead.
    player.emplace(PlayerOptions{.game = {.scene = "Slot"}, .setUp = [](Application&) { Rig(High); }});
    player->WaitAndTap("Back");
    EXPECT_TRUE(player->Logged("戻るカジノがありません"));
    Spin();
    player->Tap("Back");
    player->Wait(3.5f);
    EXPECT_EQ(player->Text("Won"), "30,000");
    EXPECT_EQ(player->Text("Owner"), "相手 Lv1 58.3m -30,000");
    player->Tap("slot.go_home");
    player->Until("Spin");
    EXPECT_EQ(player->Text("Chips"), "50");
    EXPECT_THAT(player->network.RequestsTo("Visit/Result"), IsEmpty());
}

TEST_F(Machine, OnlyADeveloperGetsThePanelAndItsChangesOutlastTheScene) {
    Sit();
    EXPECT_FALSE(player->CanTap("Panel/Show"));
    EXPECT_FALSE(player->SeesText("FPS"));

    visit->assets->debug = true;
    Sit();
    player->Tap("Panel/Show");
    player->Tap("ForceShow");
    player->Tap("ForceSpecial");
    EXPECT_EQ(player->Text("ForceShow"), "次Show Off");
    player->Tap("GameSpeed");
    EXPECT_GT(Time::timeScale, 2);

    player->Tap("EditRates");
    // Typed at the end of the cell, 0 turns 5 into 50. Then x makes 50x, which is no number: the
    // value stays and one error is logged.
    for (const char* typed : {"0", "x"}) {
        player->Tap("Cell4_0");
        player->Press(InputEvent::Key::End);
        player->Type(typed);
        player->Press(InputEvent::Key::Enter);
        EXPECT_EQ(SymbolOf(Special).divideCoinRate, 50);
    }
    EXPECT_EQ(player->LoggedErrors().size(), 1u);

    player->Tap("PlayEffects");
    player->Tap("Shows/HipHop");
    EXPECT_TRUE(Game().slotWinEffectManager->IsEffectPlaying);
    player->Until([] { return !Game().slotWinEffectManager->IsEffectPlaying; });
    EXPECT_EQ(Game().totalCoin, 0);

    player->Tap("Reset");
    player->Wait(0.5f);
    player->Until("ForceSpecial");
    EXPECT_EQ(player->Text("ForceSpecial"), "次Special On");
    // The first spin is drawn as the scene starts, so a Special here shows that the switch
    // outlived the reset.
    EXPECT_EQ(Game().winLotHistory.back().winner, &SymbolOf(Special));
    player->UntilText("FPS: 6");
}

TEST_F(Machine, ThePanelEditsTheOddsAndFlipsItsOtherSwitches) {
    visit->assets->debug = true;
    Sit();
    for (const char* key : {"Panel/Show", "NoLosses", "NoInsurance", "Blur", "Export"}) player->Tap(key);
    EXPECT_TRUE(SlotGameParameter::IgnoreNoneWinDebug && SlotGameParameter::IgnoreInsuranceWinDebug);
    EXPECT_TRUE(player->Logged("Editor only"));
    // Cells are named by row and column, here the table entry and the field in it. A 1 typed at
    // the end turns 15 into 151 and 40 into 401.
    for (const auto& [editor, cell] : {std::pair{"EditEffects", "Cell1_0"}, {"EditSettings", "Cell2_7"}}) {
        player->Tap(editor);
        player->Tap(cell);
        player->Press(InputEvent::Key::End);
        player->Type("1");
        player->Press(InputEvent::Key::Enter);
    }
    EXPECT_EQ(SlotMasterDataManager::MstWinEffects[1].effectProbability, 151);
    EXPECT_EQ(SlotMasterDataManager::MstCasinoSettings[2].winProbabilities[7], 401);

    player->Tap("Spin");
    EXPECT_FALSE(Game().reelManager->reels[0]->reelItems[0]->graphicMotionVectorsEnabler);
    player->Tap("Reload");
    player->Until([] { return Game().chip == 20; });
}

TEST_F(Machine, AnExportReplacesTheFileOfThatName) {
    Sit();
    SlotGameManager::ExportFile("lots", "1,2,3");
    SlotGameManager::ExportFile("lots", "4");
    EXPECT_EQ(ReadFile(CurrentPlatform().facts.dataFolder + "/_DebugObject/lots.csv"), "4\n");
}

TEST_F(Machine, WhileTheLongPressIsBeingTaughtATapDoesNotSpin) {
    Sit();
    SpinButtonManager& button = *Game().spinButtonManager;
    button.isTutorialAutoSpinWait = true;
    button.tutorialAutoSpinObject = Game().communicationFailureDialog;
    player->Tap("Spin");
    EXPECT_EQ(Game().chip, 20);
    player->Hold("Spin", 1.1f);
    EXPECT_TRUE(Game().isAutoSpin && player->display.neverSleep);
    EXPECT_EQ(Game().chip, 19);
}

TEST_F(Machine, OnlyACellThatIsMarkedSpecialCanBeHiddenAsOne) {
    Sit();
    const auto& reels = Game().reelManager->reels;
    reels[1]->reelItems[2]->ReelData.isSpecial = true;
    Game().reelManager->SpecialSetActive(false);
    for (const auto& reel : reels) {
        for (const auto& cell : reel->reelItems) EXPECT_NE(cell->node->IsActiveSelf(), cell->ReelData.isSpecial);
    }
}

TEST_F(Machine, WithoutThePlayersAssetsTheChipDialogCountsNoDiamonds) {
    // Starting without Sit leaves the user's assets unset, so the dialog has to take the diamonds
    // as 0.
    player.emplace(PlayerOptions{.game = {.scene = "Slot"}});
    player->WaitAndTap("Chips");
    player->Until("slot.trade");
    EXPECT_EQ(player->Text("Held"), "0");
    player->Tap("BuyChips/Close");
    player->Until("Spin");
}

TEST_F(Machine, AResultThatLacksItsPlayersStillOpens) {
    Sit();
    // An empty result makes the setup of the screen fail, which is logged, but the way home must
    // still appear or the player would be stuck.
    Game().Result(Shared<VisitResultMpo>::New());
    player->Until("slot.go_home");
    EXPECT_TRUE(player->Logged("リザルトUIの初期化失敗"));
}

TEST_F(Machine, TheChipCounterReachesTheEndsOfItsRange) {
    // This is the largest int, so one step past it would overflow.
    visit->bring_chips = std::numeric_limits<int>::max();
    Sit();
    player->Frames(3);
    EXPECT_EQ(player->Text("Header/Chips"), "2147483647");
}

TEST_F(Machine, EveryTextFitsInBothLanguages) {
    visit->revenue = BigInt::Parse("987654321098");
    for (const auto each : {SystemLanguage::English, SystemLanguage::Japanese}) {
        language = each;
        Sit(High, "100");
        // The bet is 100 and the record brings 20 chips, so the count is raised to pay for one
        // spin. It takes all of them, which makes the offer to buy more appear for the last check.
        Game().chip = 100;
        for (const char* control : {"Bet", "slot.paytable", "slot.tab_fever", "Close", "Spin", "slot.buy_more"}) {
            player->WaitAndTap(control);
            player->Wait(0.5f);
            EXPECT_THAT(player->OverflowingTexts(), IsEmpty()) << control;
        }
    }
}

}  // namespace
