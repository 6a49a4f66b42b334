// Form posts, and nothing of the game: no guard, no dialog, no retry. Every failure is a std::runtime_error whose
// text names the address and the fields. Credentials, passwords and receipts are masked wherever fields are written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/platform.h"
#include "engine/flow/task.h"
#include "server/records/codec.h"
#include "server/records/user_assets.h"

namespace Kestrel::Network {

inline constexpr int kTimeoutSeconds = 30;

struct FormField {
    // An absent value leaves the field out of the request.
    FormField(std::string name, RecordText value) : name(std::move(name)), value(std::move(value)) {}
    FormField(std::string name, int value) : FormField(std::move(name), std::to_string(value)) {}

    std::string name;
    RecordText value;
};

using FormFields = std::vector<FormField>;

class WebRequest {
public:
    // Fails unless the status is below 400.
    static Task<HttpResponse> PostAsync(std::string url, FormFields formFields = {}, int timeout = kTimeoutSeconds);
    static Task<HttpResponse> PostAsync(std::string url, int timeout) { return PostAsync(std::move(url), {}, timeout); }

    // Decodes the reply and logs it. A reply of nil gives an absent record.
    template <class T>
    static Task<Shared<T>> PostAsync(std::string url, FormFields formFields = {}, int timeout = kTimeoutSeconds) {
        const HttpResponse response = co_await PostAsync(url, formFields, timeout);
        Shared<T> record;
        try {
            record = MessagePack::Deserialize<T>(response.body);
        } catch (const MessagePack::DecodeError& error) {
            Fail(url, error.what(), formFields);
        }
        LogReply(url, formFields, record ? MessagePack::ToJson(*record) : "null");
        co_return record;
    }
    template <class T>
    static Task<Shared<T>> PostAsync(std::string url, int timeout) {
        return PostAsync<T>(std::move(url), {}, timeout);
    }

    // ", name:value" for each field that is sent.
    static std::string ToString(const FormFields& formFields);

private:
    [[noreturn]] static void Fail(const std::string& url, const std::string& problem, const FormFields& formFields);
    static void LogReply(const std::string& url, const FormFields& formFields, const std::string& json);
};

// The record that a request gives.
template <class Request>
using ReplyOf = std::remove_cvref_t<decltype(*std::declval<Request>().Result())>;

// A controller is only an address. Its operations copy what they need, so it may be a temporary.
class ControllerBase {
public:
    static constexpr const char* kPlatformName = "Android";

protected:
    ControllerBase(const std::string& baseUrl, const std::string& name);

    Task<HttpResponse> PostAsync(const std::string& functionName, FormFields formFields,
                                 int timeout = kTimeoutSeconds) const {
        return WebRequest::PostAsync(url + "/" + functionName, std::move(formFields), timeout);
    }
    template <class T>
    Task<Shared<T>> PostAsync(const std::string& functionName, FormFields formFields,
                              int timeout = kTimeoutSeconds) const {
        return WebRequest::PostAsync<T>(url + "/" + functionName, std::move(formFields), timeout);
    }

    std::string url;
};

}  // namespace Kestrel::Network
