/*
 * Takes a rewarded video from the request to the payout. The static Show functions settle the
 * cases without an ad at once; otherwise they keep the three callbacks in the instance and start a
 * request, whose steps come back through the overrides. Those run closeAction ahead of a reward or
 * failure callback, and closing a video preloads the next one.
 */
#include "services/ads/ad_video.h"

#include <utility>

#include "core/log.h"
#include "engine/application.h"
#include "services/analytics/firebase_event_manager.h"

namespace {

// By value: the first callback may start a request that replaces the second.
void CloseThen(Action closeAction, Action outcome) {
    RunCallback(std::move(closeAction));
    RunCallback(std::move(outcome));
}

}  // namespace

void AdVideo::Initialize() {
    // shared_from_this needs an owning shared_ptr, which the resource factory provides; a
    // presenter on the stack cannot be initialized.
    instance = std::static_pointer_cast<AdVideo>(shared_from_this());
    Load();
}

void AdVideo::Show(Action closeAction, Action rewardAction, Action failedAction) {
    if (IsEditor()) return CloseThen(closeAction, rewardAction);
    if (!instance) return CloseThen(closeAction, failedAction);
    // A busy client is kept for this request; otherwise one is picked for the spot. If that gives
    // null, the overload ends the request as a failure.
    Show(instance->IsClientBusy() ? instance->adClient : instance->GetAdClient(adSpot), std::move(closeAction),
         std::move(rewardAction), std::move(failedAction));
}

void AdVideo::Show(std::shared_ptr<AdClientBase> adClient, Action closeAction, Action rewardAction,
                   Action failedAction) {
    if (!instance) return;
    // Checked before the callbacks are stored, so a call refused here leaves those of an earlier
    // request in place.
    if (!CurrentPlatform().http.IsReachable()) return CloseThen(closeAction, failedAction);
    Log::Info("AdVideo : LoadAndShow");
    if (!adClient) {
        Log::Info("AdVideo : LoadAndShow : adClient == null");
        return CloseThen(closeAction, failedAction);
    }
    instance->closeAction = std::move(closeAction);
    instance->rewardAction = std::move(rewardAction);
    instance->failedAction = std::move(failedAction);
    // A reward that was reported after the last video had closed must not pay for this one.
    instance->isRewarded = false;
    instance->StartRequest(std::move(adClient));
}

bool AdVideo::BeginLoad() {
    Log::Info("AdVideo : Load");
    isShowRequest = true;
    adClient->Load(*this);
    return true;
}

void AdVideo::Present() {
    Log::Info("AdVideo : Show {0}, Time = {1}", adClient->name, SecondsSinceLoadStart());
    adClient->Show();
}

bool AdVideo::OnNotLoaded(int attempt) {
    Log::Info("AdVideo . ShowAd : adStatus != AdStatus.Loaded {0}", attempt);
    isShowRequest = false;
    FinishAction();
    return false;
}

void AdVideo::FinishAction() {
    Log::Info("AdVideo : FinishAction");
    CancelFlows();
    RunCallback(closeAction);
}

void AdVideo::OnTimeOut() {
    isShowRequest = false;
    // Copied first: closeAction may start a new request, which would replace failedAction before
    // it has run.
    const Action failed = failedAction;
    FinishAction();
    RunCallback(failed);
}

void AdVideo::OnAdFailedToLoad() {
    HandleFailure([this] { CloseThen(closeAction, failedAction); });
}

void AdVideo::OnAdRewarded() {
    AdInvoker::OnAdRewarded();
    // Only noted here; OnAdClosed pays it out.
    isRewarded = true;
}

void AdVideo::OnAdClosed() {
    AdInvoker::OnAdClosed();
    isShowRequest = false;
    // Cleared before the callbacks run, so that one reward is paid once even if closeAction starts
    // the next request.
    const bool hasEarned = std::exchange(isRewarded, false);
    CloseThen(closeAction, hasEarned ? rewardAction : nullptr);
    if (hasEarned) {
        FirebaseEventManager::UpdateFirebaseStateEvent(EventName::rewards);
        FirebaseEventManager::UpdateFirebaseStateEvent(EventName::rewards_in24h);
    }
    Load();
}
