/*
 * Fills the paytable for one casino and switches its pages. Initialize stores the casino's numbers
 * before SetRoleUI turns them into texts, and starts on the first tab.
 */
#include "slot/dialogs/slot_role_help_manager.h"

#include <utility>

#include "core/log.h"
#include "foundation/localization.h"
#include "foundation/slots_basic_tool.h"
#include "slot/lottery/slot_master_data.h"
#include "slot/slot_media.h"

void SlotRoleHelpManager::Initialize(const BigInt& casinoRevenue, float casinoMagnification) {
    revenue = casinoRevenue;
    magnification = casinoMagnification;
    SetRoleUI();
    ChangeTab(0);
}

void SlotRoleHelpManager::Open() {
    isOpen = true;
    dialog->Open();
}

void SlotRoleHelpManager::Close() {
    // A second close does nothing, as the flag is cleared in the same step that reads it.
    if (!std::exchange(isOpen, false)) return;
    dialog->Close();
}

void SlotRoleHelpManager::ChangeTab(int id) {
    if (id < 0 || id >= std::ssize(tabImages)) return Log::Error("ChangeTab error");
    for (int tab = 0; tab < std::ssize(tabImages); ++tab) {
        tabImages[tab]->sprite = SlotMedia::GetSprite(tab == id ? "bt_7_on" : "bt_7_off");
        helpObjects[tab]->SetActive(tab == id);
    }
}

void SlotRoleHelpManager::SetRoleUI() {
    for (size_t i = 0; i < winCoinTexts.size(); ++i) {
        // Position links a row to its symbol, and the lookup throws if there are more rows than
        // symbols. Insurance shows a rate, not an amount of coins.
        const MstSymbol& symbol = SlotMasterDataManager::MstSymbols.at(i);
        winCoinTexts[i]->text =
            symbol.symbolType == SymbolType::Insurance
                ? Localization::GetText("203", SlotMasterDataManager::DivideLaneInsuranceRate)
                : SlotsBasicTool::CoinAbbreviatedNotation(SlotPayout(symbol.divideCoinRate, magnification, 1, revenue));
    }
}
