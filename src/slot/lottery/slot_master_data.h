// The slot machine's tables and tuning values. They are compiled in; only the developer panel changes them, in
// memory and in place, so a pointer to a row stays good while the application runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/big_int.h"
#include "core/statics.h"

namespace SlotGame {

struct SlotMasterData {
    struct MstSymbol {
        enum class SymbolType { Low, Middle, High, Show, Special, Insurance, FeverLow, FeverMiddle, FeverHigh };

        // One more than the row's place in its table.
        int id;
        SymbolType symbolType;
        std::string spriteName;
        // The weight, in percent, with which the symbol fills a cell that decides nothing.
        float singleProbability;
        // What three of a kind pay, in minutes of the casino's revenue.
        float divideCoinRate;
    };

    struct MstCasinoSetting {
        int id;
        // Percentages: of a loss, and then of a win of each symbol by its id.
        std::array<float, 10> winProbabilities;
    };

    struct MstWinEffect {
        enum class EffectType {
            LineDance,
            MusicalInstrument,
            Balloon,
            PerformanceSuccess,
            PerformanceFailure,
            HipHop,
            BankSuccess,
            BankFailure,
            SprinkleMoney
        };

        int id;
        EffectType effectType;
        // How the story ends; a failure pays like any other.
        bool isSuccess;
        float divideCoinRate;
        float effectProbability;
    };
};

struct SlotMasterDataManager {
    static std::vector<SlotMasterData::MstSymbol>& MstSymbols;
    static std::vector<SlotMasterData::MstCasinoSetting>& MstCasinoSettings;
    static std::vector<SlotMasterData::MstWinEffect>& MstWinEffects;

    // Minutes of insurance for a line of shields.
    static constexpr int DivideLaneInsuranceRate = 5;
    // A fever goes on for certain up to the lower limit of spins, and after that with this chance in percent.
    static constexpr float FeverSuccessProbability = 80;
    static constexpr float FeverSuccessLowerLimit = 5;
    static constexpr int TutorialSpecialWinCount = 3;
    static constexpr int TutorialFeverEndCount = 5;

    static std::vector<float> GetWinEffectProbabilities();
};

}  // namespace SlotGame

using SlotGame::SlotMasterDataManager;
using MstSymbol = SlotGame::SlotMasterData::MstSymbol;
using MstCasinoSetting = SlotGame::SlotMasterData::MstCasinoSetting;
using MstWinEffect = SlotGame::SlotMasterData::MstWinEffect;
using SymbolType = MstSymbol::SymbolType;
using EffectType = MstWinEffect::EffectType;

const MstSymbol& SymbolOf(SymbolType type);
const char* NameOf(SymbolType type);
const char* NameOf(EffectType type);

// Coins for a win. The rate is cut to whole percent in single precision, as players know it from the paytable: 1.5 at
// a magnification of 1.4 pays 209 percent.
BigInt SlotPayout(float divideCoinRate, float magnification, int bet, const BigInt& revenue);

struct SlotGameParameter {
    // For a game without a visit.
    static inline int& InitialChip = Static(50);
    static inline float& GameSpeedRate = Static(1.f);
    static inline float& ReelSpeedRate = Static(1.f);
    static inline float& WinEffectPlayTime = Static(10.f);
    // The pause after every spin.
    static inline float& ReelMinWaitTime = Static(0.3f);
    static inline bool& EnableMotionBlur = Static(true);

    // Developer switches that bend the draw outside fever and the tutorial.
    static inline bool& IgnoreNoneWinDebug = Static(false);
    static inline bool& IgnoreInsuranceWinDebug = Static(false);
    static inline bool& ForceSpeialWinDebug = Static(false);
    static inline bool& ForceShowWinDebug = Static(false);
};

struct ReelData {
    int index = 0;
    const MstSymbol* mstSymbol = nullptr;
    // This entry stops on the pay line.
    bool isCenter = false;
    bool isSpecial = false;
};

// Bottom first. A spin starts with the first three entries in the window and ends with the last three.
using ReelStrip = std::vector<ReelData>;
inline constexpr int kReelCount = 3;
inline constexpr int kVisibleRows = 3;
