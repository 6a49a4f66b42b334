/*
 * Keeps the dialog's diamond count in step: the first opening works it out, a purchase lowers it,
 * and a sale in the diamond shop counts afresh.
 */
#include "slot/dialogs/slot_buy_chip_dialog.h"

#include <utility>

#include "core/log.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "services/purchase/purchase_shop_dialog.h"

void SlotBuyChipDialog::Initialize(Action action) {
    // A first count without asset data still stores 0, so later openings skip this block. The
    // price is taken once, as CountDiamonds multiplies it by the number of purchases so far.
    if (!CurrentDiamondNumTemp && CountDiamonds()) {
        const auto& visit = SlotGameManager::VisitSlotMpo;
        if (visit && visit->chips_sale_price >= 0) ChipPrice = visit->chips_sale_price;
    }
    diamondNumText->text = ToText(*CurrentDiamondNumTemp);
    chipPriceText->text = Format("-{0}", ChipPrice);
    chipVolumeText->text = Format("×{0}", ChipVolume);
    endAction = std::move(action);
    purchaseShopDialog->PurchaseEndAction = Bind(this, &SlotBuyChipDialog::PurchaseEnd);
    dialog->Open();
}

void SlotBuyChipDialog::BuyButton() {
    if (*CurrentDiamondNumTemp < ChipPrice) {
        Log::Info("ダイヤが足りない");
        purchaseShopDialog->Open();
        return;
    }
    *CurrentDiamondNumTemp -= ChipPrice;
    AssetText::SetTempDiamondValue(*CurrentDiamondNumTemp);
    AssetText::UpdateText(0);
    ++chipBuyCount;

    slotGameManager->BuyChipConfirm(ChipVolume);
    dialog->Close();
    // Emptied before it runs, so it runs once and may itself open the dialog with a new action.
    if (const Action action = std::exchange(endAction, nullptr)) action();
}

void SlotBuyChipDialog::PurchaseEnd() {
    CountDiamonds();
    diamondNumText->text = ToText(*CurrentDiamondNumTemp);
}

bool SlotBuyChipDialog::CountDiamonds() {
    if (!User::AssetsData()) {
        CurrentDiamondNumTemp = 0;
        Log::Info("!! ユーザーデータ未取得");
        return false;
    }
    // With 100 diamonds received and two purchases at 10, 80 are left.
    CurrentDiamondNumTemp = User::AssetsData()->diamond() - chipBuyCount * ChipPrice;
    AssetText::SetTempDiamondValue(*CurrentDiamondNumTemp);
    return true;
}
