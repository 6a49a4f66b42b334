/*
 * Sends one event at most once, if Measure is called inside a time window after the first use. The
 * time of first use and the finished flag are kept in the preferences under SaveKey, so the window
 * spans several runs. Delete removes both, and the next Measure starts a new window.
 */
#include "services/analytics/continuous_measurement.h"

#include "core/log.h"
#include "engine/application.h"
#include "engine/services/measurement.h"
#include "foundation/preference.h"
#include "services/analytics/firebase_event_manager.h"

namespace Brightmoor::Firebase {

void ContinuousMeasurement::Measure() {
    if (IsFinish()) return;
    const DateTime now = LocalNow();
    if (FirstTime() == DateTime()) SetFirstTime(now);
    const DateTime start = FirstTime().AddSeconds(Next);
    // Both ends count. With the integers 24 and 24 the window opens 86400 seconds after the first
    // use and closes at 172800. The first call sets the first time to now, so with a positive Next
    // it ends here.
    if (now < start || now > start.AddSeconds(Period)) return;
    // Past the ready flag: this event has no second chance.
    Application::Service<AnalyticsService>().LogEvent(EventName);
    SetIsFinish(true);
}

void ContinuousMeasurement::Delete() {
    Preferences::DeleteKey(SaveKey + FirstTimeSaveKey);
    Preferences::DeleteKey(SaveKey + IsFinishSaveKey);
    Preferences::Save();
}

DateTime ContinuousMeasurement::FirstTime() {
    const std::string text = Preferences::GetString(SaveKey + FirstTimeSaveKey);
    if (text.empty()) return {};
    const auto [time, cast] = FirebaseEventManager::ReadStoredTime(text);
    // A time that was not stored as ticks is written back as ticks. For an unreadable text that
    // time is now, so the window starts over.
    if (cast != 1) SetFirstTime(time);
    Log::Info("ContinuousMeasurement: cast{0}", cast);
    return time;
}

void ContinuousMeasurement::SetFirstTime(DateTime time) {
    Preference<std::string>{SaveKey + FirstTimeSaveKey}.Set(ToText(time.Ticks()));
}

bool ContinuousMeasurement::IsFinish() const {
    return Preference<bool>{SaveKey + IsFinishSaveKey}();
}

void ContinuousMeasurement::SetIsFinish(bool isFinish) {
    Preference<bool>{SaveKey + IsFinishSaveKey}.Set(isFinish);
}

}  // namespace Brightmoor::Firebase
