/*
 * Decides which events and user properties may be reported, and passes those on to
 * FirebaseManager::Analytics. Both Update functions load the stored text on first use, ask
 * JudgeUpdate, and then send; a property is also written back to Data::AnalyticsData, an event is
 * not. The time of the first start comes from the same text and drives the 24-hour gates, so the
 * load has to precede the judging. Exceptions from any of these steps end in a log line.
 */
#include "services/analytics/firebase_event_manager.h"

#include <algorithm>

#include "core/log.h"
#include "core/strings.h"
#include "engine/application.h"
#include "foundation/data.h"
#include "services/analytics/firebase_manager.h"

namespace {

using enum FirebaseEventManager::SaveType;

constexpr bool kFirstDayOnly = false, kAfterFirstDay = true;
constexpr const char* kShopIn24 = "shop_open_timing_in24";
constexpr const char* kShopOver24 = "shop_open_timing_over24";

bool HasShopTiming(const FirebaseEventManager::FirebaseState& row) {
    return (row.stateName == kShopIn24 || row.stateName == kShopOver24) && row.value > 0;
}

}  // namespace

// A row with a name alone gets Type3 and no gate, so JudgeUpdate lets it through each time.
FirebaseEventManager::Table& FirebaseEventManager::FirebaseEventStates = Static(Table{
    {"start_in24h", Type3, kFirstDayOnly},
    {"start_over24h", Type3, kAfterFirstDay},
    {"objects_upgrade"},
    {"buy_npc"},
    {"use_diamonds"},
    {"no_chips_in24h", Type3, kFirstDayOnly},
    {"rewards_in24h", Type3, kFirstDayOnly},
    {"rewards"},
    {"play_slots"},
    {"fever_in24h", Type3, kFirstDayOnly},
    {"select"},
    {"fever"},
    {"login_bonus"},
    {"login_bonus_r"},
});

// A row's position is also its place in the stored text. A new row belongs at the end, in both the
// table and the enum: inserted further up, it would take over the value of the row that stood
// there.
FirebaseEventManager::Table& FirebaseEventManager::FirebasePropertyStates = Static(Table{
    {"tutorial", Type1},
    {"visit_tutorial", Type1},
    {"shop_tutorial", Type1},
    {kShopIn24, Type2, kFirstDayOnly},
    {kShopOver24, Type2, kAfterFirstDay},
    {"second_boot_time_m", Type2},
    {"first_remaining_chips", Type2},
    {"first_no_spin", Type2},
});

DateTime LocalNow() {
    const Clock& clock = CurrentPlatform().clock;
    return clock.UtcNow() + clock.LocalOffset();
}

void FirebaseEventManager::UpdateFirebaseStateEvent(EventName eventName) try {
    // Needed for events too: their gates compare against StartupTime, which this load sets.
    if (!IsPropertyLoaded) LoadFirebaseProperty();
    const std::string& name = FirebaseEventStates.at(static_cast<std::size_t>(eventName)).stateName;
    if (!JudgeUpdate(FirebaseEventStates, name, 0)) return;
    FirebaseManager::Analytics::SendEvent(name);
    Log::Info("SendEvent: {0}", name);
} catch (const std::exception& failure) {
    Log::Error("UpdateFirebaseStateEvent error: {0}", failure);
}

void FirebaseEventManager::UpdateFirebaseStateProperty(PropertyName propertyName, int value) try {
    if (!IsPropertyLoaded) LoadFirebaseProperty();
    const std::string& name = FirebasePropertyStates.at(static_cast<std::size_t>(propertyName)).stateName;
    if (!JudgeUpdate(FirebasePropertyStates, name, value)) return;
    // Stored before it is sent, so the value is kept even when the service is not ready and the
    // property is dropped.
    const std::string stored = SaveFirebaseProperty(false);
    FirebaseManager::Analytics::SetUserProperty(name, ToText(value));
    Log::Info("SetUserProperty: {0}, {1}, {2}", name, value, stored);
} catch (const std::exception& failure) {
    Log::Error("UpdateFirebaseStateProperty error: {0}", failure);
}

bool FirebaseEventManager::JudgeUpdate(Table& firebaseState, const std::string& stateName, int value) {
    const auto row = std::ranges::find(firebaseState, stateName, &FirebaseState::stateName);
    // A gate must equal the present answer of Is24Over. 25 hours after the first start,
    // shop_open_timing_in24 is refused and shop_open_timing_over24 may pass.
    if (row == firebaseState.end() || (row->is24Over && *row->is24Over != Is24Over())) return false;

    const bool isShopTiming = stateName == kShopIn24 || stateName == kShopOver24;
    // With 4 in the row, 3 and 4 are refused and 5 passes. A fresh row holds 0, so 0 is refused as
    // well.
    if (row->saveType == Type1 && row->value >= value) return false;
    // A 0 still passes while the row holds 0, and does not close it; the first value above 0 does.
    if (row->saveType == Type2 && row->value > 0) return false;
    if (row->saveType == Type4 && isShopTiming && std::ranges::any_of(firebaseState, HasShopTiming)) return false;
    row->value = value;
    return true;
}

