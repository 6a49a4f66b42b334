#include "engine/scene/time.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/localization.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/sound_manager.h"
#include "home/home_manager.h"
#include "server/client/controllers.h"
#include "server/client/loading.h"
#include "services/ads/ad_video.h"

namespace {

// The coin effect's length, and the moments in it when it hangs still and when the header reacts, in seconds.
constexpr float _playEndTime = 1, kPivotTime = 0.3f * _playEndTime, _getCoinAnimationPlayTime = 0.975f;
constexpr float kEffectSpeed = 25;
// Its speed counts in these shares of the screen's height, so that it arrives in time on any screen.
constexpr float kUnitsInScreenHeight = 9;

std::string Abbreviated(const BigInt& coins) {
    return SlotsBasicTool::CoinAbbreviatedNotation(coins);
}

void WatchVideo(Action reward) {
    Loading::Open();
    AdVideo::Show(Loading::Close, std::move(reward), nullptr);
}

}  // namespace

// --- Coins

void Brightmoor::CoinRewardDialog::Initialize(const BigInt& rewardNum) {
    _homeManager->UpdateRewardValue(Abbreviated(User::AssetsData()->reward_value));
    ShowCoinsHeld();
    _rewardValueText->text = "×" + Abbreviated(rewardNum);
}

void Brightmoor::CoinRewardDialog::ShowCoinsHeld() {
    _haveCoinText->text = Abbreviated(User::AssetsData()->coin);
}

void HomeManager::OfferCoinReward() {
    DisplayCoinReward = User::AssetsData()->CanRewardGet;
    CheckDisplayCoinRewardUI();
    if (!DisplayCoinReward) return;
    // The button keeps its place on the lawn at every level, clear of every object: below the casino, the middle of
    // the town is the fountain's.
    _rewardDialog->Initialize(User::AssetsData()->reward_value);
}

void HomeManager::CheckDisplayCoinRewardUI() {
    _coinReward->SetActive(DisplayCoinReward);
    _rewardParticle->SetActive(DisplayCoinReward);
}

void HomeManager::PushRewardButton() {
    WatchVideo(Bind(this, &HomeManager::GetCoinReward));
}

Task<> HomeManager::GetCoinReward() {
    _rewardParticle->SetActive(false);
    // The window stays open until the reply, and must not start a second video meanwhile.
    _coinRewardDialogObject->uiCollider->SetEnabled(true);
    AdoptAssets(co_await HomeController(Url::Main()).GetRevenueReward(User::GenerateId()));
    _coinRewardDialogObject->Close();
    DisplayCoinReward = false;
    CheckDisplayCoinRewardUI();

    npcMoveManager->AccelerationAllNPC().Forget();
    co_await PlayCoinRewardCollectEffect();
    AssetText::UpdateText(0.5f);
    CheckBadges();
}

Task<> HomeManager::PlayCoinRewardCollectEffect() {
    const Ref<Node> effect = _coinRewardCollectParticle;
    effect->anchoredPosition = {0, -380};
    effect->SetActive(true);
    bool headerHasJumped = false;
    for (float time = 0; time <= _playEndTime;) {
        co_await NextFrame();
        time += Time::deltaTime;
        const Vec2 way = WayTo(*effect, *_toCoinMovePosition);
        const float unit = effect->Parent()->Size().y / kUnitsInScreenHeight;
        const float step = Time::deltaTime * std::abs(kPivotTime - time) * kEffectSpeed * unit;
        effect->anchoredPosition += way.Normalized() * std::min(step, way.Length());
        if (time > _getCoinAnimationPlayTime && !std::exchange(headerHasJumped, true))
            _coinAddAnimation->Play("GetCoin");
    }
    effect->SetActive(false);
    co_await NextFrame();
    effect->SetPosition(_toCoinMovePosition->Position());
    SoundManager::PlaySe("high_coin_get");
}

// --- Tickets

void Brightmoor::ChipRewardDialog::UpdateText(std::int64_t restNum, int maxNum, int getNum) {
    _useNumInfoText->text = Format("{0}/{1}", restNum, maxNum);
    _rewardText->text = Localization::GetText("225", getNum);
}

bool HomeManager::LabelChipReward() {
    const UserAssetsMpo& assets = *User::AssetsData();
    const bool hasClaims = assets.chips_reward_count < assets.chips_reward_limit;
    _chipReward->SetActive(hasClaims);
    if (hasClaims) {
        // In 64 bits: the server's counts are whatever it sent.
        _chipRewardDialog->UpdateText(std::int64_t{assets.chips_reward_limit} - assets.chips_reward_count,
                                      assets.chips_reward_limit, assets.chips_reward_volume);
    }
    return hasClaims;
}

void HomeManager::UpdateChipReward() {
    npcMoveManager->SwitchSelebDogDisplay(LabelChipReward());
}

void HomeManager::OpenChipReward() {
    // The language may have changed since it was labelled.
    if (LabelChipReward()) _chipRewardDialogObject->Open();
}

void HomeManager::PushChipRewardButton() {
    _chipRewardDialogObject->Close();
    WatchVideo(Bind(this, &HomeManager::GetChipReward));
}

Task<> HomeManager::GetChipReward() {
    AdoptAssets(co_await HomeController(Url::Main()).GetChipsReward(User::GenerateId()));
    AssetText::UpdateText(0.5f);
    if (!LabelChipReward()) npcMoveManager->ReturnSelebDog();

    SoundManager::PlaySe("get");
    _chipRewardAnimator->node->SetActive(true);
    co_await WaitUntil([this] { return _chipRewardAnimator->CurrentState().normalizedTime >= 1; });
    _chipRewardAnimator->node->SetActive(false);
}
