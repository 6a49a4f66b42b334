/*
 * Checks how the lottery turns random numbers into reel strips, winners and payouts. The fixture
 * is itself a SlotLottery, so a test sets its state directly, feeds a script of numbers to Draw
 * and compares the recorded ranges, the pay line and the history with what those numbers must
 * give. Draw keeps the strips for the next draw, which begins with the window they left unless a
 * fever asks for fresh ones. The odds are tested with seeded random numbers instead, by comparing
 * large counts with the probability tables.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <set>

#include "core/log.h"
#include "slot/lottery/slot_effect_parameter.h"
#include "slot/lottery/slot_lottery.h"

namespace {

using enum SymbolType;
using Call = ScriptedRandom::Call;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The ranges of a draw over a whole table row, over one of two, and over the three reels.
constexpr Call kPercent{0, 10'000}, kCoin{0, 2}, kReel{0, 3};

class Lottery : public testing::Test, public SlotLottery {
protected:
    Lottery() {
        Log::SetPrintLevel(Log::Level::Warning);
        SlotEffectParameter::Install({});
        casinoSetting = &SlotMasterDataManager::MstCasinoSettings[2];
    }
    ~Lottery() override { ResetStatics(); }

    // The calls that the draw made.
    std::vector<Call> Draw(std::deque<double> script = {}, std::optional<bool> isFeverSwitch = {}) {
        random->script = std::move(script);
        random->calls.clear();
        Random::SetSource(random);
        reelDatas = LotteryReel(false, isFeverSwitch);
        return random->calls;
    }

    // Counts from the end of each strip, because the reels come to rest on the last three cells: 3
    // is the bottom row, 2 the pay line and 1 the top. Strips need at least three cells.
    std::vector<SymbolType> Row(int fromEnd) const {
        std::vector<SymbolType> row;
        for (const ReelStrip& strip : reelDatas) row.push_back(strip.end()[-fromEnd].mstSymbol->symbolType);
        return row;
    }
    std::vector<SymbolType> PayLine() const { return Row(2); }

    int VisibleSpecials() const {
        int count = 0;
        for (int row = 1; row <= 3; ++row) count += std::ranges::count(Row(row), Special);
        return count;
    }

    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
};

std::vector<Call> Calls(std::initializer_list<std::pair<int, Call>> runs) {
    std::vector<Call> calls;
    for (const auto& [count, call] : runs) calls.insert(calls.end(), count, call);
    return calls;
}

TEST_F(Lottery, AWeightedChoiceIncludesItsUpperBound) {
    // Weights are scaled by 100: 10, 20 and 70 end at 1000, 3000 and 10,000, so 3000 still picks
    // index 1 and 3000.1 picks index 2. A drawn 0 lands on the first entry even at weight 0, and a
    // number beyond the total, 201 of 200, falls back to index 0.
    const std::tuple<std::vector<float>, double, int> cases[]{
        {{0, 1}, 0, 0}, {{0, 0, 0}, 0, 0}, {{10, 20, 70}, 3000, 1}, {{10, 20, 70}, 3000.1, 2}, {{1, 1}, 201, 0}};
    for (const auto& [weights, drawn, expected] : cases) {
        Random::SetSource(std::make_shared<ScriptedRandom>(std::deque{drawn}));
        EXPECT_EQ(LotteryUtility(weights), expected) << drawn;
    }
}

TEST_F(Lottery, AWinAsksForTheWinnerThenSlownessThenEveryFreeCell) {
    betIndex = 1;
    // The strips are 45, 55 and 65 cells long, and the win fixes one cell in each, which leaves
    // 44, 54 and 64 to draw. A 1 from the coin means that the third reel is not slow.
    EXPECT_EQ(Draw({8500, 1}), Calls({{1, kPercent}, {1, kCoin}, {44 + 54 + 64, kPercent}}));
    EXPECT_THAT(PayLine(), ElementsAre(Middle, Middle, Middle));
    EXPECT_EQ(winLotHistory.back().winner, &SymbolOf(Middle));
    EXPECT_EQ(history.win_chips, 5);

    // The next strips start with the window, so they have three free cells fewer; a slow third one is longer.
    const auto window = std::vector{Row(3), Row(2), Row(1)};
    // Three cells more are taken in each strip, so 41 and 51 remain; the coin's 0 makes the third
    // strip 80 long and leaves 76.
    EXPECT_EQ(Draw({7500, 0}), Calls({{1, kPercent}, {1, kCoin}, {41 + 51 + 76, kPercent}}));
    for (int reel = 0; reel < 3; ++reel) {
        for (int row = 0; row < 3; ++row) EXPECT_EQ(reelDatas[reel][row].mstSymbol->symbolType, window[row][reel]);
        EXPECT_TRUE(reelDatas[reel].end()[-2].isCenter);
    }
}

TEST_F(Lottery, OnlyANearMissAmongLossesCanBeSlow) {
    EXPECT_EQ(Draw({0, 100, 5000, 100}), Calls({{4 + 162, kPercent}}));
    EXPECT_THAT(PayLine(), ElementsAre(Low, Middle, Low));

    // After two alike on the pay line, the third is picked among the five other symbols, so a loss
    // cannot complete the line. Then the coin decides on slowness; above, the first two differed
    // and no coin was tossed.
    EXPECT_EQ(Draw({0, 100, 100, 0, 0}), Calls({{3, kPercent}, {1, {0, 5}}, {1, kCoin}, {168, kPercent}}));
    EXPECT_THAT(PayLine(), ElementsAre(Low, Low, Middle));
    EXPECT_TRUE(SlotEffectParameter::IsNextSlow);
    EXPECT_FALSE(winLotHistory.back().isWin);
    EXPECT_EQ(history.win_chips, 0);
}

TEST_F(Lottery, SpecialsStandInForShowsAndShowNowhereElseWhenTheyWin) {
    // The third number is how many Specials stand in for Shows, here 2; their places are not
    // scripted, hence the unordered check.
    EXPECT_EQ(Draw({9500, 1, 2})[2], kReel);
    EXPECT_THAT(PayLine(), UnorderedElementsAre(Show, Special, Special));
    EXPECT_EQ(winLotHistory.back().winner, &SymbolOf(Show));

    for (int i = 0; i < 200; ++i) {
        const auto calls = Draw({9680, 1});
        ASSERT_EQ(std::vector(calls.end() - 10, calls.end()), Calls({{1, {0, 9800}}, {9, kReel}}));
        ASSERT_THAT(PayLine(), ElementsAre(Special, Special, Special));
        ASSERT_EQ(VisibleSpecials(), 3);
    }
}

TEST_F(Lottery, EachNewVisitPlacesTheSpecialsOfAShowLineAnywhere) {
    Random::SetSource(random);
    std::set<std::vector<SymbolType>> lines;
    for (int visit = 0; visit < 60; ++visit) {
        SlotLottery fresh;
        fresh.casinoSetting = casinoSetting;
        random->script = {9500, 1, 1};
        fresh.reelDatas = fresh.LotteryReel(false, {});
        std::vector<SymbolType> line;
        for (const MstSymbol* symbol : fresh.centerLaneList) line.push_back(symbol->symbolType);
        lines.insert(line);
    }
    EXPECT_THAT(lines, UnorderedElementsAre(ElementsAre(Special, Show, Show), ElementsAre(Show, Special, Show),
                                            ElementsAre(Show, Show, Special)));
}

TEST_F(Lottery, AFeverWinsFiveTimesAndThenGoesOnByChance) {
    Draw();
    isFever = true;
    EXPECT_EQ(Draw({9000, 1}, true), Calls({{1, kPercent}, {1, kCoin}, {162, kPercent}})) << "fresh strips";
    EXPECT_THAT(PayLine(), ElementsAre(FeverHigh, FeverHigh, FeverHigh));
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(Draw()[0], kPercent);

    // From the sixth spin a number up to 100 decides first: 80 still goes on, 80.1 ends the fever.
    // The spin that ends it is counted as well, which makes 7.
    EXPECT_EQ(Draw({80})[0], (Call{0, 100}));
    EXPECT_TRUE(winLotHistory.back().isWin);
    Draw({80.1, 100, 100, 1});
    EXPECT_THAT(PayLine(), ElementsAre(FeverLow, FeverLow, FeverHigh));
    EXPECT_EQ(CurrentFeverState, FeverState::FeverEnd);
    EXPECT_EQ(history.fever_max, 7);
}

TEST_F(Lottery, TheTutorialLosesTwiceThenHasAShortFeverWhateverTheSwitches) {
    isTutorial = SlotGameParameter::ForceShowWinDebug = true;
    for (int i = 0; i < 200; ++i) {
        // Setting the count back before each draw holds the lottery in its first two turns. The
        // draw after the loop is thus the third turn, which wins, and the one after that loses.
        turnCount = i % 2;
        Draw();
        ASSERT_FALSE(winLotHistory.back().isWin);
        ASSERT_EQ(VisibleSpecials(), 0);
    }
    Draw();
    EXPECT_EQ(winLotHistory.back().winner, &SymbolOf(Special));
    Draw({100});
    EXPECT_FALSE(winLotHistory.back().isWin);

    isFever = true;
    for (int spin = 1; spin <= 5; ++spin) {
        Draw();
        EXPECT_EQ(winLotHistory.back().isWin, spin < 5);
    }
}

TEST_F(Lottery, DeveloperSwitchesBendTheDraw) {
    SlotGameParameter::IgnoreNoneWinDebug = SlotGameParameter::IgnoreInsuranceWinDebug = true;
    // Without the two ignored outcomes the weights add up to 25.6, scaled to 2560. The later
    // switches are added to the earlier ones, so Show must outrank these and Special must outrank
    // Show.
    EXPECT_NEAR(Draw({1})[0].max, 2560, 0.01);
    EXPECT_EQ(winLotHistory.back().winner, &SymbolOf(Low));
    SlotGameParameter::ForceShowWinDebug = true;
    Draw();
    EXPECT_EQ(winLotHistory.back().winner, &SymbolOf(Show));
    SlotGameParameter::ForceSpeialWinDebug = true;
    Draw();
    EXPECT_EQ(winLotHistory.back().winner, &SymbolOf(Special));
}

TEST_F(Lottery, SurvivesMissingStripLengthsAndABetIndexFromALongerTable) {
    SlotEffectParameter::Install({.reelGenerateNums = {50}});
    betIndex = 3;
    Draw({7500, 1});
    EXPECT_THAT(reelDatas, ElementsAre(testing::SizeIs(50), testing::SizeIs(45), testing::SizeIs(45)));
    EXPECT_EQ(history.win_chips, 5);
}

class LotteryOdds : public Lottery, public testing::WithParamInterface<int> {};

TEST_P(LotteryOdds, MatchTheTable) {
    // A sanitized build is here for memory errors, which show just as well in fewer draws.
    constexpr int kDraws = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ? 20'000 : 1'000'000;
    // With six cells, three lie below the window and index 4 is the pay line, also when a reel is
    // slow.
    SlotEffectParameter::Install({.reelGenerateNums = {6, 6, 6}, .reelGenerateSlowNums = {6, 6, 6}});
    Random::SetSource(std::make_shared<SeededRandom>(GetParam()));
    casinoSetting = &SlotMasterDataManager::MstCasinoSettings[GetParam()];
    const auto& symbols = SlotMasterDataManager::MstSymbols;
    const auto expectShares = [](std::span<const int> counts, std::span<const float> weights, const char* what) {
        const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
        const double weight = std::accumulate(weights.begin(), weights.end(), 0.0);
        for (size_t i = 0; i < counts.size(); ++i) {
            const double chance = weights[i] / weight;
            // The tolerance is four standard deviations of a binomial count: a chance of one half
            // in 1,000,000 draws allows 2000 either way. At weight 0 it is 0, so that outcome must
            // not occur at all.
            EXPECT_NEAR(counts[i], total * chance, 4 * std::sqrt(total * chance * (1 - chance))) << what << " " << i;
        }
    };

    // Outcomes by the winner's id, 0 for a loss; and the cells below the window of the first two reels, which are
    // always drawn freely (the last reel's are drawn again where they would close a line that looks like a win).
    int outcomes[7]{}, cells[6]{}, falseLines = 0;
    for (int i = 0; i < kDraws; ++i) {
        reelDatas = LotteryReel(true, true);
        const MstSymbol* winner = winLotHistory.back().winner;
        ++outcomes[winner ? winner->id : 0];
        const auto shown = [&](int reel) { return reelDatas[reel][4].mstSymbol; };
        falseLines += !winner && shown(0) == shown(1) && shown(1) == shown(2);
        for (int reel = 0; reel < 2; ++reel) {
            for (int row = 0; row < 3; ++row) ++cells[reelDatas[reel][row].mstSymbol->id - 1];
        }
    }
    EXPECT_EQ(falseLines, 0);
    expectShares(outcomes, std::span(casinoSetting->winProbabilities).first(7), "outcome");
    std::vector<float> freeWeights;
    for (int id = 1; id <= 6; ++id) freeWeights.push_back(symbols[id - 1].singleProbability);
    expectShares(cells, freeWeights, "cell");

    // A fever that is always young always goes on.
    isFever = true;
    int feverWins[3]{};
    for (int i = 0; i < kDraws; ++i) {
        feverCount = 0;
        reelDatas = LotteryReel(true, true);
        ++feverWins[winLotHistory.back().winner->id - 7];
    }
    expectShares(feverWins, std::span(casinoSetting->winProbabilities).last(3), "fever");
}

INSTANTIATE_TEST_SUITE_P(Settings, LotteryOdds, testing::Range(0, 5));

TEST(SlotPayout, CutsTheRateInSinglePrecisionAndNeverOverflows) {
    EXPECT_EQ(SlotPayout(0.5f, 1.2f, 5, 12345), 37035);
    // In single precision 1.5 × 1.4 falls just below 2.1, so the rate is cut to 2.09 before the
    // bet and the revenue of 1000 multiply it.
    EXPECT_EQ(SlotPayout(1.5f, 1.4f, 1, 1000), 2090);
    EXPECT_EQ(SlotPayout(50, 65536, 100, 1000), BigInt::Parse("327680000000"));
}

}  // namespace
