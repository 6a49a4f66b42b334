/*
 * Runs the home scene from login to the footer's exits. The login reply is checked, published as
 * HomeData and the user's assets, and used to fill the scene; after that either the first tutorial
 * or a chain of dialogs is awaited. A step that yields true makes its caller return at once, so
 * nothing further is shown or saved while the game shuts down. Badges are worked out again from
 * HomeData, the assets and stored flags whenever they are checked, so a change to those shows only
 * after another check.
 */
#include "home/home_manager.h"

#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/handoff/casino_select_handoff.h"
#include "foundation/handoff/shop_handoff.h"
#include "foundation/task_custom.h"
#include "home/home_record.h"
#include "items/user_info_header.h"
#include "menus/infomation_dialog.h"
#include "menus/my_page.h"
#include "rewards/achieve_page.h"
#include "rewards/login_bonus_dialog.h"
#include "rewards/roulette_dialog.h"
#include "server/client/controllers.h"
#include "server/client/update_induction.h"
#include "services/analytics/analytics.h"
#include "services/review/review_manager.h"
#include "slot/select/casino_not_enough_dialog.h"

using Brightmoor::NPC::NPCMoveManager;

namespace {

bool HasFreeSpin() {
    return RouletteDialog::WheelWithSpinsLeft() == RouletteDialog::kFreeWheel;
}

// A window that is not open leaves nothing to wait for, so callers open theirs first. The window
// is captured by value because the condition outlives this call.
Task<bool> UntilClosed(Ref<Dialog> window) {
    return TaskCustom::WaitUntilStopByAppQuit([window] { return !window->IsOpened(); });
}

}  // namespace

// --- Start-up

Task<> HomeManager::StartUp() {
    const Shared<HomeMpo> reply = co_await HomeController(Url::Main())
                                      .Login(User::GenerateId(), AppVersion(), PlayTimeMeasurer::WholeSeconds(),
                                             Data::AnalyticsData(), Data::BootCount());
    // A true result ends the start-up before any of the scene is built, so the transition is not
    // completed either.
    if (co_await UpdateInduction::WaitOutPrompt(reply->baseParam->versions)) co_return;
    // Throws on a record that falls short, so this must precede BuildScene, which publishes the
    // reply. The code below relies on it when it dereferences lists and reads objects[0] without
    // checks.
    RequireSoundHome(*reply);
    BuildScene(reply);
    SceneTransition::Complete();

    // Runs for both branches below, since the start-up chain can also reach a tutorial with
    // spotlights, the one for visits.
    InitializeTutrialParent();
    // The three taps share one handler: closing the open tutorial window is what a waiting script
    // takes as its signal to go on.
    mainObjectManager->TapSpeechBaloonInTutrialAction = casinoReinforceDialog->TapReinforceInTutorialAction =
        casinoManager->TutorialEndAction = Bind(this, &HomeManager::CloseTutrialDialog);
    co_await (TutorialStatusManager::IsInTutorial(TutorialType::Normal) ? RunFirstTutorial() : RunStartUpChain());
}

// Publishes the reply before anything else, because the managers, the badges and the choice of
// touch filter further down work from it.
void HomeManager::BuildScene(const Shared<HomeMpo>& reply) {
    HomeData = reply;
    User::SetAssetsData(reply->assets);
    TutorialStatusManager::TutorialStatus = reply->assets->GetTutorialState();

    npcMoveManager->Initialize(*HomeData);
    _notificationImage->SetActive(!HomeData->presents.empty());
    for (const Ref<Node>& object : debugObjects) object->SetActive(reply->assets->debug);
    casinoManager->Initialize(HomeData->objects);
    casinoManager->InitializeSlots();
    // Whatever scene comes next opens on the coins that the player saw land here, so the server must know of them.
    SceneTransition::BeforeLeaving = [floor = casinoManager] {
        // The hook is static and may run after this component is gone, so it holds its own Ref to
        // the casino instead of this, and tests it before use.
        return floor ? floor->ReportCollectedCoins() : Task<>();
    };
    AchievePage::IsInitialized = false;
    // Only steps whose script leads out of the scene may keep the player's hands off it.
    const int step = TutorialStatusManager::GetTutorialState(TutorialType::Normal);
    _disableTouchBackFilter->SetActive(step == 1 || step == 2);
    UserInfoHeader::AllowInsuaranceChange = true;
    // Whatever trip between the shop and casino select was under way has ended here.
    CasinoSelectHandoff::ToShop = CasinoSelectHandoff::FromCasinoSelect = false;
    // The counters woke with the last scene's assets.
    AssetText::UpdateText(0);
}

