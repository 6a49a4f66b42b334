/*
 * Keeps the coin ledgers of the casino floor: each machine's share, the coins in the air and the
 * batch not yet reported. A tap moves a share into the latter two at once; the landing settles the
 * one in the local assets, and a timed request settles the other with the server. InitializeSlots
 * has to come first, as taps, new income and the frame update are ignored until it has run. The
 * counts of flights and of batches under way decide when the update may go on and when a reply may
 * replace the local assets.
 */
#include <numeric>

#include "core/log.h"
#include "core/scope_guard.h"
#include "engine/flow/waits.h"
#include "engine/scene/time.h"
#include "foundation/asset_text.h"
#include "foundation/data.h"
#include "foundation/handoff/home_handoff.h"
#include "foundation/helpers/object_utility.h"
#include "foundation/sound_manager.h"
#include "foundation/timer.h"
#include "server/client/controllers.h"
#include "town/floor/casino_manager.h"

using TownPlan::kMachines;

namespace {

// In seconds: a coin's flight, the moment in it when the header reacts, and the counters' run.
constexpr float _coinParticlePlayTime = 0.8f, _getCoinAnimationPlayTime = 0.72f, kCountSeconds = 0.5f;
// Seconds between two checks of the glow, and between two batches.
constexpr float _checkSpanTime = 60, kBatchSeconds = 1;

// The machines for which it holds.
std::vector<int> MachinesWhere(const std::function<bool(int)>& holds) {
    std::vector<int> machines;
    for (int machine = 0; machine < kMachines; ++machine) {
        if (holds(machine)) machines.push_back(machine);
    }
    return machines;
}

}  // namespace

// --- The shares and the glow

void CasinoManager::InitializeSlots() {
    // The flags are cleared first because the next check counts the lit machines to learn how many
    // to light. Outside the tutorial that check also brings aggregate_coin up to date, so it has
    // to precede Split.
    _activeGetableSlotFlg = {};
    _addCoinNum = {};
    CheckStrageCoinOverSetSlotNum();
    Split(User::AssetsData()->aggregate_coin);
    // The last sprite is the cashier's and keeps its place. std::ssize is signed, so an empty list
    // gives -1 and no pass.
    for (int id = 0; id < std::ssize(_coinParticles) - 1; ++id) {
        _coinParticles[id]->anchoredPosition = TownPlan::MachineCenter(id);
    }
    _slotCoinInitialized = true;
}

// The last machine takes the remainder, so that the shares add up exactly: 100 coins over 18
// machines make 5 each and 15 in the last.
void CasinoManager::Split(const BigInt& coins) {
    _collectSlotCoinNum.fill(coins / kMachines);
    _collectSlotCoinNum.back() += coins % kMachines;
}

void CasinoManager::AddSlotCoin(BigInt value) {
    if (!_slotCoinInitialized) return;
    const BigInt limit = User::AssetsData()->storage_limit, cap = limit / kMachines;
    // The sum starts from `value`, so it is the total after the addition. Beyond the limit the
    // surplus is dropped and every machine is filled evenly.
    if (std::accumulate(_collectSlotCoinNum.begin(), _collectSlotCoinNum.end(), value) > limit) return Split(limit);

    std::vector<int> withRoom = MachinesWhere([&](int machine) { return _collectSlotCoinNum[machine] < cap; });
    // Each pass draws a machine and takes it off the list, so the loop ends after one visit to
    // each at most. With a cap of 100, a share of 70 takes 30 of 50 new coins, and the other 20 go
    // on to the next machine.
    while (value > 0 && !withRoom.empty()) {
        BigInt& share = _collectSlotCoinNum[ObjectUtility::GetRemoveRandom(withRoom)];
        const BigInt added = std::min(value, cap - share);
        share += added;
        value -= added;
    }
    // Left over only when all machines are at the cap, through the rounding of the division: a
    // limit of 1000 gives a cap of 55, hence 990 in all, and up to 10 more belong in the last one.
    if (value > 0) _collectSlotCoinNum.back() += value;
}

void CasinoManager::CheckStrageCoinOverSetSlotNum() {
    if (IsTutorial) return;
    UserAssetsMpo& assets = *User::AssetsData();
    assets.UpdateAggregateCoin(Timer::NowDateTime());
    // At least 1, so that a limit below the number of machines does not lead to a division by
    // zero.
    const BigInt perMachine = std::max<BigInt>(assets.storage_limit / kMachines, 1);
    // With a limit of 1800 each machine stands for 100 coins, so 450 stored coins light 4. The
    // clamp matters when rounding makes the quotient too large: 35 of 35 coins would ask for 35
    // machines.
    const int target = std::clamp((assets.aggregate_coin / perMachine).ClampToInt(), 0, kMachines);

    // Only the difference is changed, at random, so machines that are rightly lit stay lit. A
    // negative number puts that many out, and the candidates are then the lit ones.
    const int missing = target - static_cast<int>(std::ranges::count(_activeGetableSlotFlg, true));
    const bool lighting = missing > 0;
    std::vector<int> candidates =
        MachinesWhere([&](int machine) { return _activeGetableSlotFlg[machine] != lighting; });
    for (int i = 0; i < std::abs(missing); ++i) SetGlow(ObjectUtility::GetRemoveRandom(candidates), lighting);
}

