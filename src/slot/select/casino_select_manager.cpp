/*
 * Runs the scene where the player looks at another player's casino. StartUp loads the casino
 * through Initialize, which fills the screen and seats the guests, and then plays the tutorial if
 * one is running. From there the buttons take over: StartEnterCasino checks the tickets and hands
 * the visit to the Slot scene, MoveCasino loads this same scene again for another casino, and
 * ChangeBackScene leaves. Static members carry the reload request and the last shown casino
 * across, since each build of the scene makes a new manager.
 */
#include "slot/select/casino_select_manager.h"

#include <numeric>

#include "core/format.h"
#include "core/random.h"
#include "core/scope_guard.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/localization.h"
#include "foundation/scene_transition.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/task_custom.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "items/item.h"
#include "server/client/controllers.h"
#include "server/client/error_handler.h"
#include "server/client/loading.h"
#include "server/client/update_induction.h"
#include "services/analytics/analytics.h"
#include "shop/shortage_dialogs.h"
#include "slot/game/slot_game_manager.h"

namespace Brightmoor::CasinoSelect {
namespace {

using Transition = SceneTransition::TransitionType;

// Steps of the main tutorial: the first look at a casino, the same after a restart, and the second visit.
constexpr int kIntroduction = 2, kFirstVisit = 3, kSecondVisit = 7;
constexpr int kFewestGuests = 5, kMostGuests = 10;
constexpr float kArrowY = 100, kFrameY = 160;

bool IsInTutorial() {
    return TutorialStatusManager::IsInTutorial(TutorialType::Normal);
}

int TutorialStep() {
    return TutorialStatusManager::GetTutorialState(TutorialType::Normal);
}

}  // namespace

// Pairs each seated machine with the index of the guest template drawn for it, so the caller can
// adjust the machine to its guest. A machine index beyond the end of slotTransformList gets no
// guest and no entry, so the result can be shorter than indexList.
std::vector<CasinoSelectNPCManager::Seat> CasinoSelectNPCManager::CreateEverPlaySlotNPC(
    const std::vector<int>& indexList, const std::vector<Ref<Node>>& slotTransformList) {
    _npcs.clear();
    std::vector<Seat> seats;
    for (const int machine : indexList) {
        const int kind = Random::Range(0, static_cast<int>(_npc.size()));
        if (machine >= std::ssize(slotTransformList)) continue;

        const auto guest = _npcs.emplace_back(Instantiate(*_npc[kind], *_createTransform));
        guest->node->SetActive(true);
        guest->Initialize(slotTransformList[machine]->Position() - Vec3{0, _shiftDistance}, -1, -1, -1);
        guest->CharacterNo = guest->PointNo = -1;
        // The lower half of the machine indexes counts as the left side. If kMachines were 20,
        // machines 0 to 9 would be left and 10 onwards right.
        guest->PointArea = machine < TownPlan::kMachines / 2 ? NPC::AreaType::CasinoLeft : NPC::AreaType::CasinoRight;
        guest->StartEverPlaySlot();
        seats.push_back({machine, kind});
    }
    return seats;
}

Task<> CasinoSelectManager::StartUp() {
    co_await Initialize();
    if (TaskCustom::IsAppQuit) co_return;
    SceneTransition::Complete();
    // Has to be stored before IsInTutorial is asked, since that and TutorialStep read their
    // answers from TutorialStatusManager.
    TutorialStatusManager::TutorialStatus = _visitCasinoMpo->user_assets->GetTutorialState();

    if (IsInTutorial()) {
        if (co_await AwaitTutorialStart(transparentFilter)) co_return;
        InitializeTutrialParent();
        // Left to run on its own because it waits for the player's taps; awaiting it would hold
        // back the select event until then.
        PlayTutrial(TutorialStep()).Forget();
    }
    FirebaseEventManager::UpdateFirebaseStateEvent(EventName::select);
}

Task<> CasinoSelectManager::Initialize() {
    // Runs on each way out, the early return included, so a later load does not take itself for a
    // return from the shop.
    const ScopeGuard forgetShop([] { FromCasinoSelect = false; });
    _visitCasinoMpo = co_await VisitController(Url::Main())
                          .LoadCasinoData(User::GenerateId(), reload ? 1 : 0, AppVersion(),
                                          PlayTimeMeasurer::WholeSeconds(), Data::AnalyticsData(), Data::BootCount());
    // Cleared after the reply, so the request above still carries the 1 and the next ordinary load
    // sends 0.
    reload = false;
    if (co_await UpdateInduction::WaitOutPrompt(_visitCasinoMpo->baseParam->versions)) co_return;

    // Back from the shop, the player finds the casino they left instead of the one just loaded.
    // The new reply supplies the player's assets and the price; the owner's data, setting_value
    // and need_chips stay those of the kept record.
    if (FromCasinoSelect && _keptVisitCasinoMpo) {
        _keptVisitCasinoMpo->user_assets = _visitCasinoMpo->user_assets;
        // A guest bought meanwhile has raised the price.
        _keptVisitCasinoMpo->change_price = _visitCasinoMpo->change_price;
        _visitCasinoMpo = _keptVisitCasinoMpo;
    }
    _keptVisitCasinoMpo = _visitCasinoMpo;
    _casinoManager->Initialize(_visitCasinoMpo->casino_data->objects);
    SettingCasinoSelectUI(_visitCasinoMpo);
}

void CasinoSelectManager::SettingCasinoSelectUI(const Shared<VisitCasinoMpo>& mpo) {
    const auto abbreviated = [](const BigInt& coins) { return SlotsBasicTool::CoinAbbreviatedNotation(coins); };
    // StartEnterCasino and EnterCasino compare need_chips with this stored copy, not with the
    // record shown here.
    User::SetAssetsData(mpo->user_assets);
    AssetText::UpdateText(0);
    const UserAssetsMpo& player = *mpo->user_assets;
    const CasinoDataMpo& casino = *mpo->casino_data;

    _npcIcon->sprite = ItemSprite(Format("icon_user_{0}", casino.icon));
    _levelText->text = Format("Lv{0}", casino.level);
    _nameText->text = casino.name;
    _opponentHaveCoinText->text = abbreviated(casino.coin);
    _profitText->text = abbreviated(casino.revenue * 60);
    _haveCoinText->text = abbreviated(player.coin);
    _haveCoinText->color = player.coin < 0 ? negative : normal;
    _moveValueText->text = "-" + abbreviated(mpo->change_price);

    // Outside the tutorial the button stays inviting, since it leads to ways of getting the coins.
    _moveable = player.coin >= mpo->change_price;
    // Index 1 is the off look. With 300 coins and a price of 500, a player in the tutorial gets
    // it, while one outside keeps index 0 and is shown the coin dialog by MoveCasino. Exactly 500
    // coins are enough.
    const size_t look = !_moveable && IsInTutorial() ? 1 : 0;
    change_button->sprite = _moveButtonSprite[look];
    _moveText->color = _moveButtonColor[look];

    SeatGuests(mpo->setting_value);
    settingValueText->text = Format("設定値：{0}", mpo->setting_value);
    settingValueText->node->SetActive(player.debug);
}

// Picks the machines by listing all their indexes and striking out random ones until the wanted
// number is left, so no machine gets two guests. With fewer machines than guests nothing is struck
// out and each machine is taken.
void CasinoSelectManager::SeatGuests(int settingValue) {
    const auto& machines = _casinoManager->slotList;
    // The + 1 makes the upper limit reachable: the draw gives 0 to 5, so the sum runs from 5 to
    // 10.
    const int guests = kFewestGuests + Random::Range(0, kMostGuests - kFewestGuests + 1);
    std::vector<int> taken(machines.size());
    std::iota(taken.begin(), taken.end(), 0);
    while (std::ssize(taken) > guests) taken.erase(taken.begin() + Random::Range(0, static_cast<int>(taken.size())));

    std::vector<Ref<Node>> places;
    for (const auto& machine : machines) {
        machine->Initialize();
        // places has grown by one for each earlier machine, so the id equals the index in
        // slotList, and the indexes in taken fit both lists.
        machine->id = static_cast<int>(places.size());
        places.push_back(machine->node);
    }
    for (const auto [machine, kind] : _casinoSelectNPCManager->CreateEverPlaySlotNPC(taken, places)) {
        machines[machine]->SetPositionByNPCType(kind);
        machines[machine]->PlaySlotEmotion(GetPositiveEmotionPercentage(settingValue));
    }
}

// Maps settings 1 to 5 onto the table, so 3 gives 50 and 5 gives 100. A setting outside that
// range, such as 0 or 6, gives 0 instead of reading past the table.
int CasinoSelectManager::GetPositiveEmotionPercentage(int settingValue) {
    constexpr std::array kPercentages{10, 30, 50, 80, 100};
    return settingValue >= 1 && settingValue <= std::ssize(kPercentages) ? kPercentages[settingValue - 1] : 0;
}

// Must run before PlayTutrial, which passes these parents to tutorial_2 along with the buttons.
void CasinoSelectManager::InitializeTutrialParent() {
    change_button_rect_parent = change_button->node->Parent();
    enter_button_rect_parent = enter_button->node->Parent();
}

// Step 2 plays the whole introduction: the opening overlay, a spotlight on the change button, then
// one on the enter button. Steps 3 and 7 go straight to the enter button, and any other step shows
// nothing.
Task<> CasinoSelectManager::PlayTutrial(int step) {
    if (step != kIntroduction && step != kFirstVisit && step != kSecondVisit) co_return;
    const auto pointAt = [this](const Ref<Image>& button, const Ref<Node>& parent, const char* title,
                                const char* text) {
        return tutorial_2->Initialize(Localization::GetText(title), Localization::GetText(text), button->node, false,
                                      parent, kFrameY, kArrowY, button, 0, button == enter_button);
    };

    if (step == kIntroduction) {
        co_await tutorial_1->Initialize(Localization::GetText("tr1_9"), Localization::GetText("tr1_3"));
        FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::tutorial, 6);
        if (co_await TaskCustom::WaitUntilStopByAppQuit([this] { return tutorial_1->IsClosed(); })) co_return;

        co_await pointAt(change_button, change_button_rect_parent, "tr1_11", "tr1_5");
        tutorial_2->IsTapClose = true;
        if (co_await TaskCustom::WaitUntilStopByAppQuit([this] { return tutorial_2->IsClosed(); })) co_return;
        change_button->raycastTarget = true;
    }