// The controls come back only when the whole script is over. Steps 4, 5 and 6 run on into one
// another inside the single await, so they stay off throughout.
Task<> HomeManager::RunFirstTutorial() {
    mainObjectManager->SetIsDisplay(false);
    SwitchRaycastTarget(false);
    if (co_await AwaitTutorialStart(_transparentFilter)) co_return;
    co_await PlayNormalTutorial(TutorialStatusManager::GetTutorialState(TutorialType::Normal));
    SwitchRaycastTarget(true);
}

Task<> HomeManager::RunStartUpChain() {
    OfferCoinReward();
    UpdateChipReward();
    // The || stops at the first true, so the later dialogs, the badges and the review are all
    // skipped when the game quits.
    if (co_await ShowAchievements() || co_await ShowNotices() || co_await ShowLoginBonus() || co_await ShowReport())
        co_return;
    // Has to come before CheckBadges, which reads the flag that this sets.
    CheckReceiveAchieve();
    CheckBadges();
    reviewManager->ShowReview(ReviewManager::kAfterSlotGame);
}

Task<bool> HomeManager::ShowAchievements() {
    if (!FirstOpenAchieve) co_return false;
    myPage->Initialize();
    myPage->OpenHaveItem();
    co_return co_await UntilClosed(myPage->myPage);
}

// All of them with the day's login bonus, and otherwise only when there is a new one.
Task<bool> HomeManager::ShowNotices() {
    Data::CanDisplayInfo.Set(static_cast<bool>(HomeData->loginBonus));
    const RecordList<NoticeDataMpo>& notices = HomeData->notice->datas;
    if (notices.empty()) co_return false;
    // The maximum of an empty list is undefined, hence the test above. The ids need not be in
    // order. If the last id seen is 12 and there is no login bonus, a newest id of 12 shows
    // nothing, while 13 opens the dialog.
    const int newest =
        std::ranges::max(notices, {}, [](const Shared<NoticeDataMpo>& notice) { return notice->id; })->id;
    if (!Data::CanDisplayInfo() && newest <= Data::LastInfoId()) co_return false;

    co_await informationDialog->Initialize(HomeData->notice);
    // Quitting here leaves both stored values alone, so the same notices still count as new.
    if (co_await UntilClosed(informationDialog->informationDialog)) co_return true;
    Data::CanDisplayInfo.Set(false);
    Data::LastInfoId.Set(newest);
    co_return false;
}

Task<bool> HomeManager::ShowLoginBonus() {
    if (!HomeData->loginBonus) co_return false;
    loginBonusDialog->Initialize();
    // The bonus uses two windows, and the wait must last until neither is open.
    const auto isTaken = [this] {
        return !loginBonusDialog->IsOpened() && !loginBonusDialog->getLoginBonusDialog->IsOpened();
    };
    if (co_await TaskCustom::WaitUntilStopByAppQuit(isTaken)) co_return true;

    // Reached only with a login bonus, so the wheel never opens by itself at start-up.
    if (!HasFreeSpin()) co_return false;
    co_await _rouletteDialog->Initialize();
    co_return co_await UntilClosed(_rouletteDialog->_rouletteDialog);
}

Task<bool> HomeManager::ShowReport() {
    if (!HomeData->customers.Find([](const CustomerMpo& visit) { return !visit.checked_flag; })) co_return false;
    reportDialog->Initialize();
    if (TutorialStatusManager::GetTutorialState(TutorialType::Visit) != TutorialStatusManager::VisitEndStatus) {
        // The tutorial is about the report, which must not be dismissed before it begins.
        if (co_await AwaitTutorialStart(_transparentFilter)) co_return true;
        // The script returns no result, so a quit during it is noticed by the wait below.
        co_await PlayVisitTutorial();
    }
    co_return co_await UntilClosed(reportDialog->reportDialog);
}

