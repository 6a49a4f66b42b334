// A video that the player watches for a reward:
//
//     Loading::Open();
//     AdVideo::Show(Loading::Close, Bind(this, &HomeManager::GetCoinReward), nullptr);
//
// Every request ends with `closeAction`; after a time-out it runs twice. `rewardAction` follows it only when the reward
// was earned, and `failedAction` only when no ad could be shown. Any may be empty.
#pragma once

#include "core/statics.h"
#include "services/ads/ad_invoker.h"

class AdVideo final : public PreloadingAdInvoker {
public:
    static constexpr int adSpot = 1;

    AdVideo() : PreloadingAdInvoker("AdVideo", adSpot) {}

    static void Show(Action closeAction, Action rewardAction, Action failedAction);
    // Does nothing before Initialize.
    static void Show(std::shared_ptr<AdClientBase> adClient, Action closeAction, Action rewardAction,
                     Action failedAction);
    static AdClients GetAdClients() { return instance ? instance->adClients() : AdClients(); }

    // Makes this the presenter in use, and preloads.
    void Initialize();

    void OnAdFailedToLoad() override;
    void OnAdClosed() override;
    void OnAdRewarded() override;

private:
    bool BeginLoad() override;
    void Present() override;
    bool OnNotLoaded(int attempt) override;
    void FinishAction() override;
    void OnTimeOut() override;

    static inline auto& instance = Static<std::shared_ptr<AdVideo>>();

    Action closeAction, rewardAction, failedAction;
    bool isRewarded = false;
};
