/*
 * Advances a player's tickets and stored coins to a given time and keeps the diamond balances.
 * When something is credited, its clock moves by the whole periods credited and not to now, so the
 * remainder counts next time. Sums of ints are made in 64 bits and clamped by Saturated.
 * CheckDiamondChange compares with the snapshot from InitializeDiamondLog, so that has to run
 * before the payment to be measured.
 */
#include "server/records/user_assets.h"

#include <algorithm>
#include <limits>

#include "core/strings.h"

namespace Brightmoor::WebApi::ServerShared::Home {
namespace {

int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::int64_t WholeMinutes(TimeSpan span) {
    return span.ticks / TimeSpan::kTicksPerMinute;
}

TimeSpan Minutes(std::int64_t minutes) {
    return {minutes * TimeSpan::kTicksPerMinute};
}

}  // namespace

DiamondVolume::DiamondVolume(int paid_android, int paid_ios, int free)
    : total(Saturated(std::int64_t{paid_android} + paid_ios + free)),
      paid_android(paid_android),
      paid_ios(paid_ios),
      free(free) {}

int UserAssetsMpo::diamond() const {
    return Saturated(std::int64_t{free_diamond} + paid_diamond_android);
}

void UserAssetsMpo::UpdateChips(DateTime now) {
    if (chips >= max_chips_recovery) {
        // Holds the clock at now while the tickets are full, so that one spent later does not find
        // a backlog of periods. A count above the maximum is not cut.
        chips_datetime = now;
        return;
    }
    const std::int64_t periods =
        chips_recovery_time == 0 ? 0 : WholeMinutes(now - chips_datetime) / chips_recovery_time;
    if (periods < 1) return;
    chips = Saturated(std::min<std::int64_t>(chips + periods, max_chips_recovery));
    // With 3 of 5 tickets, 10 minutes each and 25 minutes gone, 2 tickets are added and the clock
    // moves 20 minutes; the other 5 count toward the next period.
    chips_datetime = chips_datetime + Minutes(periods * chips_recovery_time);
}

// With recoveryTime 10 and 25 seconds gone the result is 575. A period that has run out but is not
// yet credited gives 0 or less, so call UpdateChips first.
int UserAssetsMpo::UpdateLeftSeconds(DateTime now, int recoveryTime) const {
    if (chips >= max_chips_recovery) return 0;
    return Saturated(std::int64_t{recoveryTime} * 60 - (now - chips_datetime).ticks / TimeSpan::kTicksPerSecond);
}

void UserAssetsMpo::UpdateAggregateCoin(DateTime now) {
    // The clock is not moved while the safe is full, so whoever empties it must also set
    // aggregate_datetime, or the minutes spent full are paid out.
    if (aggregate_coin >= storage_limit) return;
    const std::int64_t minutes = WholeMinutes(now - aggregate_datetime);
    if (minutes == 0) return;
    const BigInt gain = revenue_total * minutes;
    // With a positive revenue, a now before aggregate_datetime gives a negative gain, which must
    // not take coins out of the safe.
    if (gain.Sign() <= 0) return;
    aggregate_coin = std::min(aggregate_coin + gain, storage_limit);
    aggregate_datetime = aggregate_datetime + Minutes(minutes);
}

std::vector<int> UserAssetsMpo::GetTutorialState() const {
    std::vector<int> steps;
    for (const std::string& part : Split(tutorial_state, "_")) {
        const std::optional<int> step = TryParseInt(part);
        if (!step) throw std::invalid_argument("Malformed tutorial state: " + tutorial_state);
        steps.push_back(*step);
    }
    return steps;
}

void UserAssetsMpo::PaymentDiamond(int volume, Kestrel::Platform platform) {
    const int left = Saturated(std::int64_t{free_diamond} - volume);
    free_diamond = std::max(left, 0);
    // Paying 50 with 30 free leaves -20: the free ones drop to 0 and 20 come off the platform's
    // paid ones. Those can go below zero, so check the balance beforehand.
    if (left < 0) AddPaidDiamond(platform, left);
}

// Platforms other than Android and iOS have no paid balance: it reads as 0 and nothing is stored.
void UserAssetsMpo::AddPaidDiamond(Kestrel::Platform platform, int volume) {
    const int sum = Saturated(std::int64_t{GetPaidDiamond(platform)} + volume);
    if (platform == Kestrel::Platform::Android) paid_diamond_android = sum;
    if (platform == Kestrel::Platform::iOS) paid_diamond_ios = sum;
}

int UserAssetsMpo::GetPaidDiamond(Kestrel::Platform platform) const {
    if (platform == Kestrel::Platform::Android) return paid_diamond_android;
    return platform == Kestrel::Platform::iOS ? paid_diamond_ios : 0;
}

void UserAssetsMpo::InitializeDiamondLog() {
    diamondVolume.emplace(paid_diamond_android, paid_diamond_ios, free_diamond);
}

std::optional<DiamondVolume> UserAssetsMpo::CheckDiamondChange() const {
    if (!diamondVolume) return std::nullopt;
    const DiamondVolume change(Saturated(std::int64_t{paid_diamond_android} - diamondVolume->paid_android),
                               Saturated(std::int64_t{paid_diamond_ios} - diamondVolume->paid_ios),
                               Saturated(std::int64_t{free_diamond} - diamondVolume->free));
    // Looking at total alone would miss 10 free diamonds traded for 10 paid ones, which adds up to
    // 0.
    if (change == DiamondVolume(0, 0, 0)) return std::nullopt;
    return change;
}

void UserAssetsMpo::SetRevenueTotal(int npcValue) {
    // Multiplies before dividing, as npcValue / 100 alone would be 0 for values below 100. A
    // revenue of 200 with advertise_count 3 and npcValue 5 gives 200 + 30 = 230.
    revenue_total = revenue + revenue * advertise_count * npcValue / 100;
}

void UserAssetsMpo::SetLoginBonusStatus() {
    reward_get_count = consumed_chips = chips_reward_count = free_roulette_play = paid_roulette_buy = 0;
    CanRewardGet = true;
}

void UserAssetsMpo::ResetBank() {
    bank_volume = bank_buy = 0;
}

}  // namespace Brightmoor::WebApi::ServerShared::Home
