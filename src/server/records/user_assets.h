// What a player has, and the arithmetic on it that the game and the server must agree on. Each reply brings a new
// record that replaces the last; between replies the game advances tickets and stored coins by the same rules as
// the server. Revenues are coins per minute.
#pragma once

#include <optional>
#include <vector>

#include "core/big_int.h"
#include "server/records/header_records.h"

namespace Kestrel {
enum class Platform { Editor = -2, None, Android, iOS, Amazon, Windows };
}

namespace Brightmoor::WebApi::ServerShared::Home {

struct DiamondVolume {
    DiamondVolume(int paid_android, int paid_ios, int free);
    bool operator==(const DiamondVolume&) const = default;

    int total, paid_android, paid_ios, free;
};

struct UserAssetsMpo : MpoBase {
    using MpoBase::MpoBase;

    RecordText name;
    int icon = 0;
    BigInt coin;              // below zero after payouts that the player could not cover
    int chips = 0;            // the entry tickets
    DateTime chips_datetime;  // the start of the running recovery period
    int free_diamond = 0, paid_diamond_android = 0, paid_diamond_ios = 0;
    int level = 0;
    DateTime insurance_datetime;  // when the insurance ends
    BigInt revenue;               // before the guests' bonus
    BigInt aggregate_coin;        // in the safe, not yet collected
    DateTime aggregate_datetime;  // coins accrue from here
    int voltage = 0;              // percent
    int fever = 0;
    int chips_recovery_time = 0;  // minutes per ticket
    int max_chips_recovery = 0;
    BigInt storage_limit;
    int advertise_count = 0;
    BigInt revenue_total;
    bool debug = false;  // the player is a developer
    RecordText tutorial_state;

    int reward_get_count = 0;
    DateTime reward_get_datetime;
    int reward_max_count = 0;
    BigInt reward_value;
    int reward_interval = 0;
    bool CanRewardGet = false;
    int chips_reward_count = 0, chips_reward_limit = 0, chips_reward_volume = 0;
    bool can_purchase_npc = false;
    int free_roulette_limit = 0, free_roulette_play = 0;
    int paid_roulette_sell = 0, paid_roulette_buy = 0, paid_roulette_count = 0;
    int bank_volume = 0, bank_need = 0, bank_limit = 0;
    DateTime bank_reset_datetime;
    int bank_buy = 0;

    WIRE_MEMBERS(baseParam, name, icon, coin, chips, chips_datetime, free_diamond, paid_diamond_android,
                 paid_diamond_ios, level, insurance_datetime, revenue, aggregate_coin, aggregate_datetime, voltage,
                 fever, chips_recovery_time, max_chips_recovery, storage_limit, advertise_count, revenue_total, debug,
                 tutorial_state, reward_get_count, reward_get_datetime, reward_max_count, reward_value, reward_interval,
                 CanRewardGet, chips_reward_count, chips_reward_limit, chips_reward_volume, can_purchase_npc,
                 free_roulette_limit, free_roulette_play, paid_roulette_sell, paid_roulette_buy, paid_roulette_count,
                 bank_volume, bank_need, bank_limit, bank_reset_datetime, bank_buy)

    // The server's own bookkeeping.
    int id = 0;
    RecordText generate_id;
    int login_bonus_count = 0;
    DateTime login_bonus_datetime, insert_datetime, update_datetime;
    int setting_value = 0;
    DateTime visitor_datetime;
    int revenue_zone = 0, consumed_chips = 0;
    std::optional<DiamondVolume> diamondVolume;

    // The diamonds that can be spent in this build.
    int diamond() const;
    int paid_diamond() const { return paid_diamond_android; }

    // Recovers a ticket for each whole period, up to max_chips_recovery.
    void UpdateChips(DateTime now);
    // Seconds until the next ticket; 0 or less when none is coming.
    int UpdateLeftSeconds(DateTime now, int recoveryTime) const;
    // Adds each whole minute's revenue to the safe, up to storage_limit.
    void UpdateAggregateCoin(DateTime now);
    // The steps of the Normal, Visit and Shop tutorials. Throws std::invalid_argument for a malformed state.
    std::vector<int> GetTutorialState() const;

    // Takes free diamonds first.
    void PaymentDiamond(int volume, Kestrel::Platform platform);
    void AddPaidDiamond(Kestrel::Platform platform, int volume);
    int GetPaidDiamond(Kestrel::Platform platform) const;
    void InitializeDiamondLog();
    // The change since InitializeDiamondLog, if any.
    std::optional<DiamondVolume> CheckDiamondChange() const;
    void SetRevenueTotal(int npcValue);
    // Starts the daily allowances again.
    void SetLoginBonusStatus();
    void ResetBank();
};

}  // namespace Brightmoor::WebApi::ServerShared::Home

using namespace Brightmoor::WebApi::ServerShared::Home;
