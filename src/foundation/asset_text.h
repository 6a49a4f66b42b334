// The on-screen counters of tickets, coins and diamonds. New assets only give each counter a target; it counts there
// when a screen calls UpdateText, usually as its coins land. Ticket counters also follow the recovery clock.
#pragma once

#include <limits>

#include "core/big_int.h"
#include "core/statics.h"
#include "engine/ui/text.h"
#include "server/records/user_assets.h"

class AssetText : public Component {
public:
    enum class AssetType { Chip = 0, Coin = 1, Diamond = 2 };

    explicit AssetText(AssetType assetType = AssetType::Chip) : assetType(assetType) {}

    static void OnAssetsUpdated(const UserAssetsMpo& mpo);
    static void UpdateText(float time);
    // For the slot scene, which keeps its own count of the diamonds during a visit.
    static void SetTempDiamondValue(int value);
    // What the first counter of the kind shows; 0 when there is none.
    static int Chips();
    static BigInt Coin();

    // Both do nothing while a target is waiting for UpdateText.
    void ChangeValue(const BigInt& value, float time) { AddValue(value - bigIntValue, time); }
    void AddValue(const BigInt& diff, float time);

    int IntValue() const { return bigIntValue.ClampToInt(); }
    const BigInt& BigIntValue() const { return bigIntValue; }
    void SetIntValue(int value) { SetBigIntValue(value); }
    void SetBigIntValue(const BigInt& value);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // The label on the same node if not set.
    Ref<Text> text;
    AssetType assetType;
    // Ticket and diamond counts stop here.
    int countStopMaxNum = std::numeric_limits<int>::max();
    int countStopMinNum = std::numeric_limits<int>::min();

private:
    static std::vector<Ref<AssetText>>& LiveCounters();
    static BigInt FirstShown(AssetType type);
    BigInt ValueIn(const UserAssetsMpo& mpo) const;
    BigInt Stopped(const BigInt& diff) const;
    void Note(const BigInt& value);
    Task<> Count(BigInt start, float time);

    static inline auto& AssetTextList = Static<std::vector<Ref<AssetText>>>();

    // What is shown, and the target that waits for UpdateText. Tickets and diamonds use them too.
    BigInt bigIntValue, afterBigIntValue;
    BigInt countingTo;
    Task<> counting;
    bool isInitialized = false;
    bool isWaiting = false;
    // Shows an amount that a scene keeps, and ignores the assets.
    bool isTempValue = false;
};

// Lets an animation event or a control release the counters.
class AssetTextUpdater : public Component {
public:
    void UpdateText(float time) { AssetText::UpdateText(time); }
};
