/*
 * Asks the native plug-in where the install came from, turns its answer into an Answer, and can
 * post the result to the server. InstallReferrerManager waits on InstallReferrerReceiver, which
 * creates a node for the plug-in to send its message to and polls until OnReceive has run or the
 * limit has passed. The raw text is then split into the referrer and two times.
 */
#include "services/startup/install_referrer.h"

#include "core/log.h"
#include "core/random.h"
#include "core/scope_guard.h"
#include "core/strings.h"
#include "engine/application.h"
#include "engine/flow/waits.h"
#include "engine/scene/scenes.h"
#include "engine/services/measurement.h"

namespace Kestrel::InstallReferrer {

Task<std::string> InstallReferrerReceiver::GetInstallReferrer(float limit) {
    // The plug-in is told the node's name, so a fresh one for each request keeps two requests from
    // getting each other's answers.
    const auto receiver = CreateKept<InstallReferrerReceiver>("InstallReferrerReceiver_" + Random::NewGuid());
    // Removes the node on every way out, be it an answer, a timeout or an exception.
    const ScopeGuard destroy([&] {
        if (receiver) receiver->node->Destroy();
    });
    // Connected before the plug-in is called, so that even an immediate answer finds its handler.
    receiver->node->OnTextMessage("OnReceive", Bind(receiver, &InstallReferrerReceiver::OnReceive));
    try {
        Application::Service<NativeBridge>().CallStatic("com.tallowmere.installreferrer.InstallReferrer", "getReferrer",
                                                        {receiver->node->name, "OnReceive"});
    } catch (const std::exception& failure) {
        // A failed call is only logged. With a limit above 0, the caller then gets the timeout
        // error once the limit has passed.
        Log::Info("Kst.InstallReferrer.GetReferrer : {0}", failure);
    }

    const Clock& clock = CurrentPlatform().clock;
    const DateTime deadline = clock.UtcNow().AddSeconds(limit);
    co_await WaitUntil([&] { return receiver->isReceived || (limit > 0 && clock.UtcNow() > deadline); });
    // Looks at the flag and not at the clock, so an answer that arrives just at the deadline still
    // counts.
    if (!receiver->isReceived) throw std::runtime_error("制限時間を超過しました。");
    co_return receiver->message;
}

void InstallReferrerReceiver::OnReceive(const std::string& answer) {
    message = answer;
    isReceived = true;
}

Task<HttpResponse> InstallReferrerController::InsertInstallReferrerHistory(const RecordText& generate_id,
                                                                           const RecordText& referrer,
                                                                           DateTime click_datetime,
                                                                           DateTime install_begin_datetime) const {
    // The method's own name goes into the request, so renaming the method changes what the server
    // is asked for.
    return PostAsync(__func__, {{"generate_id", generate_id},
                                {"referrer", referrer},
                                {"click_datetime", click_datetime.ToString(StandardCulture)},
                                {"install_begin_datetime", install_begin_datetime.ToString(StandardCulture)}});
}

Task<InstallReferrerManager::Answer> InstallReferrerManager::GetInstallReferrer(float limit) {
    const std::string answer = co_await InstallReferrerReceiver::GetInstallReferrer(limit);
    Log::Info("referrerData:{0}", answer);
    // An empty answer means that there is no referrer; it is not an error.
    if (answer.empty()) co_return Answer();

    const std::vector<std::string> fields = Split(answer, ",");
    if (fields.size() < 3) throw std::runtime_error("The install referrer has too few fields");
    // Fields 1 and 2 are seconds since 1970. "abc,1700000000,1700000060" gives the referrer "abc"
    // and two times a minute apart; a field that isn't a number counts as 0, the start of 1970.
    const auto time = [&](int index) { return ToDateTime(TryParseDouble(fields[index]).value_or(0)); };
    co_return Answer{fields[0], time(1), time(2)};
}

}  // namespace Kestrel::InstallReferrer