// --- Badges

void HomeManager::CheckBadges() {
    CheckReinforceable();
    CheckBuyableNPC();
    CheckMyPageInduction();
}

void HomeManager::CheckReinforceable() {
    const CasinoObjectMpo& building = *HomeData->objects[0];
    // Told apart by address, the building is capped by max_object_level and the other objects by
    // the building's own level. With the building at 3, an object at level 2 qualifies if the
    // coins at least equal its price, but one at level 3 does not.
    const auto canBeBought = [&](const CasinoObjectMpo& object) {
        const int cap = &object == &building ? HomeData->max_object_level : building.level;
        return object.level < cap && User::AssetsData()->coin >= object.levelup_price;
    };
    _reinforceableIcon->SetActive(static_cast<bool>(HomeData->objects.Find(canBeBought)));
}

void HomeManager::CheckBuyableNPC() {
    _buyableIcon->SetActive(HasFreeSpin() || User::AssetsData()->can_purchase_npc);
}

void HomeManager::CheckReceiveAchieve() {
    // The flag is inverted: true means that there is nothing to point out, and the icon shows
    // while it is false. OpenMyPage sets it to true, which hides the icon until achievements are
    // checked again.
    Data::MyPageInduction.Set(!HomeData->achieve->datas.Find(IsCollectable));
}

void HomeManager::CheckMyPageInduction() {
    _mypageInductionIcon->SetActive(!Data::MyPageInduction());
}

// --- Buttons

void HomeManager::LoadShop() {
    ShopNotEnoughHandoff::NeedChipSwapSlotScene = HomeData->need_chips;
    ShopHandoff::_displaytab = ShopHandoff::kGuestTab;
    LeaveFor("Shop", SceneTransition::TransitionType::Normal);
}

void HomeManager::LoadCasinoSelect() {
    // Tested before the tutorial branch, so a tutorial player short of chips gets this dialog too.
    // Exactly need_chips is enough.
    if (User::AssetsData()->chips < HomeData->need_chips) return casinoNotEnoughDialog->Initialize(HomeData);
    // The tutorial's script changes the scene itself.
    if (TutorialStatusManager::IsInTutorial(TutorialType::Normal)) return CloseTutrialDialog();
    LeaveFor("CasinoSelect", SceneTransition::TransitionType::Taxi);
}

void HomeManager::LeaveFor(std::string scene, SceneTransition::TransitionType transition) {
    NPCMoveManager::StartSceneTransition = true;
    SceneTransition::Change(std::move(scene), transition);
}

void HomeManager::LoadEdit() {
    // Does not return, unlike LoadCasinoSelect: the upgrade script resumes when its spotlight
    // closes and then waits for the window that is set up next.
    if (TutorialStatusManager::IsInTutorial(TutorialType::Normal)) CloseTutrialDialog();
    casinoReinforceDialog->Initialize(HomeData);
}

void HomeManager::OpenMyPage() {
    myPage->Initialize();
    Data::MyPageInduction.Set(true);
    CheckMyPageInduction();
}

void HomeManager::SwitchDisplayAllButton(bool state) {
    _disableTouchBackFilter->SetActive(!state);
    mainObjectManager->SetIsDisplay(state);
    _footer->SetActive(state);
    // Showing again does not simply turn the offers on. The coin offer follows DisplayCoinReward
    // and the ticket offer the claims left, so one used up meanwhile stays hidden.
    if (state) {
        CheckDisplayCoinRewardUI();
        UpdateChipReward();
        return;
    }
    npcMoveManager->SwitchSelebDogDisplay(false);
    for (const Ref<Node>& offer : {_coinReward, _chipReward, _rewardParticle}) offer->SetActive(false);
}

void HomeManager::ResetRoulette() {
    RouletteController(Url::Main()).Reset(User::GenerateId()).Forget();
}

void HomeManager::ResetAchieve(int category) {
    AchieveController(Url::Main()).Reset(User::GenerateId(), category).Forget();
}

void HomeManager::ResetAchieveAll() {
    AchieveController(Url::Main()).ResetAll(User::GenerateId()).Forget();
}