    // This spotlight stays until the button takes the player out of the scene.
    if (step == kSecondVisit) tutorial_2->IsFrameActive = false;
    co_await pointAt(enter_button, enter_button_rect_parent, "tr1_12", "tr1_6");
    // The introduction has set this to true on the same overlay for the change button, so it must
    // be taken back here, or a tap could dismiss the last spotlight.
    tutorial_2->IsTapClose = false;
}

void CasinoSelectManager::StartEnterCasino() {
    if (User::AssetsData()->chips < _visitCasinoMpo->need_chips) {
        // The tutorial offers no other way on, and the server promises it enough tickets. Asked before the step moves
        // on, since after that the tutorial no longer seems to be running.
        if (IsInTutorial()) ErrorHandler::DataConsistencyError();
        return;
    }
    // Entering on step 7 ends the tutorial and tells the slot game so. Step 3 matches neither
    // branch and goes straight in.
    if (TutorialStep() == kSecondVisit) {
        TutorialStatusManager::SetTutrialState(TutorialType::Normal, TutorialStatusManager::NormalEndStatus);
        FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::tutorial, 18);
        SlotGameManager::IsTutorialNextGame = true;
    } else if (TutorialStep() == kIntroduction) {
        FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::tutorial, 7);
    }
    EnterCasino().Forget();
}