std::string FirebaseEventManager::SaveFirebaseProperty(bool isCreate) {
    std::string text;
    // Each value is followed by its separator, the last one too: 4, 0, 1, 0, 0, 12, 0, 0 become
    // "4_0_1_0_0_12_0_0_", then "@" and the ticks.
    for (const FirebaseState& row : FirebasePropertyStates) text += ToText(row.value) + SplitChar1;
    // On creation StartupTime is not set yet, so the present time is written as the first start.
    // LoadFirebaseProperty then reads it back from the text.
    Data::AnalyticsData.Set(text + SplitChar2 + ToText((isCreate ? LocalNow() : StartupTime).Ticks()));
    return Data::AnalyticsData();
}

void FirebaseEventManager::LoadFirebaseProperty() {
    const std::string text = Data::AnalyticsData().empty() ? SaveFirebaseProperty(true) : Data::AnalyticsData();
    const std::vector<std::string> parts = Split(text, {&SplitChar2, 1});
    const std::vector<std::string> values = Split(parts[0], {&SplitChar1, 1});
    for (std::size_t i = 0; i < FirebasePropertyStates.size(); ++i) {
        if (i >= values.size()) {
            Log::Error("firebaseData error");
        } else if (const std::optional<int> value = TryParseInt(values[i])) {
            // An empty or missing piece leaves the row as it is. Any other text that is not a
            // number throws.
            FirebasePropertyStates[i].value = *value;
        } else if (!values[i].empty()) {
            throw std::invalid_argument("Not a number: " + values[i]);
        }
    }
    if (parts.size() < 2) throw std::invalid_argument("The time of the first start is missing");

    const auto [time, cast] = ReadStoredTime(parts[1]);
    // Set before the save below, which writes StartupTime. That save turns an older or unreadable
    // time into ticks, so the next load reads it with cast 1.
    StartupTime = time;
    if (cast != 1) SaveFirebaseProperty(false);
    Log::Info("LoadFirebaseProperty: cast{0}", cast);
    // Set last: if anything above throws, the next report tries the load again.
    IsPropertyLoaded = true;
}

void FirebaseEventManager::Forget() {
    // The rows must be zeroed here, since a load skips missing values and would leave the old ones
    // standing.
    for (FirebaseState& row : FirebasePropertyStates) row.value = 0;
    IsPropertyLoaded = false;
}

double FirebaseEventManager::SecondBootMinutes() {
    if (!IsPropertyLoaded) LoadFirebaseProperty();
    return (LocalNow() - StartupTime).TotalMinutes();
}

bool FirebaseEventManager::Is24Over() {
    // Whole days count: 23 hours 59 minutes give 0 and false, 24 hours give 1 and true. Unlike
    // SecondBootMinutes this does not load the properties, so StartupTime must be in place
    // already.
    return (LocalNow() - StartupTime).Days() > 0;
}

FirebaseEventManager::StoredTime FirebaseEventManager::ReadStoredTime(const std::string& text) {
    // Ticks are tried first, so a text that parses as a whole number is never read as a date.
    if (AsStringToTicks(text)) return {DateTime::FromTicks(*TryParseInt64(text)), 1};
    if (AsStringToDateTime(text)) return {*DateTime::TryParse(text), 2};
    return {LocalNow(), 3};
}

bool FirebaseEventManager::AsStringToTicks(const std::string& text) {
    const bool parses = TryParseInt64(text).has_value();
    if (!parses && !text.empty()) Log::Info("AsStringToLong failed");
    return parses;
}

bool FirebaseEventManager::AsStringToDateTime(const std::string& text) {
    const bool parses = DateTime::TryParse(text).has_value();
    if (!parses && !text.empty()) Log::Info("AsStringToDateTime failed");
    return parses;
}

bool FirebaseEventManager::IsNormalDateTimeFormat(DateTime dateTime) {
    // Prints the time and parses the result, to see whether its text form can be read back.
    const bool parses = DateTime::TryParse(dateTime.ToString()).has_value();
    if (!parses) Log::Info("IsNormalDateTimeFormat not normal: {0}", dateTime);
    return parses;
}
