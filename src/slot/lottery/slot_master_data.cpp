/*
 * Holds the slot machine's tables and turns enum values into rows and names, and wins into coins.
 * Lookups go by position: the enum value is the index, so the symbol rows and both name lists must
 * keep the order of their enums.
 */
#include "slot/lottery/slot_master_data.h"

// The weights of the first six symbols add up to 100, and those of the three fever symbols make a
// separate 100.
std::vector<MstSymbol>& SlotMasterDataManager::MstSymbols = Static(std::vector<MstSymbol>{
    {1, SymbolType::Low, "image_symbol_1", 45, 0.5f},
    {2, SymbolType::Middle, "image_symbol_2", 30, 1.5f},
    {3, SymbolType::High, "image_symbol_3", 15, 3},
    {4, SymbolType::Show, "image_symbol_9", 3, 4},
    {5, SymbolType::Special, "image_symbol_4", 2, 5},
    {6, SymbolType::Insurance, "image_symbol_5", 5, 0},
    {7, SymbolType::FeverLow, "image_symbol_6", 60, 10},
    {8, SymbolType::FeverMiddle, "image_symbol_7", 25, 15},
    {9, SymbolType::FeverHigh, "image_symbol_8", 15, 20},
});

// In each row the loss and symbols 1 to 6 share 100 percent, as 79.9 + 8 + 5 + 3 + 1 + 0.1 + 3 in
// the first; the last three values, for the fever symbols, make another 100. A change to one value
// has to be balanced within its group.
std::vector<MstCasinoSetting>& SlotMasterDataManager::MstCasinoSettings = Static(std::vector<MstCasinoSetting>{
    {1, {79.9f, 8, 5, 3, 1, 0.1f, 3, 40, 35, 25}},
    {2, {75.2f, 10, 7, 3, 1.5f, 0.3f, 3, 40, 35, 25}},
    {3, {71.4f, 10, 8, 5, 2, 0.6f, 3, 40, 35, 25}},
    {4, {66.2f, 9, 12, 6, 3, 0.8f, 3, 40, 35, 25}},
    {5, {60, 10, 12, 9, 5, 1, 3, 40, 35, 25}},
});

std::vector<MstWinEffect>& SlotMasterDataManager::MstWinEffects = Static(std::vector<MstWinEffect>{
    {1, EffectType::LineDance, true, 15, 17.5f},
    {2, EffectType::MusicalInstrument, true, 20, 15},
    {3, EffectType::Balloon, true, 20, 12.5f},
    {4, EffectType::PerformanceSuccess, true, 30, 10},
    {5, EffectType::PerformanceFailure, false, 15, 12.5f},
    {6, EffectType::HipHop, true, 25, 10},
    {7, EffectType::BankSuccess, true, 50, 7.5f},
    {8, EffectType::BankFailure, false, 20, 10},
    {9, EffectType::SprinkleMoney, true, 40, 5},
});

// Keeps the table's order, so an index drawn from these weights is also the row's index in
// MstWinEffects.
std::vector<float> SlotMasterDataManager::GetWinEffectProbabilities() {
    std::vector<float> probabilities;
    for (const MstWinEffect& effect : MstWinEffects) probabilities.push_back(effect.effectProbability);
    return probabilities;
}

// Takes the row by position without checking its symbolType: Special is 4 and gets the fifth row,
// id 5. A value past the table throws.
const MstSymbol& SymbolOf(SymbolType type) {
    return SlotMasterDataManager::MstSymbols.at(static_cast<size_t>(type));
}

const char* NameOf(SymbolType type) {
    constexpr std::array kNames{"Low",       "Middle",   "High",        "Show",     "Special",
                                "Insurance", "FeverLow", "FeverMiddle", "FeverHigh"};
    return kNames.at(static_cast<size_t>(type));
}

const char* NameOf(EffectType type) {
    constexpr std::array kNames{"LineDance",          "MusicalInstrument",  "Balloon",
                                "PerformanceSuccess", "PerformanceFailure", "HipHop",
                                "BankSuccess",        "BankFailure",        "SprinkleMoney"};
    return kNames.at(static_cast<size_t>(type));
}

BigInt SlotPayout(float divideCoinRate, float magnification, int bet, const BigInt& revenue) {
    const float percent = divideCoinRate * magnification * 100;
    // The division comes last so that small revenues are not lost: 150 percent at bet 5 and
    // revenue 33 gives 24750 / 100 = 247, whereas 33 / 100 first would give 0.
    return BigInt::FromDouble(percent) * bet * revenue / 100;
}