Task<> CasinoSelectManager::EnterCasino() {
    // Checked here too because this method is public and can be called without StartEnterCasino.
    if (User::AssetsData()->chips < _visitCasinoMpo->need_chips) co_return;
    // The reply takes the player inside, so no other button may lead elsewhere, or charge for a change, before it.
    const LoadingScope overlay;
    const auto visit =
        co_await VisitController(Url::Main())
            .Decision(User::GenerateId(), PlayTimeMeasurer::WholeSeconds(), Data::AnalyticsData(), Data::BootCount());
    // The assets and the visit are stored before the change of scene, so the Slot scene finds them
    // in place.
    User::SetAssetsData(visit->assets);
    SlotGameManager::VisitSlotMpo = visit;
    SceneTransition::Change("Slot", Transition::Normal);
}

void CasinoSelectManager::MoveCasino() {
    if (_moveable) {
        // Nothing is charged here: the flag outlives this manager, and the next one's Initialize
        // sends it to the server as 1.
        reload = true;
        SceneTransition::Change("CasinoSelect", Transition::Taxi);
    } else {
        _coinNotEnough->IsFromCasino = true;
        _coinNotEnoughDialog->Open();
    }
}

// The exchange reads ToShop and clears it in one go, so a return to the shop happens once and the
// next call goes Home unless the flag is set anew.
void CasinoSelectManager::ChangeBackScene() {
    // By its name: after a change of casino, or a look inside one, the shop is no longer the previous scene.
    SceneTransition::Change(std::exchange(ToShop, false) ? "Shop" : "Home", Transition::Taxi);
}

}  // namespace Brightmoor::CasinoSelect
