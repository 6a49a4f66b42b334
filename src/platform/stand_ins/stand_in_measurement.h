// These keep what they are told, for as long as the game runs.
#pragma once

#include <atomic>
#include <map>
#include <optional>

#include "engine/services/measurement.h"
#include "platform/stand_ins/callback_thread.h"

class StandInAnalytics final : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    void CheckDependencies(std::function<void(const std::string&)> done) override;
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        events.push_back({name, parameters});
    }

    std::vector<std::string> EventNames() const;

    // What the dependency check finds wrong.
    std::string problem;

    std::atomic<bool> isCollecting = false;
    std::string userId;
    std::map<std::string, std::string> properties;
    std::vector<Event> events;

private:
    CallbackThread thread_;
};

class StandInAttribution final : public AttributionService {
public:
    void Track(const Event& event) override { events.push_back(event); }

    std::vector<Event> events;
};

class StandInTuner final : public PerformanceTuner {
public:
    std::string Start() override { return "Ok"; }
    void OnUpload(std::function<void(const std::string&)> uploaded) override { upload = std::move(uploaded); }

    // It never uploads by itself.
    std::function<void(const std::string&)> upload;
};

// The one plug-in that the game calls: the install referrer.
class StandInReferrer final : public NativeBridge {
public:
    void CallStatic(const std::string& className, const std::string& method,
                    const std::vector<std::string>& arguments) override;

    // "referrer,click seconds,install seconds". Empty when there is no referrer; nothing when there is no plug-in.
    std::optional<std::string> answer = "";
};
