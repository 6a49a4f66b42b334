/*
 * Drives the shop scene from loading to leaving. Enter loads the products, fills the cards, ends
 * the scene transition and then starts the tutorial if it is due on the guest tab. After that the
 * scene reacts to callbacks: a tab change swaps the panels, a prize or a purchase brings the cards
 * up to date. The chosen tab is kept in ShopHandoff, and the player's assets in User, where the
 * cards look them up.
 */
#include "shop/shop_manager.h"

#include "core/scope_guard.h"
#include "foundation/data.h"
#include "foundation/handoff/casino_select_handoff.h"
#include "foundation/scene_transition.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/task_custom.h"
#include "foundation/timer.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "items/user_info_header.h"
#include "rewards/piggybank_dialog.h"
#include "rewards/roulette_dialog.h"
#include "server/client/controllers.h"
#include "server/client/update_induction.h"
#include "services/analytics/analytics.h"
#include "services/purchase/purchase_shop_dialog.h"

namespace Brightmoor::Shop {

Task<> ShopManager::Enter() {
    _shopProductGenerator->InitializeList();
    _purchaseShopDialog->BuyAfterAction = Bind(this, &ShopManager::StartUpdateShop);
    co_await Initialize();
    // Initialize returns nothing, so a quit has to be noticed here, before _shopMpo is read below.
    if (TaskCustom::IsAppQuit) co_return;
    SceneTransition::Complete();
    InitializeTutrialParent();

    // The server's steps count from here on. Initialize has still run with the local ones, which
    // IsFreeInTutorial makes up for by taking the higher of the two.
    TutorialStatusManager::TutorialStatus = _shopMpo->assets->GetTutorialState();
    // Runs however this coroutine ends, also when the tutorial is cancelled by an exception, so
    // the controls do not stay blocked.
    const ScopeGuard freeTheControls([this] { SwitchRaycastTarget(true); });
    if (TutorialStatusManager::IsInTutorial(TutorialType::Shop) && _displaytab == kGuestTab)
        co_await ReadyForTutorial();
}

Task<> ShopManager::Initialize() {
    _shopButton->ChangeShopTypeEvent = Bind(this, &ShopManager::ChangeShopCategory);
    _shopButton->TypeChangeCheck(_displaytab);
    // Called directly as well, because TypeChangeCheck raises no event for the guest tab, which
    // the buttons start with; the panels would then not be switched.
    ChangeShopCategory(_displaytab);
    if (TaskCustom::IsAppQuit || !co_await LoadShop()) co_return;

    // Comes before the cards are built, as they compare their prices with these assets.
    User::SetAssetsData(_shopMpo->assets);
    _shopProductGenerator->Initialize(_shopMpo->products, true);
    // Has to follow Initialize, which works out whether all guests are bought.
    _shopProductGenerator->SwitchDisplayCompleteText(_displaytab == kGuestTab);
    if (_rouletteDialog) _rouletteDialog->SwitchRouletteUIAction = Bind(this, &ShopManager::AfterPrize);
    if (_piggybankDialog) _piggybankDialog->AfterOpenPiggyAction = Bind(this, &ShopManager::CheckDisplayPiggybankUI);
    if (!TutorialStatusManager::IsInTutorial(TutorialType::Shop)) {
        CheckDisplayRouletteUI();
        CheckDisplayPiggybankUI();
    }
    UserInfoHeader::AllowInsuaranceChange = true;
}

// The reply is stored before the versions are checked, so callers go by the result and not by
// whether _shopMpo is set.
Task<bool> ShopManager::LoadShop() {
    _shopMpo = co_await ShopController(Url::Main())
                   .LoadShopData(User::GenerateId(), AppVersion(), PlayTimeMeasurer::WholeSeconds(),
                                 Data::AnalyticsData(), Data::BootCount());
    co_return !co_await UpdateInduction::WaitOutPrompt(_shopMpo->baseParam->versions);
}

void ShopManager::Update() {
    if (_displayPiggy) UpdatePiggyResetTime();
}

void ShopManager::ChangeShopCategory(int categoryNo) {
    // Static, so the tab is still known after this component is gone.
    _displaytab = categoryNo;
    if (categoryNo >= kGuestTab && categoryNo <= kPackTab) {
        _npcTransform->SetActive(categoryNo == kGuestTab);
        _insuranceTransform->SetActive(categoryNo == kInsuranceTab);
        _ticketcoinTransform->SetActive(categoryNo == kPackTab);
        _shopProductGenerator->SwitchDisplayCompleteText(categoryNo == kGuestTab);
    }
    if (TutorialStatusManager::IsInTutorial(TutorialType::Shop)) CloseTutrialDialog();
}

void ShopManager::ToBackScene() {
    if (CasinoSelectHandoff::FromCasinoSelect) {
        SceneTransition::Change("CasinoSelect", SceneTransition::TransitionType::Taxi);
    } else {
        SceneTransition::Change("Home");
    }
}

void ShopManager::CheckDisplayRouletteUI() {
    SwitchDisplayRouletteUI(_rouletteDialog ? RouletteDialog::WheelWithSpinsLeft() : RouletteDialog::kNoWheel);
}

void ShopManager::SwitchDisplayRouletteUI(int type) {
    if (type < RouletteDialog::kFreeWheel || type > RouletteDialog::kNoWheel) return;
    _rouletteImage->node->SetActive(type != RouletteDialog::kNoWheel);
    _rouletteImage->SetSprite(type == RouletteDialog::kFreeWheel ? "bt_shop_1_1" : "bt_shop_1_2");
}

void ShopManager::AfterPrize(int wheel) {
    SwitchDisplayRouletteUI(wheel);
    // The prize may pay for a card that was out of reach.
    _shopProductGenerator->Refresh();
}

void ShopManager::CheckDisplayPiggybankUI() {
    const UserAssetsMpo& assets = *User::AssetsData();
    // The piggy bank shows once it is full and not yet bought: with a need of 100, a volume of 99
    // hides it and 100 shows it. The flag also makes Update keep the countdown running.
    _displayPiggy = _piggybankDialog && assets.bank_buy == 0 && assets.bank_volume >= assets.bank_need;
    SwitchDisplayPiggyButton(_displayPiggy);
}

void ShopManager::UpdatePiggyResetTime() {
    // Whole seconds, so with 0.9 s left the text is already empty.
    const double seconds = std::trunc((User::AssetsData()->bank_reset_datetime - Timer::NowDateTime()).TotalSeconds());
    _piggyResetTimeText->text = seconds > 0 ? SlotsBasicTool::GetTimeDay(seconds) : "";
}

void ShopManager::UpdateShopData(const ShopMpo& mpo) {
    User::SetAssetsData(mpo.assets);
    // With false the cards from the first load are used again, and new ones are made just when
    // they run out.
    _shopProductGenerator->Initialize(mpo.products, false);
    _shopProductGenerator->SwitchDisplayCompleteText(_displaytab == kGuestTab);
}

Task<> ShopManager::UpdateBuyDiamond() {
    if (co_await LoadShop()) _shopProductGenerator->Initialize(_shopMpo->products, false);
}

}  // namespace Brightmoor::Shop
