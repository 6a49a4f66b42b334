/*
 * Draws the outcome of a spin and builds strips that show it. LotteryReel draws the winner first,
 * then picks the three symbols of the centre line to match, and only then fills the strips, whose
 * last cells are what the window shows when the reels stop. The steps share specialCount, which
 * limits the Specials in view, and IsNextSlow, which changes the strips' lengths. Both are reset
 * at the start of a draw and must be settled before the strips are built. The strips of the spin
 * before, in reelDatas, supply the first cells of the new ones.
 */
#include "slot/lottery/slot_lottery.h"

#include <algorithm>
#include <numeric>

#include "core/log.h"
#include "slot/lottery/slot_effect_parameter.h"

namespace {

using Tables = SlotMasterDataManager;

// With this many Specials counted, free draws for visible cells give no more. Some draws set the
// count to the limit themselves, just to get that effect.
constexpr int kSpecialLimit = 4;
constexpr int kFallbackStripLength = 45;
// The symbol table lists these first, and then the fever's.
constexpr int kNormalSymbols = 6;

using NormalWeights = std::array<float, 1 + kNormalSymbols>;

// Index 0 means no win and a symbol's id is its index, so this works for the normal symbols only.
NormalWeights CertainWin(SymbolType type) {
    NormalWeights weights{};
    weights[SymbolOf(type).id] = 1;
    return weights;
}

// A list with too few entries makes at() throw, and the reel then gets the fallback length.
int StripLength(int reel) {
    try {
        return SlotEffectParameter::ReelGenerateNums().at(reel);
    } catch (const std::exception& error) {
        Log::Info("LotteryReel error: {0}", error);
        return kFallbackStripLength;
    }
}

// Shuffles each visible row across the reels.
void SpreadSpecials(std::vector<ReelStrip>& strips) {
    const auto cell = [&](int reel, int row) -> auto& { return strips[reel].end()[row - kVisibleRows].mstSymbol; };
    // Symbols change places only within their row, so the centre row keeps the same three and the
    // outcome stands. The cells keep their own row number and centre mark.
    for (int reel = 0; reel < kReelCount; ++reel) {
        for (int row = 0; row < kVisibleRows; ++row)
            std::swap(cell(reel, row), cell(Random::Range(0, kReelCount), row));
    }
}

// Three alike, or Shows with Specials standing in for some of them.
bool LooksLikeAWin(const MstSymbol* a, const MstSymbol* b, const MstSymbol* c) {
    // Three Specials, or a Show with two Specials, count as well.
    const auto isShow = [](const MstSymbol* symbol) {
        return symbol->symbolType == SymbolType::Show || symbol->symbolType == SymbolType::Special;
    };
    return (a == b && b == c) || (isShow(a) && isShow(b) && isShow(c));
}

}  // namespace

int SlotLottery::BET() const {
    // The index may come from a visit with a longer table.
    return betTable[std::clamp(betIndex, 0, static_cast<int>(betTable.size()) - 1)];
}

// The weights need no fixed total, as the draw is scaled to their sum. With {1, 3} it falls
// between 0 and 400: up to 100 gives index 0, above that index 1. When all weights are zero the
// result is 0, which the tutorial uses to force a loss.
int SlotLottery::LotteryUtility(std::span<const float> probabilities) {
    const auto sum = static_cast<float>(std::accumulate(probabilities.begin(), probabilities.end(), 0.0));
    const float drawn = Random::Range(0.f, sum * 100);
    float reached = 0;
    for (size_t i = 0; i < probabilities.size(); ++i) {
        reached += probabilities[i] * 100;
        if (reached >= drawn) return static_cast<int>(i);
    }
    // Reached with an empty list, or when rounding leaves the running sum just short of the draw.
    return 0;
}

// Sets the flag in half of the calls and never clears it; LotteryReel does that. It must run
// before BuildStrip, which takes the strip's length from the list the flag selects.
void SlotLottery::JudgeSlowReel() {
    if (Random::Range(0, 2) != 0) return;
    Log::Info("IsNextSlow true");
    SlotEffectParameter::IsNextSlow = true;
}

