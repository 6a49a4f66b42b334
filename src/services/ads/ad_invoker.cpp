/*
 * Runs an ad request as two flows that poll the client's status frame by frame: one waits for the
 * load and presents the ad, the other gives up after the time-out. StartRequest ends the previous
 * pair and starts a new one on a shared cancellation token, and derived presenters fill in the
 * steps. The preloading variant also loads ahead of requests and retries failed loads after
 * growing pauses.
 */
#include "services/ads/ad_invoker.h"

#include <cmath>
#include <utility>

#include "core/log.h"
#include "engine/application.h"
#include "engine/scene/time.h"
#include "services/ads/ad_manager.h"

namespace {
constexpr float kLongestRetrySeconds = 120;
}

void RunCallback(Action callback) {
    if (callback) RunContained(callback);
}

bool AdInvoker::IsEditor() {
    return CurrentPlatform().settings.Flag("development.is_editor");
}

std::shared_ptr<AdClientBase> AdInvoker::ClientOfType(int type) const {
    // The lower bound turns kNoAd, which is -1, into a null client.
    return type >= 0 && type < std::ssize(adClients()) ? adClients()[type] : nullptr;
}

std::shared_ptr<AdClientBase> AdInvoker::GetAdClient(int spot) const {
    return ClientOfType(AdManager::GetAdType(spot));
}

std::shared_ptr<AdClientBase> AdInvoker::ForceGetAdClient(int spot) const {
    return ClientOfType(AdManager::ForceGetAdType(spot));
}

bool AdInvoker::CheckDispAd(int spot) const {
    // Makes a draw of its own, so a later GetAdClient for the same spot can come out differently.
    return AdManager::GetAdType(spot) != AdManager::kNoAd && ClientOfType(static_cast<int>(AdType::AdMob));
}

void AdInvoker::OnAdLoaded(const std::string& clientName) {
    if (isTimeOut) LogLateLoad();
    Log::Info("{0} : OnAdLoaded {1}", name, clientName);
}

void AdInvoker::OnAdFailedToLoad() {
    Log::Info("{0} : OnAdFailedToLoad", name);
}

void AdInvoker::OnAdOpening() {
    Log::Info("{0} : OnAdOpening", name);
}

void AdInvoker::OnAdClosed() {
    Log::Info("{0} : OnAdClosed", name);
}

void AdInvoker::OnAdRewarded() {
    Log::Info("{0} : OnAdRewarded", name);
}

void AdInvoker::LogLateLoad() const {
    Log::Error("{0}.OnAdLoaded : TimeOut : Client = {1} : Time = {2}", name, adClient ? adClient->name : "null",
               SecondsSinceLoadStart());
}

double AdInvoker::SecondsSinceLoadStart() const {
    return Time::unscaledTime - loadStartdateTime;
}

void AdInvoker::AbandonFlows() {
    // The show flow is stopped on the spot, so its FinishAction does not run. The watch is not
    // held anywhere and ends through its token.
    showFlow_.Stop();
    CancelFlows();
}

void AdInvoker::StartRequest(std::shared_ptr<AdClientBase> client) {
    AbandonFlows();
    adClient = std::move(client);
    isTimeOut = false;
    // A fresh source, because the old one stays cancelled. An old watch still holds the old token
    // and so cannot time out the new request.
    cancellation_ = {};
    const CancellationToken token = cancellation_.Token();
    showFlow_ = ShowAd(token);
    CheckTimeOut(token).Forget();
}

Task<> AdInvoker::ShowAd(CancellationToken token) {
    co_await NextFrame();
    loadStartdateTime = Time::unscaledTime;
    if (!BeginLoad()) co_return FinishAction();

    // A loaded ad also goes through both rounds, so it is presented a frame after it was first
    // seen. When OnNotLoaded gives false, the flow ends here without FinishAction.
    for (const int attempt : {1, 2}) {
        do {
            co_await NextFrame();
        } while (adClient->adStatus == AdStatus::Loading && !token.IsCancelled());
        if (token.IsCancelled()) {
            Log::Info("{0} . ShowAd : Failed {1}", name, attempt);
            co_return FinishAction();
        }
        if (adClient->adStatus != AdStatus::Loaded && !OnNotLoaded(attempt)) co_return;
    }
    // Ends the watch before the ad appears. This flow does not look at the token again.
    CancelFlows();
    Present();
}

Task<> AdInvoker::CheckTimeOut(CancellationToken token) {
    // BeginLoad runs a frame after the start. A watch that looked before that would not find
    // Loading and would end at once.
    co_await WaitFrames(2);
    for (float count = 0; count < timeOut;) {
        if (token.IsCancelled())
            co_return Log::Info("{0} CheckTimeOut {1} : TimeCount = {2}", name, "cancelled", count);
        count += Time::deltaTime;
        if (adClient->adStatus != AdStatus::Loading) {
            co_return Log::Info("{0} : CheckTimeOut {1}.{2} : TimeCount = {3}", name, adClient->name,
                                NameOf(adClient->adStatus), count);
        }
        co_await NextFrame();
    }
    // The token can be cancelled during the last wait, after the check inside the loop.
    if (token.IsCancelled()) co_return;
    Log::Info("{0} : TimeOut", name);
    isTimeOut = true;
    OnTimeOut();
}

void PreloadingAdInvoker::Load() {
    if (IsClientBusy()) return;
    if (const auto client = ForceGetAdClient(spot_)) {
        adClient = client;
        client->Load(*this);
    }
}

void PreloadingAdInvoker::OnAdLoaded(const std::string& clientName) {
    failuresInARow_ = 0;
    retry_.Stop();
    AdInvoker::OnAdLoaded(clientName);
}

void PreloadingAdInvoker::HandleFailure(const Action& endRequest) {
    AdInvoker::OnAdFailedToLoad();
    retry_.Stop();
    // The pauses are 1, 2, 4 and so on up to 64 seconds; the eighth failure in a row would give
    // 128 and is held at 120.
    retry_ = LoadAfter(std::min(std::exp2f(static_cast<float>(failuresInARow_++)), kLongestRetrySeconds));
    if (!std::exchange(isShowRequest, false)) return;
    // The caller is told that it is over, so the next ad to load must not be shown.
    AbandonFlows();
    // Runs last, so that a new request started by the callback is not abandoned along with the old
    // one.
    endRequest();
}

Task<> PreloadingAdInvoker::LoadAfter(float seconds) {
    co_await WaitRealSeconds(seconds);
    // A pending request does its loading through the show flow, so the retry stays out of its way.
    if (!isShowRequest) Load();
}
