#pragma once

#include <optional>
#include <string>

#include "core/date_time.h"

namespace Brightmoor::Firebase {

// An event that is sent once, and only if the game is used within a window of time after it was first used.
class ContinuousMeasurement {
public:
    static constexpr const char* FirstTimeSaveKey = ".FirstTime";
    static constexpr const char* IsFinishSaveKey = ".IsFinish";

    // The window starts `next` after the first use and lasts `period`: in seconds, or as integers in hours.
    ContinuousMeasurement(double next, double period, const std::string& eventName,
                          const std::optional<std::string>& saveKey = {})
        : Next(next), Period(period), EventName(eventName), SaveKey(saveKey.value_or(eventName)) {}
    ContinuousMeasurement(int next, int period, const std::string& eventName,
                          const std::optional<std::string>& saveKey = {})
        : ContinuousMeasurement(next * 3600.0, period * 3600.0, eventName, saveKey) {}

    void Measure();
    void Delete();

    // The default date-time before the first use.
    DateTime FirstTime();
    void SetFirstTime(DateTime time);
    bool IsFinish() const;
    void SetIsFinish(bool isFinish);

    double Next, Period;
    std::string EventName, SaveKey;
};

}  // namespace Brightmoor::Firebase