// Flag and animation change together here, which lets RestoreSlotAnimation replay the flags on new
// machines. slotList must already hold the machine, or `at` throws.
void CasinoManager::SetGlow(int machine, bool glows) {
    _activeGetableSlotFlg[machine] = glows;
    slotList.at(machine)->SwitchActiveGetableCoinAnimation(glows);
}

void CasinoManager::RestoreSlotAnimation() {
    for (int machine = 0; machine < kMachines; ++machine) SetGlow(machine, _activeGetableSlotFlg[machine]);
}

void CasinoManager::CollectUpdate() {
    // A flight stops the batch's clock as well as the glow check, so taps in quick succession are
    // gathered into one request.
    if (!_slotCoinInitialized || IsTutorial || flights_ > 0) return;
    _checkSpanCount += Time::deltaTime;
    if (_checkSpanCount >= _checkSpanTime) {
        CheckStrageCoinOverSetSlotNum();
        _checkSpanCount = 0;
    }
    SlotTapCountUpdate();
    if (IsSlotTapActive != copySlotTapFlg) {
        copySlotTapFlg = IsSlotTapActive;
        CheckChangeTapActiveState().Forget();
    }
}

// The tap that closed a window must not reach the floor, and another window may be about to open.
Task<> CasinoManager::CheckChangeTapActiveState() {
    // Only switching on waits; switching off takes effect at once.
    if (copySlotTapFlg) co_await WaitFrames(10);
    if (!_slotTapParentTransform) co_return;
    // The state may have changed again during the wait. Copying it anew keeps CollectUpdate from
    // seeing a change that is already applied.
    copySlotTapFlg = IsSlotTapActive;
    _slotTapParentTransform->SetActive(IsSlotTapActive);
}

// --- Taps

void CasinoManager::CheckAddTapSlot(int id) {
    if (!_slotCoinInitialized) return;
    if (id != CASHIERNO) {
        slotList.at(id)->PlayTapAnimation();
        // An empty machine still answers the tap with its animation, but no coin flies and the
        // tutorial does not count it.
        if (_collectSlotCoinNum.at(id) <= 0) return;
    }
    if (IsTutorial && --_tapNuminTutorial == 0) SendTutorialEnd().Forget();
    MoveCoinAnimation(id).Forget();
}

void CasinoManager::CollectAllCoins() {
    MoveCoinAnimation(CASHIERNO).Forget();
}

Task<> CasinoManager::MoveCoinAnimation(int id) {
    if (id >= std::ssize(_coinParticles) || !_coinParticles[id] || !_coinAddAnimation) co_return;
    ++flights_;
    // Lowers the count however the coroutine ends, even when the request throws. Otherwise
    // CollectUpdate would stand still for good.
    const ScopeGuard landed([this] { --flights_; });
    if (id == CASHIERNO) {
        co_await CollectStoredCoins();
    } else {
        ActGetCoinDirectionStart(id);
    }
    // Kept through the flight so that the landing can tell whether the assets have been replaced
    // meanwhile.
    const Shared<UserAssetsMpo> takenFrom = User::AssetsData();

    // The sprite flies by its offset, so it has its place to go back to even when two flights share it.
    const Ref<Node> coin = _coinParticles[id];
    bool headerHasJumped = false;
    co_await Animate(_coinParticlePlayTime, [&](float progress) {
        coin->SetActive(progress < 1);
        coin->offset = WayTo(*coin, *_toCoinMovePosition) * progress;
        // The header jumps once progress passes 0.9, which is 0.72 of 0.8 s. From then on
        // std::exchange returns true on later frames, so it jumps only once.
        if (progress * _coinParticlePlayTime <= _getCoinAnimationPlayTime || std::exchange(headerHasJumped, true))
            return;
        _coinAddAnimation->node->SetActive(true);
        _coinAddAnimation->Play("GetCoin");
    });
    co_await WaitFrames(5);
    coin->offset = {};

    SoundManager::PlaySe("high_coin_get");
    // The cashier's coins came with the server's reply, so crediting them here would count them
    // twice.
    if (id != CASHIERNO) ActGetCoinDirectingEnd(id, takenFrom);
    AssetText::UpdateText(kCountSeconds);
}

void CasinoManager::ActGetCoinDirectionStart(int id) {
    SetGlow(id, false);
    const BigInt share = std::exchange(_collectSlotCoinNum[id], 0);
    Log::Info("スロット番号：{0}/{1}枚回収", id, share);

    UserAssetsMpo& assets = *User::AssetsData();
    // A full safe's clock has stood still, and would otherwise pay for all that time at once.
    if (assets.aggregate_coin >= assets.storage_limit) assets.aggregate_datetime = Timer::NowDateTime();
    // Has to follow the test above, since a safe that has lost a share no longer looks full.
    assets.aggregate_coin -= share;
    // Added to rather than set, as a machine can be refilled and tapped again before its first
    // coin lands. The first landing then credits both shares and the second finds 0.
    _addCoinNum[id] += share;
    _collectCoinNumAll += share;
    HomeHandoff::HomeData->assets = User::AssetsData();
    AssetText::UpdateText(kCountSeconds);
}

