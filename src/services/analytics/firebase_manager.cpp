/*
 * Passes reports on to the analytics service, but only once a shared flag says that it is usable.
 * InitializeFirebase has to be called for that: its callback turns collection on and sets the
 * flag. Until then the functions that set a user id or property or send an event return without
 * doing anything. The SendEvent functions also refuse a blank event name.
 */
#include "services/analytics/firebase_manager.h"

#include <atomic>

#include "core/log.h"
#include "core/statics.h"
#include "core/strings.h"
#include "engine/application.h"

namespace {

// Shared with the service's thread, which may outlive the application.
struct ReadyFlag {
    std::shared_ptr<std::atomic<bool>> value = std::make_shared<std::atomic<bool>>(false);
};
auto& ready = Static<ReadyFlag>();

AnalyticsService& Service() {
    return Application::Service<AnalyticsService>();
}

bool IsNamed(const std::string& event) {
    const bool isNamed = !Trim(event).empty();
    if (!isNamed) Log::Error("イベント名ちゃんと入れてね");
    return isNamed;
}

std::optional<decltype(AnalyticsService::Parameter::value)> AsParameter(const std::any& value) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // the exact type only. A bool or an unsigned value therefore falls through to nullopt.
    if (const auto* number = std::any_cast<std::int32_t>(&value)) return *number;
    if (const auto* number = std::any_cast<std::int64_t>(&value)) return *number;
    if (const auto* number = std::any_cast<float>(&value)) return double{*number};
    if (const auto* number = std::any_cast<double>(&value)) return *number;
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return std::string(*text);
    return std::nullopt;
}

}  // namespace

void FirebaseManager::InitializeFirebase() {
    // The service and the flag are looked up here and captured, so the callback needs neither
    // Application nor the statics on its own thread.
    Service().CheckDependencies([service = &Service(), flag = ready.value](const std::string& problem) {
        // After a problem the flag stays false, and later reports go on being dropped.
        if (!problem.empty()) return Log::Error("Could not resolve all analytics dependencies: {0}", problem);
        // Turned on before the flag is set, so whoever sees the flag finds collection enabled.
        service->SetCollectionEnabled(true);
        *flag = true;
    });
}

bool FirebaseManager::IsInitialized() {
    return *ready.value;
}

void FirebaseManager::Analytics::InitializeAnalytics() {
    // Once the flag is set, the callback has already enabled collection. This call does not set
    // the flag itself.
    if (!IsInitialized()) Service().SetCollectionEnabled(true);
}

void FirebaseManager::Analytics::SetUserId(const std::string& userId) {
    if (IsInitialized()) Service().SetUserId(userId);
}

void FirebaseManager::Analytics::SetUserProperty(const std::string& name, const std::string& property) {
    if (IsInitialized()) Service().SetUserProperty(name, property);
}

void FirebaseManager::Analytics::SendEventLogin() {
    SendEvent(AnalyticsService::kLoginEvent);
}

void FirebaseManager::Analytics::SendEvent(const std::string& name, const std::string& parameterName,
                                           const std::any& parameterValue) {
    // The flag comes first, so a blank name is not logged while reports are being dropped anyway.
    if (!IsInitialized() || !IsNamed(name)) return;
    if (Trim(parameterName).empty()) {
        // Without a parameter name, an empty value means a plain event; a value that has no name
        // is logged and nothing is sent.
        return parameterValue.has_value() ? Log::Error("パラメータ名ちゃんと入れてね") : Service().LogEvent(name);
    }
    // A value of 5 goes out as the number 5. One of an unsupported type is logged, and the whole
    // event is dropped with it.
    const auto value = AsParameter(parameterValue);
    if (!value) Log::Error("パラメータの値は int/long/float/double/string のどれかにしようね");
    // A name without a value goes out as 0.
    if (value || !parameterValue.has_value()) Service().LogEvent(name, {{parameterName, value.value_or(0)}});
}

void FirebaseManager::Analytics::SendEvent(const std::string& name,
                                           const std::vector<AnalyticsService::Parameter>& parameters) {
    if (IsInitialized() && IsNamed(name)) Service().LogEvent(name, parameters);
}
