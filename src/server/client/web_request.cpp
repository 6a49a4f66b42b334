/*
 * Encodes form fields, posts them through the platform's HTTP client and throws when the request
 * fails. PostAsync checks reachability, awaits Send, then looks at the transport error before the
 * status. The typed overload in the header builds on it, decoding and logging the reply.
 */
#include "server/client/web_request.h"

#include "core/log.h"
#include "core/strings.h"
#include "engine/application.h"
#include "engine/flow/threads.h"

namespace Kestrel::Network {
namespace {

std::string Encode(const FormFields& formFields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : formFields) {
        // Escaping keeps a value from breaking the pairs apart: "b&c" goes out as "b%26c".
        if (!value.IsAbsent()) pairs.push_back(EscapeUri(name) + "=" + EscapeUri(value));
    }
    return Join(pairs, "&");
}

// The source must not stay in the flow's frame: a request that the client drops is to end the flow.
Task<HttpResponse> Send(HttpRequest request) {
    const TaskSource<HttpResponse> reply;
    CurrentPlatform().http.Post(std::move(request),
                                [reply](HttpResponse response) { reply.SetResult(std::move(response)); });
    // Send is a plain function, not a coroutine, so its own copy of the source goes on return and
    // only the callback keeps one.
    return reply.GetTask();
}

}  // namespace

Task<HttpResponse> WebRequest::PostAsync(std::string url, FormFields formFields, int timeout) {
    if (!CurrentPlatform().http.IsReachable()) throw std::runtime_error("ネットワークに繋がっていません。");
    // url and formFields are copied from, not moved, because Fail still needs them afterwards.
    HttpResponse response = co_await Send({url, Encode(formFields), timeout});
    if (!response.error.empty()) Fail(url, response.error, formFields);
    if (response.status >= 400) Fail(url, Format("HTTP {0}", response.status), formFields);
    co_return response;
}

std::string WebRequest::ToString(const FormFields& formFields) {
    std::string text;
    for (const auto& [name, value] : formFields) {
        if (!value.IsAbsent())
            text += Format(", {0}:{1}", name, MessagePack::IsSecret(name) ? MessagePack::kMask : value);
    }
    return text;
}

void WebRequest::Fail(const std::string& url, const std::string& problem, const FormFields& formFields) {
    throw std::runtime_error(Format("Url:{0}, Error:{1}{2}", url, problem, ToString(formFields)));
}

void WebRequest::LogReply(const std::string& url, const FormFields& formFields, const std::string& json) {
    Log::Info("Url:{0}{1}, Json:{2}", url, ToString(formFields), json);
}

// Base "B" and name "Home" give "B/Android/Home", and PostAsync adds "/" and the operation's name.
ControllerBase::ControllerBase(const std::string& baseUrl, const std::string& name)
    : url(Format("{0}/{1}/{2}", baseUrl, kPlatformName, name)) {}

}  // namespace Kestrel::Network