void CasinoManager::ActGetCoinDirectingEnd(int id, const Shared<UserAssetsMpo>& takenFrom) {
    // Cleared before the comparison, so that coins taken from replaced assets are not credited by
    // a later landing.
    const BigInt landed = std::exchange(_addCoinNum[id], 0);
    if (takenFrom != User::AssetsData()) return;
    takenFrom->coin += landed;
    HomeHandoff::AdoptAssets(takenFrom);
}

// --- Everything at once

Task<> CasinoManager::CollectStoredCoins() {
    if (collectingAll_.IsDone()) collectingAll_ = PostCollectCoin();
    return collectingAll_;
}

Task<> CasinoManager::PostCollectCoin() {
    EmptyMachines();
    HomeHandoff::AdoptAssets(co_await HomeController(Url::Main()).CollectCoin(User::GenerateId()));
    // Income may have been spread, and even taken, in the meantime.
    EmptyMachines();
}

// Coins in the air are left alone; ActGetCoinDirectingEnd settles those.
void CasinoManager::EmptyMachines() {
    Split(0);
    _collectCoinNumAll = 0;
    for (int machine = 0; machine < kMachines; ++machine) SetGlow(machine, false);
}

// --- The batch

void CasinoManager::SlotTapCountUpdate() {
    _sendSlotTapNumTimeCount += Time::deltaTime;
    if (_sendSlotTapNumTimeCount < kBatchSeconds) return;
    if (_collectCoinNumAll == 0) {
        _sendSlotTapNumTimeCount = 0;
    } else {
        SendBatch().Forget();
    }
}

Task<> CasinoManager::SendBatch() {
    // Emptied before the request, so that taps made while it runs start a new batch. A refused
    // batch is added back to whatever has gathered since.
    const BigInt volume = std::exchange(_collectCoinNumAll, 0);

    ++batchesUnderWay_;
    const ScopeGuard answered([this] { --batchesUnderWay_; });
    Shared<UserAssetsMpo> reply;
    try {
        reply = co_await HomeController(Url::Main()).CollectSlotsCoin(User::GenerateId(), volume.ToString());
    } catch (const Brightmoor::Controllers::DuplicateRequest&) {
        // One of the same amount is under way.
        _collectCoinNumAll += volume;
        co_return;
    }
    _sendSlotTapNumTimeCount = 0;

    // The count is 1 when only this batch is under way, because its guard has not run yet. With
    // another batch, unreported coins or a request for everything pending, this reply may already
    // be out of date, and adopting it could set the local count back.
    const bool isLastWord =
        !IsDestroyed() && batchesUnderWay_ == 1 && _collectCoinNumAll == 0 && collectingAll_.IsDone();
    if (!isLastWord || reply->coin == User::AssetsData()->coin) co_return;
    HomeHandoff::AdoptAssets(reply);
    AssetText::UpdateText(kCountSeconds);
}

Task<> CasinoManager::ReportCollectedCoins() {
    // All three conditions are read again every frame, so coins tapped during the wait are
    // reported too.
    while (_collectCoinNumAll > 0 || batchesUnderWay_ > 0 || !collectingAll_.IsDone()) {
        if (_collectCoinNumAll > 0 && batchesUnderWay_ == 0) co_await SendBatch();
        // A batch that the guard refused waits for the request like it.
        co_await NextFrame();
    }
}

// --- The tap tutorial

void CasinoManager::TutorialInitialize() {
    _slotTapParentTransform->SetParent(*_changeParentInTutorial);
    cashierButton->SetActive(false);
    IsTutorial = true;
    // Only a machine with coins counts, so no more taps are asked for than there are of those.
    _tapNuminTutorial =
        static_cast<int>(std::ranges::count_if(_collectSlotCoinNum, [](auto& share) { return share > 0; }));
    // Any share above 0 lights its machine, however little the safe holds, so the lit machines are
    // the ones that count.
    for (int machine = 0; machine < kMachines; ++machine) SetGlow(machine, _collectSlotCoinNum[machine] > 0);
    // With no coins anywhere no tap could bring the count down to 0, so the tutorial ends at once.
    if (_tapNuminTutorial == 0) SendTutorialEnd().Forget();
}

Task<> CasinoManager::SendTutorialEnd() {
    _slotTapParentTransform->SetParent(*_beforeChangeParent);
    cashierButton->SetActive(true);
    co_await HomeController(Url::Main())
        .CollectSlotsCoin(User::GenerateId(), User::AssetsData()->storage_limit.ToString());
    // Cleared only after the answer, which keeps CollectUpdate from sending batches during the
    // request.
    IsTutorial = false;
    if (TutorialEndAction) TutorialEndAction();
}
