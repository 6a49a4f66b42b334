// The banner and the interstitial. No screen shows either. To use one, load it ("Ad/AdBanner", "Ad/AdInterstitial"),
// call Initialize, and give its spot a row in the server's placement table.
#pragma once

#include "core/statics.h"
#include "services/ads/ad_invoker.h"

class AdBanner final : public AdInvoker {
public:
    static constexpr int adSpot = 2;

    AdBanner() : AdInvoker("AdBanner") {}

    // Makes this the presenter in use, and shows.
    void Initialize();
    static void Show();

    void OnAdClosed() override;

private:
    bool BeginLoad() override;
    // The network shows a banner as soon as it has loaded.
    void Present() override {}
    bool OnNotLoaded(int attempt) override;
    void LogLateLoad() const override;

    static inline auto& instance = Static<std::shared_ptr<AdBanner>>();
};

class AdInterstitial final : public PreloadingAdInvoker {
public:
    // The values are spots of the placement table.
    enum class InterstitialType { GameStart = 3, GamaEnd = 4 };
    static constexpr int adSpot = 3;

    AdInterstitial() : PreloadingAdInvoker("AdInterstitial", adSpot) {}

    // Makes this the presenter in use, and preloads.
    void Initialize();
    // Shows an ad only if one is loaded already. `finishAction` runs when it is over or cannot be shown, but not for a
    // call that is made while one is on screen.
    static void Show(Action finishAction, InterstitialType type);
    // With `isDebug` it waits for the load. Does nothing before Initialize.
    static void LoadAndShow(std::shared_ptr<AdClientBase> adClient, Action finishAction, bool isDebug);
    static AdClients GetAdClients() { return instance ? instance->adClients() : AdClients(); }

    void OnAdFailedToLoad() override;
    void OnAdClosed() override;
    void OnAdRewarded() override;

private:
    bool BeginLoad() override;
    void Present() override;
    bool OnNotLoaded(int attempt) override;
    void FinishAction() override;
    void OnTimeOut() override { FinishAction(); }

    static inline auto& instance = Static<std::shared_ptr<AdInterstitial>>();

    Action finishAction;
    bool waitsForLoad = false;
};