std::vector<ReelStrip> SlotLottery::LotteryReel(bool isDebugLottery, std::optional<bool> isFeverSwitch) {
    ++turnCount;
    if (!isDebugLottery) Log::Info("{0}: 抽選", turnCount);
    // The reset comes before the draw, because drawing the winner may already raise specialCount.
    nextGetCoin = 0;
    nextGetInsurance = 0;
    specialCount = 0;
    SlotEffectParameter::IsNextSlow = false;

    const MstSymbol* winner = isFever ? DrawFeverWinner() : DrawNormalWinner();
    if (winner) {
        if (!isDebugLottery) Log::Info("<color=cyan>{0}: Win [{1}]</color>", turnCount, NameOf(winner->symbolType));
        ChooseWinningLine(*winner);
    } else {
        if (!isDebugLottery) Log::Info("{0}: Lose", turnCount);
        ChooseLosingLine();
    }

    std::vector<ReelStrip> strips;
    strips.reserve(kReelCount);
    bool lastIsFresh = false;
    for (int reel = 0; reel < kReelCount; ++reel) {
        // A strip opens with the cells the reel now shows, so the picture does not jump when the
        // spin starts. A fever switch changes the set of symbols, so the strip then starts fresh,
        // as it does when there is no earlier one. An empty isFeverSwitch counts as no switch.
        const bool continuesWindow = isFeverSwitch != true && !reelDatas.empty() && !reelDatas.at(reel).empty();
        lastIsFresh = !continuesWindow;
        strips.push_back(BuildStrip(reel, continuesWindow));
    }
    if (specialCount >= kSpecialLimit) SpreadSpecials(strips);
    // Holds the last reel's value after the loop. Fresh opening cells are drawn at random and
    // could show a win before the reels have moved.
    if (lastIsFresh) ClearWindowAtRest(strips);

    Log::Info("specialCount: {0}", specialCount);
    winLotHistory.push_back({winner != nullptr, winner});
    return strips;
}

const MstSymbol* SlotLottery::DrawFeverWinner() {
    ++feverCount;
    history.fever_max = std::max(history.fever_max, feverCount);
    Log::Info("FeverCount: {0}", feverCount);

    // Up to the lower limit the fever goes on without a draw; after that it takes one each time.
    // The tutorial ends it at a set count whatever the draw says.
    const bool goesOn = static_cast<float>(feverCount) <= Tables::FeverSuccessLowerLimit ||
                        Random::Range(0.f, 100.f) <= Tables::FeverSuccessProbability;
    if (!goesOn || (isTutorial && feverCount >= Tables::TutorialFeverEndCount)) {
        CurrentFeverState = FeverState::FeverEnd;
        return nullptr;
    }
    // Skips the entry for no win and the six normal symbols, so the index fits the fever's part of
    // the table that Candidates returns.
    return &Candidates()[LotteryUtility(std::span(casinoSetting->winProbabilities).subspan(1 + kNormalSymbols))];
}

const MstSymbol* SlotLottery::DrawNormalWinner() {
    NormalWeights weights;
    std::copy_n(casinoSetting->winProbabilities.begin(), weights.size(), weights.begin());
    if (!isTutorial) {
        // The later switches override the earlier ones: with both forced wins on, the Special is
        // drawn. The tutorial ignores all four.
        if (SlotGameParameter::IgnoreNoneWinDebug) weights[0] = 0;
        if (SlotGameParameter::IgnoreInsuranceWinDebug) weights[SymbolOf(SymbolType::Insurance).id] = 0;
        if (SlotGameParameter::ForceShowWinDebug) weights = CertainWin(SymbolType::Show);
        if (SlotGameParameter::ForceSpeialWinDebug) weights = CertainWin(SymbolType::Special);
    } else if (turnCount < Tables::TutorialSpecialWinCount) {
        // The first spins lose, and keep the Special out of sight until it wins.
        weights = {};
        specialCount = kSpecialLimit;
    } else if (turnCount == Tables::TutorialSpecialWinCount) {
        weights = CertainWin(SymbolType::Special);
    }
    const int id = LotteryUtility(weights);
    // Ids start at 1 and the table at 0.
    return id > 0 ? &Tables::MstSymbols[id - 1] : nullptr;
}

void SlotLottery::ChooseWinningLine(const MstSymbol& winner) {
    // Keeps further Specials out of the visible cells drawn freely, and makes LotteryReel spread
    // the rows over the reels.
    if (winner.symbolType == SymbolType::Special) specialCount = kSpecialLimit;
    history.win_chips += BET();
    JudgeSlowReel();

    centerLaneList.assign(kReelCount, &winner);
    if (winner.symbolType != SymbolType::Show) return;
    // Up to two Specials stand in for Shows.
    const int specials = Random::Range(0, kReelCount);
    if (specials == 0) return;
    // The Specials go to the front and are then shuffled into place. At least one Show always
    // stays, which tells this line from a win of the Special.
    std::fill_n(centerLaneList.begin(), specials, &SymbolOf(SymbolType::Special));
    for (int i = kReelCount - 1; i > 0; --i) std::swap(centerLaneList[i], centerLaneList[Random::Range(0, i + 1)]);
}

