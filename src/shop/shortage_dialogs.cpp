/*
 * Runs the two windows for a player who is short of coins, one inside the shop and one outside it.
 * Both offer slots through the same check, which greys the button out when the player has too few
 * tickets. Leaving for another scene goes through SceneTransition, and the handoff fields tell
 * that scene where the player came from or which tab to show.
 */
#include "shop/shortage_dialogs.h"

#include "foundation/data.h"
#include "foundation/handoff/casino_select_handoff.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/localization.h"
#include "foundation/scene_transition.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "shop/shop_button.h"

namespace {

void OfferSlots(Button& button, int ticketsNeeded) {
    // Having exactly the needed number is enough: 5 tickets for a need of 5 keep the button on.
    button.interactable = User::AssetsData()->chips >= ticketsNeeded;
    button.image->SetSprite(button.interactable ? "bt_13_on" : "bt_13_off");
}

void GoVisiting() {
    SceneTransition::Change("CasinoSelect", SceneTransition::TransitionType::Taxi);
}

}  // namespace

namespace Brightmoor::Shop {

void ShopNotEnoughDialog::InitializeDialog(ItemCategory itemCategory) {
    OfferSlots(*_toSlotButton, NeedChipSwapSlotScene);
    // For any other category the text stays as it was.
    if (Item{itemCategory}.IsCoins()) _notenoughItemText->text = Localization::GetText("74");
    if (itemCategory == ItemCategory::Chips) _notenoughItemText->text = Localization::GetText("145");
    _dialog->Open();
}

void ShopNotEnoughDialog::SwitchShopNotEnoughtItemTab() {
    _shopButton->TypeChangeCheck(ShopHandoff::kPackTab);
    _dialog->Close();
}

void ShopNotEnoughDialog::MoveToSlot() {
    GoVisiting();
    CasinoSelectHandoff::ToShop = true;
}

}  // namespace Brightmoor::Shop

void CoinNotEnoughDialog::Initialize() {
    _dialog->Open();
    SwicthToSlotButton();
}

void CoinNotEnoughDialog::SwicthToSlotButton() {
    OfferSlots(*_toSlotButton, HomeHandoff::HomeData->need_chips);
}
void CoinNotEnoughDialog::ToSlot() {
    GoVisiting();
}

void CoinNotEnoughDialog::ToShop() {
    // The shop's tutorial starts with a guest, so during it the shop opens on that tab instead of
    // on the packs.
    const bool isInTutorial = TutorialStatusManager::IsInTutorial(TutorialType::Shop);
    ShopHandoff::_displaytab = isInTutorial ? ShopHandoff::kGuestTab : ShopHandoff::kPackTab;
    SceneTransition::Change("Shop");
    CasinoSelectHandoff::FromCasinoSelect = IsFromCasino;
}
