/*
 * Keeps the number each counter shows apart from the number it should reach, so that new assets
 * and the count towards them can come at different times. Note shows a first value at once; a
 * later one that differs is parked, and holds off AddValue until UpdateText releases it. AddValue
 * then fixes the end of the count and either starts Count or sets the number directly. The static
 * calls find the counters through one shared list that Awake fills.
 */
#include "foundation/asset_text.h"

#include <utility>

#include "engine/flow/waits.h"
#include "engine/scene/time.h"
#include "foundation/data.h"
#include "foundation/slots_basic_tool.h"

std::vector<Ref<AssetText>>& AssetText::LiveCounters() {
    std::erase(AssetTextList, nullptr);
    return AssetTextList;
}

// Not in Start: a manager that starts earlier in the frame may already set the assets.
void AssetText::Awake() {
    if (!text) text = node->Get<Text>();
    LiveCounters().emplace_back(this);
}

void AssetText::OnAssetsUpdated(const UserAssetsMpo& mpo) {
    for (const Ref<AssetText>& counter : LiveCounters()) {
        if (!counter->isTempValue) counter->Note(counter->ValueIn(mpo));
    }
}

void AssetText::SetTempDiamondValue(int value) {
    for (const Ref<AssetText>& counter : LiveCounters()) {
        if (counter->assetType != AssetType::Diamond) continue;
        // A counter that has no value yet belongs to the scene from here on; one that already has
        // a value takes this one too, but goes on following the assets.
        counter->isTempValue |= !counter->isInitialized;
        counter->Note(value);
    }
}

void AssetText::Note(const BigInt& value) {
    if (!std::exchange(isInitialized, true)) SetBigIntValue(value);
    afterBigIntValue = value;
    isWaiting = value != bigIntValue;
    // What is shown is right, so an older count or target would only lead away from it.
    if (!isWaiting) std::exchange(counting, {}).Stop();
}

void AssetText::UpdateText(float time) {
    for (const Ref<AssetText>& counter : LiveCounters()) {
        // The flag is cleared before the call, because AddValue returns at once while it is set.
        if (std::exchange(counter->isWaiting, false)) counter->ChangeValue(counter->afterBigIntValue, time);
    }
}

int AssetText::Chips() {
    return FirstShown(AssetType::Chip).ClampToInt();
}
BigInt AssetText::Coin() {
    return FirstShown(AssetType::Coin);
}

BigInt AssetText::FirstShown(AssetType type) {
    for (const Ref<AssetText>& counter : LiveCounters()) {
        if (counter->assetType == type) return counter->bigIntValue;
    }
    return 0;
}

BigInt AssetText::ValueIn(const UserAssetsMpo& mpo) const {
    if (assetType == AssetType::Coin) return mpo.coin;
    return assetType == AssetType::Chip ? mpo.chips : mpo.diamond();
}

void AssetText::SetBigIntValue(const BigInt& value) {
    bigIntValue = value;
    text->text = assetType == AssetType::Coin ? SlotsBasicTool::CoinAbbreviatedNotation(value) : value.ToString();
}

BigInt AssetText::Stopped(const BigInt& diff) const {
    const BigInt target = bigIntValue + diff;
    if (assetType == AssetType::Coin) return target;
    // With a maximum of 99, 90 shown and 20 more stop at 99. The sum is a BigInt, so it does not
    // overflow before the limit applies.
    if (bigIntValue >= 0 && diff >= 0) return std::min<BigInt>(target, countStopMaxNum);
    if (bigIntValue < 0 && diff < 0) return std::max<BigInt>(target, countStopMinNum);
    return target;
}

void AssetText::AddValue(const BigInt& diff, float time) {
    if (isWaiting) return;
    std::exchange(counting, {}).Stop();
    countingTo = Stopped(diff);
    if (time > 0 && node->IsActiveInHierarchy()) {
        counting = StartRoutine(Count(bigIntValue, time));
    } else {
        SetBigIntValue(countingTo);
    }
}

Task<> AssetText::Count(BigInt start, float time) {
    const BigInt diff = countingTo - start;
    for (float elapsed = 0; elapsed < time && !isWaiting; elapsed += Time::deltaTime) {
        // Coins move by whole thousandths in BigInt arithmetic, which keeps digits that a double
        // would lose: from 100 to 600, a quarter of the way gives 100 + 500 * 250 / 1000 = 225.
        SetBigIntValue(assetType == AssetType::Coin ? start + diff * static_cast<int>(elapsed / time * 1000) / 1000
                                                    : start + BigInt::FromDouble(diff.ToDouble() * elapsed / time));
        co_await NextFrame();
    }
    // The loop ends short of the target, or early when a new value is parked; this shows the exact
    // end of the count in both cases.
    SetBigIntValue(countingTo);
}

void AssetText::Update() {
    if (assetType != AssetType::Chip || !User::AssetsData()) return;
    // Tickets follow the assets at once, also those that the recovery clock adds, so a count of them never shows.
    afterBigIntValue = User::AssetsData()->chips;
    // Changes nothing while a value is parked, but the parked target has just been brought up to
    // date.
    ChangeValue(afterBigIntValue, 0);
}

// Switching the node off ends the count, which must not leave a number from half way.
void AssetText::OnDisable() {
    if (counting.IsDone()) return;
    std::exchange(counting, {}).Stop();
    SetBigIntValue(countingTo);
}
