#include "home/home_manager.h"

#include "engine/application.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/handoff/shop_handoff.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/task_custom.h"
#include "home/home_record.h"
#include "items/user_info_header.h"
#include "server/client/controllers.h"

using Brightmoor::NPC::NPCMoveManager;

namespace {

bool HasFreeSpin() {
    return User::AssetsData()->free_roulette_play < User::AssetsData()->free_roulette_limit;
}

Task<bool> Run(HomeLinks::Step step) {
    co_return TaskCustom::IsAppQuit || (step && co_await step());
}

// A tutorial begins a moment after the cover has lifted. True when the game is quitting.
Task<bool> AwaitTutorialStart() {
    if (SceneTransition::IsChangeScene) co_await WaitUntil([] { return SceneTransition::IsChangeComplete; });
    if (!TaskCustom::IsAppQuit) co_await SlotsBasicTool::WaitUntilTutorialStart();
    co_return TaskCustom::IsAppQuit;
}

}  // namespace

// --- Start-up

Task<> HomeManager::StartUp() {
    const Shared<HomeMpo> reply = co_await HomeController(Url::Main())
                                      .Login(User::GenerateId(), AppVersion(), static_cast<int>(PlayTimeMeasurer::time),
                                             Data::AnalyticsData(), Data::BootCount());
    if (UpdateInduction::CheckInduction(reply->baseParam->versions)) {
        if (TaskCustom::IsAppQuit) co_return;
        co_await WaitUntil([] { return UpdateInduction::Status == UpdateInduction::State::Cancel; });
    }
    RequireSoundHome(*reply);
    BuildScene(reply);
    SceneTransition::Complete();

    InitializeTutrialParent();
    mainObjectManager->TapSpeechBaloonInTutrialAction = casinoReinforceDialog->TapReinforceInTutorialAction =
        casinoManager->TutorialEndAction = Bind(this, &HomeManager::CloseTutrialDialog);
    co_await (TutorialStatusManager::IsInTutorial(TutorialType::Normal) ? RunFirstTutorial() : RunStartUpChain());
}

void HomeManager::BuildScene(const Shared<HomeMpo>& reply) {
    HomeData = reply;
    User::SetAssetsData(reply->assets);
    TutorialStatusManager::TutorialStatus = reply->assets->GetTutorialState();

    npcMoveManager->Initialize(*HomeData);
    _notificationImage->SetActive(!HomeData->presents.empty());
    for (const Ref<Node>& object : debugObjects) object->SetActive(reply->assets->debug);
    casinoManager->Initialize(HomeData->objects);
    casinoManager->InitializeSlots();
    links.entered();
    _disableTouchBackFilter->SetActive(TutorialStatusManager::GetTutorialState(TutorialType::Normal) < 3);
    UserInfoHeader::AllowInsuaranceChange = true;
    // The counters woke with the last scene's assets.
    AssetText::UpdateText(0);
}

Task<> HomeManager::RunFirstTutorial() {
    mainObjectManager->SetIsDisplay(false);
    SwitchRaycastTarget(false);
    _transparentFilter->SetActive(true);
    if (co_await AwaitTutorialStart()) co_return;
    _transparentFilter->SetActive(false);
    co_await PlayNormalTutorial(TutorialStatusManager::GetTutorialState(TutorialType::Normal));
    SwitchRaycastTarget(true);
}

Task<> HomeManager::RunStartUpChain() {
    OfferCoinReward();
    UpdateChipReward();
    if (FirstOpenAchieve && co_await Run(links.showAchievements)) co_return;
    if (co_await ShowNotices() || co_await ShowLoginBonus() || co_await ShowReport()) co_return;
    CheckReceiveAchieve();
    CheckBadges();
    links.offerReview();
}

// All of them with the day's login bonus, and otherwise only when there is a new one.
Task<bool> HomeManager::ShowNotices() {
    Data::CanDisplayInfo.Set(static_cast<bool>(HomeData->loginBonus));
    const RecordList<NoticeDataMpo>& notices = HomeData->notice->datas;
    if (notices.empty()) co_return false;
    const int newest = std::ranges::max(notices, {}, [](const Shared<NoticeDataMpo>& notice) { return notice->id; })->id;
    if (!Data::CanDisplayInfo() && newest <= Data::LastInfoId()) co_return false;

    if (co_await Run(links.showNotices)) co_return true;
    Data::CanDisplayInfo.Set(false);
    Data::LastInfoId.Set(newest);
    co_return false;
}

Task<bool> HomeManager::ShowLoginBonus() {
    if (!HomeData->loginBonus) co_return false;
    if (co_await Run(links.showLoginBonus)) co_return true;
    co_return HasFreeSpin() && co_await Run(links.showRoulette);
}

Task<bool> HomeManager::ShowReport() {
    if (!HomeData->customers.Find([](const CustomerMpo& visit) { return !visit.checked_flag; })) co_return false;
    reportDialog->Initialize();
    if (TutorialStatusManager::GetTutorialState(TutorialType::Visit) != TutorialStatusManager::VisitEndStatus) {
        // The tutorial is about the report, which must not be dismissed before it begins.
        _transparentFilter->SetActive(true);
        if (co_await AwaitTutorialStart()) co_return true;
        _transparentFilter->SetActive(false);
        co_await PlayVisitTutorial();
    }
    co_return co_await TaskCustom::WaitUntilStopByAppQuit([this] { return !reportDialog->IsOpened(); });
}

// --- Badges

void HomeManager::CheckBadges() {
    CheckReinforceable();
    CheckBuyableNPC();
    CheckMyPageInduction();
}

void HomeManager::CheckReinforceable() {
    const CasinoObjectMpo& building = *HomeData->objects[0];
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
    const auto isCollectable = [](const AchieveDataMpo& entry) {
        return entry.collect_step < entry.step && entry.value >= entry.need_value;
    };
    Data::MyPageInduction.Set(!HomeData->achieve->datas.Find(isCollectable));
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
    if (User::AssetsData()->chips < HomeData->need_chips) return casinoNotEnoughDialog->Initialize(HomeData);
    // The tutorial's script changes the scene itself.
    if (TutorialStatusManager::IsInTutorial(TutorialType::Normal)) return CloseTutrialDialog();
    LeaveFor("CasinoSelect", SceneTransition::TransitionType::Taxi);
}

void HomeManager::LeaveFor(std::string scene, SceneTransition::TransitionType transition) {
    NPCMoveManager::StartSceneTransition = true;
    casinoManager->ReportCollectedCoins().Forget();
    SceneTransition::Change(std::move(scene), transition);
}

void HomeManager::LoadEdit() {
    if (TutorialStatusManager::IsInTutorial(TutorialType::Normal)) CloseTutrialDialog();
    casinoReinforceDialog->Initialize(HomeData);
}

void HomeManager::OpenMyPage() {
    links.openMyPage();
    Data::MyPageInduction.Set(true);
    CheckMyPageInduction();
}

void HomeManager::SwitchDisplayAllButton(bool state) {
    _disableTouchBackFilter->SetActive(!state);
    mainObjectManager->SetIsDisplay(state);
    _footer->SetActive(state);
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
