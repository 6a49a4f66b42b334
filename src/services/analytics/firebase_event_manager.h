// The funnel: the events and user properties that the features report. Neither call ever throws.
//
//     FirebaseEventManager::UpdateFirebaseStateEvent(EventName::objects_upgrade);
//     FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName::tutorial, 4);
//
// The properties and the time of the first start are kept in Data::AnalyticsData, which also travels to the server so
// that a takeover carries it along: "v0_v1_..._v7_@ticks", in local time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/statics.h"

class FirebaseEventManager {
public:
    // The order is that of the tables, and for the properties that of the stored text.
    enum class EventName {
        start_in24h,
        start_over24h,
        objects_upgrade,
        buy_npc,
        use_diamonds,
        no_chips_in24h,
        rewards_in24h,
        rewards,
        play_slots,
        fever_in24h,
        select,
        fever,
        login_bonus,
        login_bonus_r
    };
    enum class PropertyName {
        tutorial,
        visit_tutorial,
        shop_tutorial,
        shop_open_timing_in24,
        shop_open_timing_over24,
        second_boot_time_m,
        first_remaining_chips,
        first_no_spin
    };

    enum class SaveType {
        Type1,  // only a larger value
        Type2,  // only until there is one above 0
        Type3,  // always
        Type4,  // only until either of the two shop-open timings has one
    };

    struct FirebaseState {
        std::string stateName;
        SaveType saveType = SaveType::Type3;
        // True: only once 24 hours have passed since the first start. False: only until then.
        std::optional<bool> is24Over;
        int value = 0;
    };
    using Table = std::vector<FirebaseState>;

    static constexpr char SplitChar1 = '_', SplitChar2 = '@';

    static void UpdateFirebaseStateEvent(EventName eventName);
    static void UpdateFirebaseStateProperty(PropertyName propertyName, int value);

    // Throws for a malformed text.
    static void LoadFirebaseProperty();
    static std::string SaveFirebaseProperty(bool isCreate);
    // Drops what was loaded, for when the stored text has been deleted.
    static void Forget();
    // True when the row's gate and rule let the value in; the row then has it.
    static bool JudgeUpdate(Table& firebaseState, const std::string& stateName, int value);

    static double SecondBootMinutes();
    static bool Is24Over();

    static bool AsStringToTicks(const std::string& text);
    static bool AsStringToDateTime(const std::string& text);
    static bool IsNormalDateTimeFormat(DateTime dateTime);

    // A stored time is ticks (cast 1). Older versions wrote a date-time text (2); anything else counts as now (3).
    struct StoredTime {
        DateTime time;
        int cast;
    };
    static StoredTime ReadStoredTime(const std::string& text);

    // The player was not yet registered when the title started, at any start of it in this run.
    static inline bool& IsFirstLogin = Static(false);
    static inline bool& IsPropertyLoaded = Static(false);
    static inline auto& StartupTime = Static<DateTime>();

private:
    static Table& FirebaseEventStates;
    static Table& FirebasePropertyStates;
};

using EventName = FirebaseEventManager::EventName;
using PropertyName = FirebaseEventManager::PropertyName;

// By the device's own clock and zone.
DateTime LocalNow();
