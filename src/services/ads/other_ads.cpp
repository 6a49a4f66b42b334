/*
 * Runs the banner and the interstitial on top of the shared request steps of the invoker. The
 * banner starts a request from Show and comes back to Show whenever it is closed. The interstitial
 * preloads, shows through LoadAndShow, and ends a request in FinishAction, which gives control
 * back to the caller; after a close it loads again.
 */
#include "services/ads/other_ads.h"

#include "core/log.h"
#include "engine/application.h"

void AdBanner::Initialize() {
    instance = std::static_pointer_cast<AdBanner>(shared_from_this());
    Show();
}

void AdBanner::Show() {
    if (!instance || instance->IsClientBusy()) return;
    if (const auto client = instance->ForceGetAdClient(adSpot)) instance->StartRequest(client);
}

bool AdBanner::BeginLoad() {
    adClient->Load(*this);
    return true;
}

// Its client is never Loading, so the first look comes before any answer could have.
bool AdBanner::OnNotLoaded(int attempt) {
    // True asks for another look, so the second one decides: attempt 1 goes on, attempt 2 logs and
    // gives up.
    if (attempt == 1) return true;
    Log::Info("AdBanner . ShowAd : adStatus != AdStatus.Loaded 2");
    return false;
}

void AdBanner::LogLateLoad() const {
    Log::Error("AdBanner.OnAdLoaded : TimeOut : Client = {0}", adClient ? adClient->name : "null");
}

void AdBanner::OnAdClosed() {
    AdInvoker::OnAdClosed();
    Show();
}

void AdInterstitial::Initialize() {
    instance = std::static_pointer_cast<AdInterstitial>(shared_from_this());
    Load();
}

void AdInterstitial::Show(Action finishAction, InterstitialType type) {
    // With no ad to wait for, the callback runs at once and the caller's flow goes on.
    if (IsEditor() || !instance) return RunCallback(finishAction);
    if (instance->adClient && instance->adClient->adStatus == AdStatus::Show) return;

    const int spot = static_cast<int>(type);
    std::shared_ptr<AdClientBase> client;
    // The client stays null when the spot may not show an ad. LoadAndShow then still runs
    // finishAction.
    if (instance->CheckDispAd(spot))
        client = instance->IsClientBusy() ? instance->adClient : instance->ForceGetAdClient(spot);
    LoadAndShow(client, std::move(finishAction), false);
}

void AdInterstitial::LoadAndShow(std::shared_ptr<AdClientBase> adClient, Action finishAction, bool isDebug) {
    if (!instance) return;
    // Stored before the null check, because FinishAction runs the stored callback and not the
    // parameter.
    instance->finishAction = finishAction;
    if (!adClient) return instance->FinishAction();
    if (!CurrentPlatform().http.IsReachable()) return RunCallback(finishAction);
    instance->waitsForLoad = isDebug;
    instance->StartRequest(std::move(adClient));
}

bool AdInterstitial::BeginLoad() {
    isShowRequest = true;
    adClient->Load(*this);
    // Unless the caller chose to wait, this is true only if the client is Loaded right after the
    // call to Load.
    return waitsForLoad || adClient->adStatus == AdStatus::Loaded;
}

void AdInterstitial::Present() {
    Log::Info("AdInterstitial : Show , Time = {0}", SecondsSinceLoadStart());
    adClient->Show();
}

bool AdInterstitial::OnNotLoaded(int) {
    FinishAction();
    return false;
}

void AdInterstitial::FinishAction() {
    Log::Info("AdInterstitial : FinishAction");
    isShowRequest = false;
    // Cancelled before the callback, which may start a new request; a later cancel would hit that
    // one's flows too.
    CancelFlows();
    RunCallback(finishAction);
}

void AdInterstitial::OnAdFailedToLoad() {
    HandleFailure([this] { FinishAction(); });
}

void AdInterstitial::OnAdClosed() {
    AdInvoker::OnAdClosed();
    FinishAction();
    Load();
}

void AdInterstitial::OnAdRewarded() {
    AdInvoker::OnAdRewarded();
    FinishAction();
}
