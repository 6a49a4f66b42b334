/*
 * Fills the upgrade rows from the home data and carries a tap through to the finished upgrade. A
 * row's button passes its object to CheckReinforceable, which checks level and coins before
 * Reinforce and Upgrade call the server. Upgrade stores the reply in the shared
 * HomeManager::HomeData, rebuilds the casino, with a transform scene if the object's appearance
 * changed, and ends by filling the rows again. The tap's own effect starts after that and is not
 * awaited.
 */
#include "home/casino_reinforce_dialog.h"

#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/handoff/shop_handoff.h"
#include "foundation/helpers/animation_helpers.h"
#include "foundation/localization.h"
#include "foundation/scene_transition.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/sound_manager.h"
#include "foundation/task_custom.h"
#include "home/home_manager.h"
#include "home/home_record.h"
#include "rewards/achieve_button.h"
#include "server/client/controllers.h"
#include "server/client/loading.h"
#include "services/analytics/analytics.h"
#include "services/review/review_manager.h"
#include "shop/shortage_dialogs.h"

namespace Brightmoor::CasinoReinforce {
namespace {

// By CasinoObjectType, from 1.
constexpr std::array kNameKeys{"103", "124", "125", "127", "126", "128"};

const Sprite* IconOf(const CasinoObjectMpo& object) {
    return FindSprite(CasinoInterior::GetInteriorName(static_cast<int>(object.type), object.appearance));
}

bool CanAfford(const CasinoObjectMpo& object) {
    return User::AssetsData()->coin >= object.levelup_price;
}

bool IsInFirstTutorial() {
    return TutorialStatusManager::IsInTutorial(TutorialType::Normal);
}

}  // namespace

// --- The rows

void CasinoReinforceRow::Fill(const Sprite* icon, Shared<CasinoObjectMpo> mpo, bool isAtTop, const Sprite* buttonSprite,
                              Color textColor) {
    // The row keeps the object, because its button later hands this same one to the dialog.
    _mpo = std::move(mpo);
    _icon->sprite = icon;
    // Type 1 takes the first key; a type outside 1 to 6 makes at() throw.
    _nameText->text = Localization::GetText(kNameKeys.at(static_cast<size_t>(_mpo->type) - 1));
    _safeNum->text = "+" + SlotsBasicTool::CoinAbbreviatedNotation(_mpo->add_storage);
    // Revenue comes per minute and is shown per hour: 50 becomes 3000 before it is abbreviated.
    _revenueNum->text = "+" + SlotsBasicTool::CoinAbbreviatedNotation(_mpo->add_revenue * 60) + "/h";
    _levelup_priceText->text = SlotsBasicTool::CoinAbbreviatedNotation(_mpo->levelup_price);

    _maxLevelIcon->SetActive(isAtTop);
    framePrice->SetActive(!isAtTop);
    _reinforceButton->node->SetActive(!isAtTop);
    _reinforceButton->image->sprite = buttonSprite;
    _reinforceText->color = textColor;
}

void CasinoReinforceInterior::Initialize(const Sprite* icon, Shared<CasinoObjectMpo> mpo, int maxlevel,
                                         const Sprite* reinforceButtonSprite, Color reinforceTextColor) {
    // Read before the move below empties mpo; from then on only _mpo may be used.
    const bool isAtTop = mpo->level >= maxlevel;
    Fill(icon, std::move(mpo), isAtTop, reinforceButtonSprite, reinforceTextColor);
    _levelText->text = Format("Lv{0}", _mpo->level);
    _frameSafe->SetActive(!isAtTop);
    _frameRevenue->SetActive(!isAtTop);
}

void CasinoReinforceContent::Initialize(const Sprite* icon, Shared<CasinoObjectMpo> mpo, int casinoMaxLevel,
                                        int maxlevel, const Sprite* reinforceButtonSprite, Color reinforceTextColor) {
    // Only the highest level there is hides the button. An object at level 5 under a level 5
    // building, with a top of 10, reads Lv5/5 and keeps its button, and the tap then explains the
    // limit.
    const bool isAtTop = mpo->level >= casinoMaxLevel;
    Fill(icon, std::move(mpo), isAtTop, reinforceButtonSprite, reinforceTextColor);
    _levelText->text = Format("Lv{0}/<size=18>{1}</size>", _mpo->level, maxlevel);
    _frameSafe->SetActive(_mpo->add_storage != 0);
    _frameRevenue->SetActive(_mpo->add_revenue != 0);
    _underLine->SetActive(_mpo->type != CasinoObjectType::Fountain);
}

// --- The dialog

void CasinoReinforceDialog::Initialize(const Shared<HomeMpo>& home) {
    // The list must hold at least the building. Its level is stored first, because the rows below
    // and later taps are measured against it.
    const Shared<CasinoObjectMpo> building = home->objects[0];
    maxLevel = building->level;
    InitializeCasino(building, home->max_object_level);

    // Row i shows object i + 1, since the building has its own row. A row is created only when the
    // list has none at this place, so a refill after an upgrade reuses the earlier ones.
    for (size_t i = 0; i + 1 < home->objects.size(); ++i) {
        if (i == _casinoContentList.size())
            _casinoContentList.push_back(Instantiate(*_contentObj, *_contentObj->node->Parent()));
        const Shared<CasinoObjectMpo> object = home->objects[i + 1];
        // This only picks the look: a row that cannot be bought can still be tapped, and
        // CheckReinforceable decides what happens.
        const size_t look = CanAfford(*object) && object->level < maxLevel ? 0 : 1;
        CasinoReinforceContent& row = *_casinoContentList[i];
        row.node->name = Format("Object{0}", object->id);
        row.node->SetActive(true);
        row.Initialize(IconOf(*object), object, home->max_object_level, maxLevel, _reinforceButtonSprite[look],
                       _reinforceTextColor[look]);
        row.ReinforceEvent = Bind(this, &CasinoReinforceDialog::CheckReinforceable);
    }
    _dialog->Open();
    GoogleAnalyticsManager::LogScreen("Reinforce");
}

void CasinoReinforceDialog::InitializeCasino(const Shared<CasinoObjectMpo>& mpo, int max_object_level) {
    // The price alone decides here, since at the highest level the building's button is hidden.
    const size_t look = CanAfford(*mpo) ? 0 : 1;
    _interiorObj->Initialize(IconOf(*mpo), mpo, max_object_level, _reinforceButtonSprite[look],
                             _reinforceTextColor[look]);
    _interiorObj->ReinforceInteriorEvent = Bind(this, &CasinoReinforceDialog::CheckReinforceable);
}

void CasinoReinforceDialog::CloseDialog() {
    _dialog->Close();
    GoogleAnalyticsLogScreen::LogActiveScene();
}

void CasinoReinforceDialog::ToShopScene() {
    // Set before the scene change, so that the shop finds its tab when it starts.
    ShopHandoff::_displaytab = ShopHandoff::kPackTab;
    SceneTransition::Change("Shop");
}

Task<> CasinoReinforceDialog::CheckReinforceable(Shared<CasinoObjectMpo> mpo, Ref<ParticleSystem> particle,
                                                 Ref<Image> image) {
    // The building is exempt, because maxLevel is its own level and would always stop it. For
    // other objects the level is checked before the coins, so one that fails both opens the level
    // dialog.
    if (mpo->type != CasinoObjectType::Casino && mpo->level >= maxLevel) co_return _levelLimitDialog->Open();
    if (!CanAfford(*mpo)) co_return _coinNotEnoughtDialog->Initialize();

    // If this throws, the event, the tutorial step and the effect are all skipped.
    co_await Reinforce(mpo->id);
    FirebaseEventManager::UpdateFirebaseStateEvent(FirebaseEventManager::EventName::objects_upgrade);
    if (IsInFirstTutorial() && TapReinforceInTutorialAction) TapReinforceInTutorialAction();
    FireEffect(mpo, particle, image).Forget();
}

Task<> CasinoReinforceDialog::Reinforce(int objectId) {
    const LoadingScope overlay;
    try {
        co_await Upgrade(objectId);
    } catch (const std::runtime_error&) {
        // Any std::runtime_error from the upgrade, not just one from the server call, ends up as
        // the same message; the flag is raised only during the tutorial.
        if (IsInFirstTutorial()) FailReinforce = true;
        throw std::runtime_error("強化失敗");
    }
}

Task<> CasinoReinforceDialog::Upgrade(int objectId) {
    // Taken before the call, since the reply later replaces the objects in HomeData.
    const int before = HomeManager::HomeData->objects[objectId - 1]->appearance;
    // The upgrade is requested only once the collected coins have been reported; an exception here
    // stops it.
    co_await _casinoManager->ReportCollectedCoins();
    const Shared<HomeMpo> reply = co_await HomeController(Url::Main()).LevelUp(User::GenerateId(), objectId);
    RequireSoundCasino(*reply);

    HomeManager::AdoptAssets(reply->assets);
    HomeManager::HomeData->achieve = reply->achieve;
    HomeManager::HomeData->objects = reply->objects;
    HomeManager::HomeData->max_object_level = reply->max_object_level;
    AssetText::UpdateText(0.5f);

    if (reply->objects[objectId - 1]->appearance != before) {
        co_await Transform(reply, objectId);
    } else {
        // The type must be set before UpdateCasino initializes the casino, and an earlier
        // transform may have left its own value.
        _casinoManager->IsTransformType = CasinoManager::kTransformNothing;
        co_await UpdateCasino(reply);
    }

    _rewardDialog->Initialize(User::AssetsData()->reward_value);
    _casinoManager->CheckStrageCoinOverSetSlotNum();
    _casinoManager->RestoreSlotAnimation();
    SoundManager::PlaySe("get");
    ReviewManager::SetReinforced = true;
    _homeManager->CheckBadges();
    _achieveButton->AnnounceNewlyCleared(reply->achieve);
    // Gives the rows the new objects; otherwise the next tap would be checked against the old
    // level and price.
    Initialize(reply);
}

// Clears the stage, so that the player sees the object change.
Task<> CasinoReinforceDialog::Transform(Shared<HomeMpo> home, int objectId) {
    const auto showAllElse = [this](bool shown) {
        _reinforceCanvas->SetEnabled(shown);
        _homeManager->SwitchHideNPC(!shown);
        _homeManager->SwitchDisplayAllButton(shown);
    };
    showAllElse(false);
    // Reinforce still holds its loading overlay at this point, and it would cover the transform.
    Loading::Close();

    const bool isMachines = home->objects[objectId - 1]->type == CasinoObjectType::Slot;
    // Slots are transformed as a group, any other object by its own index; as above, this has to
    // be known before UpdateCasino.
    _casinoManager->IsTransformType =
        isMachines ? CasinoManager::kTransformSlots : CasinoManager::GetInteriorIndexRemoveSlot(objectId);
    co_await UpdateCasino(home);
    SoundManager::PlaySe("transform");
    co_await (isMachines ? _casinoManager->StartTransformSlots() : _casinoManager->StartTransformInterior(objectId));
    co_await WaitFrames(30);
    showAllElse(true);
}

Task<> CasinoReinforceDialog::UpdateCasino(Shared<HomeMpo> home) {
    co_await WaitSeconds(0.3f);
    _casinoManager->Initialize(home->objects);
}

Task<> CasinoReinforceDialog::FireEffect(Shared<CasinoObjectMpo> mpo, Ref<ParticleSystem> particle, Ref<Image> image) {
    const bool isBuilding = mpo->type == CasinoObjectType::Casino;
    // An object's row passes no image and the building's row no particles, so the type decides
    // which of the two may be used.
    const Ref<Node> effect = isBuilding ? effectAnime->node : particle->node;
    if (isBuilding) image->sprite = IconOf(*mpo);
    Restart(*effect);
    const auto isOver = [=, this] {
        // Something else may have hidden the effect already; the wait then ends at once. Otherwise
        // it lasts for one pass of the animation, or until no particle is left.
        if (!effect->IsActiveSelf()) return true;
        return isBuilding ? effectAnime->CurrentState().normalizedTime >= 1 : particle->Count() == 0;
    };
    // When the wait reports that it was stopped, the effect's node is not touched again.
    if (co_await TaskCustom::WaitUntilStopByAppQuit(isOver)) co_return;
    effect->SetActive(false);
}

}  // namespace Brightmoor::CasinoReinforce
