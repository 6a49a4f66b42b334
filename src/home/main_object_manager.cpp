/*
 * Runs the safe's balloon from the user's assets record. Update spreads pending income over the
 * machines, brings the stored coins up to the present, then refreshes the texts and the balloon's
 * visibility. Click collects through the casino manager and, on success, starts the coin's flight
 * to the header without waiting for it. Nothing is shown while the record is absent.
 */
#include "home/main_object_manager.h"

#include "core/scope_guard.h"
#include "engine/scene/time.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/slots_basic_tool.h"
#include "foundation/sound_manager.h"
#include "foundation/task_custom.h"
#include "foundation/timer.h"
#include "foundation/tutorial/tutorial_status_manager.h"
#include "home/home_manager.h"
#include "server/client/controllers.h"

namespace {

// In seconds: the coin's flight, and the least time between two spreads of income.
constexpr float duration = 1, _waitTime = 5;

}  // namespace

// The record may not have arrived yet, so it is tested before its coins are read; until then the
// balloon stays hidden.
void MainObjectManager::SetIsDisplay(bool display) {
    _isDisplay = display;
    SwitchDisplaySpeechBaloon(display && User::AssetsData() && User::AssetsData()->aggregate_coin > 0);
}

void MainObjectManager::Update() {
    _waitTimeCount += Time::deltaTime;
    if (!User::AssetsData()) return SwitchDisplaySpeechBaloon(false);
    UserAssetsMpo& assets = *User::AssetsData();
    _debugButton->SetActive(assets.debug);

    // Goes before UpdateAggregateCoin because it measures income from aggregate_datetime as the
    // record holds it now.
    SpreadIncome(assets);
    assets.UpdateAggregateCoin(Timer::NowDateTime());
    textNum->text = SlotsBasicTool::CoinAbbreviatedNotation(assets.aggregate_coin);
    textMaxNum->text = _debugNum->text = SlotsBasicTool::CoinAbbreviatedNotation(assets.storage_limit);
    SwitchDisplaySpeechBaloon(_isDisplay && assets.aggregate_coin > 0);
}

void MainObjectManager::SpreadIncome(const UserAssetsMpo& assets) {
    const TimeSpan unpaid = Timer::NowDateTime() - assets.aggregate_datetime;
    // The division drops a started minute: with a revenue_total of 300, 150 seconds count as 2
    // minutes and give 600.
    const BigInt pending = assets.revenue_total * (unpaid.ticks / TimeSpan::kTicksPerMinute);
    if (pending <= 0 || _waitTimeCount < _waitTime) return;
    // Reset only when income is really spread, so after a quiet spell of 5 seconds or more the
    // next income goes out at once.
    _waitTimeCount = 0;
    _casinoManager->AddSlotCoin(pending);
}

Task<> MainObjectManager::Click() {
    // A second tap during the request ends here. The guard clears the flag however the coroutine
    // ends, by an exception too, so the balloon can be tapped again after a failure.
    if (std::exchange(isCollecting_, true)) co_return;
    const ScopeGuard answered([this] { isCollecting_ = false; });
    try {
        co_await _casinoManager->CollectStoredCoins();
    } catch (const std::runtime_error&) {
        FailTapSpeechBaloon = true;
        throw std::runtime_error("スピーチバルーン通信失敗");
    }
    _homeManager->CheckBadges();
    FireEffect().Forget();
    FailTapSpeechBaloon = false;
    if (TutorialStatusManager::IsInTutorial(TutorialType::Normal) && TapSpeechBaloonInTutrialAction) {
        TapSpeechBaloonInTutrialAction();
    }
}

Task<> MainObjectManager::ClickDebugButton() {
    try {
        User::SetAssetsData(co_await HomeController(Url::Main()).CollectCoinInDebugMode(User::GenerateId()));
    } catch (const std::runtime_error&) {
        throw std::runtime_error("追加通信失敗");
    }
    AssetText::UpdateText(0.5f);
}

Task<> MainObjectManager::FireEffect() {
    effect->node->SetActive(true);
    co_await MoveCoinsAnime();
    // An animator that is not running counts as finished, so the wait cannot hang on one that has
    // stopped.
    const auto hasPlayed = [this] { return !effect->IsRunning() || effect->CurrentState().normalizedTime >= 1; };
    if (co_await TaskCustom::WaitUntilStopByAppQuit(hasPlayed)) co_return;
    effect->node->SetActive(false);
}

Task<> MainObjectManager::MoveCoinsAnime() {
    // The way is measured again at each step, so the coin follows the header. At a progress of 0.5
    // it is half way, and at 1 it disappears, just before the sound and the new total.
    co_await Animate(duration, [this](float progress) {
        coinEffectRect->SetActive(progress < 1);
        coinEffectRect->offset = WayTo(*coinEffectRect, *headerCoinRect) * progress;
    });
    SoundManager::PlaySe("high_coin_get");
    AssetText::UpdateText(0.5f);
}
