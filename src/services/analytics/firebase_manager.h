// The analytics service behind a ready flag: whatever is reported before the service says that it is usable is dropped.
#pragma once

#include <any>

#include "engine/services/measurement.h"

struct FirebaseManager {
    // Returns at once; the flag is set from another thread.
    static void InitializeFirebase();
    static bool IsInitialized();

    struct Analytics {
        static void InitializeAnalytics();
        static void SetUserId(const std::string& userId);
        static void SetUserProperty(const std::string& name, const std::string& property);
        static void SendEventLogin();
        // The value is an int, std::int64_t, float, double or text, or empty for an event without a parameter.
        static void SendEvent(const std::string& name, const std::string& parameterName = {},
                              const std::any& parameterValue = {});
        static void SendEvent(const std::string& name, const std::vector<AnalyticsService::Parameter>& parameters);
    };
};
