#pragma once

#include "engine/scene/scenes.h"
#include "slot/game/slot_game_manager.h"

inline SlotGameManager& Game() {
    return *Scenes::Find<SlotGameManager>();
}

// From the next draw on, every spin outside fever wins with that symbol, or loses.
inline void Rig(std::optional<SymbolType> winner) {
    for (MstCasinoSetting& setting : SlotMasterDataManager::MstCasinoSettings) {
        std::fill_n(setting.winProbabilities.begin(), SymbolOf(SymbolType::FeverLow).id, 0.f);
        setting.winProbabilities[winner ? SymbolOf(*winner).id : 0] = 100;
    }
}
