// The draw: it decides a spin before the reels move, and builds the strips that they will run through. It is the half
// of SlotGameManager that needs no scene.
//
// The order of its calls to Random is fixed, so that a scripted source reproduces any draw: whether a late fever goes
// on; the winner; for a win whether it is slow and the mix of a Show and its order, for a loss its pay line; every free
// cell, reel by reel from the bottom; the spreading of the Specials; last, for strips that start afresh, a new draw for
// each cell of the last reel that would close a line in the window at rest that looks like a win.
#pragma once

#include <optional>
#include <span>

#include "core/random.h"
#include "slot/lottery/slot_master_data.h"

class SlotLottery {
public:
    enum class FeverState { None, FeverPredict, FeverStart, FeverEffect, Fever, FeverEnd };

    // The totals of a visit, as they are reported.
    struct History {
        int use_chips = 0;
        int win_chips = 0;
        float play_time = 0;
        int fever_max = 0;
        int add_fever = 0;
        int buy_count = 0;
    };

    struct Lot {
        bool isWin = false;
        const MstSymbol* winner = nullptr;
    };

    // Unless `isFeverSwitch` is true, each strip starts with what `reelDatas` left in the window.
    std::vector<ReelStrip> LotteryReel(bool isDebugLottery, std::optional<bool> isFeverSwitch);
    // An index chosen by the weights, which are percentages; 0 when all of them are 0.
    static int LotteryUtility(std::span<const float> probabilities);
    // Makes the spin being drawn a slow one, half of the time.
    static void JudgeSlowReel();

    int BET() const;

    // The player's last bet step, kept from visit to visit.
    static inline int& betIndex = Static(0);
    std::vector<int> betTable{1, 5};

    const MstCasinoSetting* casinoSetting = nullptr;
    bool isTutorial = false;
    bool isFever = false;
    FeverState CurrentFeverState = FeverState::None;
    // Draws made: in all, and in the running fever.
    int turnCount = 0;
    int feverCount = 0;
    History history;

    std::vector<ReelStrip> reelDatas;
    std::vector<const MstSymbol*> centerLaneList;
    std::vector<Lot> winLotHistory;
    // What the last draw pays; priced when its spin starts.
    BigInt nextGetCoin;
    int nextGetInsurance = 0;

private:
    const MstSymbol* DrawFeverWinner();
    const MstSymbol* DrawNormalWinner();
    void ChooseWinningLine(const MstSymbol& winner);
    void ChooseLosingLine();
    ReelStrip BuildStrip(int reel, bool continuesWindow);
    // A fresh strip's first entries stand in the window until its spin, and must pay nothing on any line.
    void ClearWindowAtRest(std::vector<ReelStrip>& strips) const;
    // For a cell that decides nothing.
    const MstSymbol* DrawFreely(bool isVisible) const;
    std::span<const MstSymbol> Candidates() const;

    // Specials in the visible rows so far. From four on no more are let in, and the ones there are get shuffled.
    int specialCount = 0;
};
