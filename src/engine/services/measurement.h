// The outside services that the game only reports to, or asks once. Each is reached through Application::Service and
// called on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

class AnalyticsService {
public:
    static constexpr const char* kLoginEvent = "login";

    struct Parameter {
        std::string name;
        std::variant<std::int32_t, std::int64_t, double, std::string> value;

        bool operator==(const Parameter&) const = default;
    };

    virtual ~AnalyticsService() = default;
    // `done` is called on another thread, with the name of what is wrong or with nothing.
    virtual void CheckDependencies(std::function<void(const std::string& problem)> done) = 0;
    // May be called on any thread.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {}) = 0;
};

class AttributionService {
public:
    struct Event {
        std::string token;
        double revenue = 0;
        std::string currency, transactionId;
    };

    virtual ~AttributionService() = default;
    virtual void Track(const Event& event) = 0;
};

class PerformanceTuner {
public:
    virtual ~PerformanceTuner() = default;
    // Gives the name of its result code.
    virtual std::string Start() = 0;
    virtual void OnUpload(std::function<void(const std::string& requestName)> uploaded) = 0;
};

// The way to the device's plug-ins. A plug-in answers later, with a text message to a node that it is told the name of.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    // Throws when the device has no such plug-in.
    virtual void CallStatic(const std::string& className, const std::string& method,
                            const std::vector<std::string>& arguments) = 0;
};
