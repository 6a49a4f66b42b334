// What the three presenters share: picking a client through the placement table, and a request that loads an ad and
// shows it while a watch gives up on a load that takes too long. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/flow/waits.h"
#include "engine/scene/signal.h"
#include "services/ads/ad_clients.h"

using AdClients = std::vector<std::shared_ptr<AdClientBase>>;

class AdInvoker : public IAdEvent, public std::enable_shared_from_this<AdInvoker> {
public:
    // Seconds of frame time.
    static constexpr float timeOut = 30;

    // A development setting: videos then pay at once, and no ad is involved.
    static bool IsEditor();

    // Null when the draw gives no ad or no client.
    std::shared_ptr<AdClientBase> GetAdClient(int spot) const;
    std::shared_ptr<AdClientBase> ForceGetAdClient(int spot) const;
    bool CheckDispAd(int spot) const;

    void OnAdLoaded(const std::string& clientName) override;
    void OnAdFailedToLoad() override;
    void OnAdOpening() override;
    void OnAdClosed() override;
    void OnAdRewarded() override;

    // By AdType.
    AdClients androidClients, iosClients;
    const AdClients& adClients() const { return androidClients; }

protected:
    explicit AdInvoker(std::string name) : name(std::move(name)) {}

    // Starts the show flow and the time-out watch on that client.
    void StartRequest(std::shared_ptr<AdClientBase> client);
    // Both flows see it at their next look.
    void CancelFlows() { cancellation_.Cancel(); }
    // Like CancelFlows, but the show flow then ends without another word.
    void AbandonFlows();
    bool IsClientBusy() const { return adClient && adClient->IsBusy(); }
    double SecondsSinceLoadStart() const;

    // The show flow's steps. BeginLoad gives false to end the request there.
    virtual bool BeginLoad() = 0;
    virtual void Present() = 0;
    // `attempt` is 1 after the wait for the load, and 2 a frame later. Gives true to look once more.
    virtual bool OnNotLoaded(int attempt) = 0;
    virtual void FinishAction() {}
    virtual void OnTimeOut() {}
    virtual void LogLateLoad() const;

    const std::string name;
    std::shared_ptr<AdClientBase> adClient;
    bool isTimeOut = false;

private:
    std::shared_ptr<AdClientBase> ClientOfType(int type) const;
    Task<> ShowAd(CancellationToken token);
    Task<> CheckTimeOut(CancellationToken token);

    CancellationSource cancellation_;
    Task<> showFlow_;
    double loadStartdateTime = 0;
};

// A presenter that keeps an ad loaded ahead of the next request.
class PreloadingAdInvoker : public AdInvoker {
public:
    void Load();
    void OnAdLoaded(const std::string& clientName) override;

protected:
    PreloadingAdInvoker(std::string name, int spot) : AdInvoker(std::move(name)), spot_(spot) {}

    // Ends the pending request, if there is one, and loads again after a pause that grows with each failure in a row.
    void HandleFailure(const Action& endRequest);

    bool isShowRequest = false;

private:
    Task<> LoadAfter(float seconds);

    int spot_;
    int failuresInARow_ = 0;
    Task<> retry_;
};

// Runs a caller's callback, if there is one. Its failure is logged, and does not keep the next from running.
void RunCallback(Action callback);