void SlotLottery::ChooseLosingLine() {
    centerLaneList = {DrawFreely(true), DrawFreely(true)};
    // Two different symbols can no longer become three alike, so the third is drawn freely.
    if (centerLaneList[0] != centerLaneList[1]) {
        centerLaneList.push_back(DrawFreely(true));
        return;
    }

    // A near miss.
    std::vector<const MstSymbol*> others;
    // With the first two alike, the third comes from the other symbols, each with the same chance
    // whatever its weight.
    for (const MstSymbol& symbol : Candidates()) {
        const bool isBarred = symbol.symbolType == SymbolType::Special && specialCount >= kSpecialLimit;
        if (&symbol != centerLaneList[0] && !isBarred) others.push_back(&symbol);
    }
    centerLaneList.push_back(others.at(Random::Range(0, static_cast<int>(others.size()))));
    // A near miss can slow the reels just as a win can, so a slow reel does not give the result
    // away.
    JudgeSlowReel();
    Log::Info("DifferentMstSymbol");
}

ReelStrip SlotLottery::BuildStrip(int reel, bool continuesWindow) {
    const int length = StripLength(reel);
    ReelStrip strip(length);
    for (int row = 0; row < length; ++row) {
        // The centre is the last row but one: in a strip of 45 that is row 43.
        const bool isVisible = row >= length - kVisibleRows, isCenter = row == length - 2;
        const MstSymbol* symbol = nullptr;
        if (continuesWindow && row < kVisibleRows) {
            symbol = reelDatas[reel].end()[row - kVisibleRows].mstSymbol;
        } else {
            // Only visible cells are held to the limit. Specials may still pass by on the way.
            symbol = isCenter ? centerLaneList[reel] : DrawFreely(isVisible);
        }
        // Counted while building, so the cells and reels that follow already see the new number.
        if (isVisible && symbol->symbolType == SymbolType::Special) ++specialCount;
        strip[row] = {row, symbol, isCenter};
    }
    return strip;
}

// The last reel's cells close every line of the window, the diagonals included, so each of those that would close
// one that looks like a win is drawn again among the symbols that close none.
void SlotLottery::ClearWindowAtRest(std::vector<ReelStrip>& strips) const {
    if (std::ranges::any_of(strips, [](const ReelStrip& strip) { return strip.size() < kVisibleRows; })) return;
    // Rows count from the start of the strip here, where the window at rest is, and not from its
    // end as in SpreadSpecials.
    const auto cell = [&](int reel, int row) { return strips[reel][row].mstSymbol; };
    // The centre row closes only its own line. The top and bottom cells also close the diagonal
    // that comes from the opposite corner of the first reel through the middle.
    const auto closesAWin = [&](int row, const MstSymbol* last) {
        return LooksLikeAWin(cell(0, row), cell(1, row), last) ||
               (row != 1 && LooksLikeAWin(cell(0, kVisibleRows - 1 - row), cell(1, 1), last));
    };
    const auto candidates = Candidates();
    for (int row = 0; row < kVisibleRows; ++row) {
        if (!closesAWin(row, cell(kReelCount - 1, row))) continue;
        std::array<float, kNormalSymbols> weights{};
        for (size_t i = 0; i < candidates.size(); ++i) {
            // Symbols that would close a win get no weight, and the others keep their usual
            // chances among themselves.
            weights[i] = closesAWin(row, &candidates[i]) ? 0 : candidates[i].singleProbability;
        }
        int picked = LotteryUtility(std::span(weights).first(candidates.size()));
        // A draw at the very bottom of the range lands on the first symbol, whatever its weight.
        if (weights[picked] == 0)
            picked = static_cast<int>(std::ranges::find_if(weights, [](float w) { return w > 0; }) - weights.begin());
        strips[kReelCount - 1][row].mstSymbol = &candidates[picked];
    }
}

// Uses each symbol's singleProbability, not the chances of winning, since these cells only fill
// the strip.
const MstSymbol* SlotLottery::DrawFreely(bool isVisible) const {
    const bool barsSpecial = isVisible && specialCount >= kSpecialLimit;
    const auto candidates = Candidates();
    std::array<float, kNormalSymbols> weights;
    std::ranges::transform(candidates, weights.begin(), [&](const MstSymbol& symbol) {
        return barsSpecial && symbol.symbolType == SymbolType::Special ? 0 : symbol.singleProbability;
    });
    return &candidates[LotteryUtility(std::span(weights).first(candidates.size()))];
}

// Callers copy the weights into arrays of kNormalSymbols entries, so the fever's part of the table
// must not be longer than the normal one.
std::span<const MstSymbol> SlotLottery::Candidates() const {
    const std::span<const MstSymbol> symbols = Tables::MstSymbols;
    return isFever ? symbols.subspan(kNormalSymbols) : symbols.first(kNormalSymbols);
}
