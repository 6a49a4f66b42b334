// The only code that talks to the ad network. A client drives one kind of ad for one unit, and reports each step to the
// presenter that last asked it to load, always after it has set its status. The network calls back on a thread of its
// own; a client takes each callback to the main thread first, so neither it nor a presenter shares any state with that
// thread.
#pragma once

#include <memory>
#include <string>

#include "engine/services/ad_network.h"

enum class AdStatus { None, Loading, Loaded, FailedLoaded, Show, Closed };
const char* NameOf(AdStatus status);

// An index into a presenter's clients.
enum class AdType { AdMob };

struct AdUnit {
    bool useTest = false;
    std::string test, android, ios;

    const std::string& id() const { return useTest ? test : android; }
};

class IAdEvent {
public:
    virtual ~IAdEvent() = default;
    virtual void OnAdLoaded(const std::string& clientName) = 0;
    // Also when a loaded ad could not be shown.
    virtual void OnAdFailedToLoad() = 0;
    virtual void OnAdOpening() = 0;
    virtual void OnAdClosed() = 0;
    virtual void OnAdRewarded() = 0;
};

// Presenters and clients live until the application ends, and no callback arrives after that.
class AdClientBase {
public:
    explicit AdClientBase(std::string name) : name(std::move(name)) {}
    virtual ~AdClientBase() = default;

    virtual void Load(IAdEvent& presenter) = 0;
    // Always ends in a report of the closing or of a failure.
    virtual void Show() = 0;
    virtual void Close() {}

    bool IsBusy() const { return adStatus == AdStatus::Loading || adStatus == AdStatus::Loaded; }

    const std::string name;
    AdUnit adUnit;
    // Plays its part without the network.
    bool isTest = false;
    AdStatus adStatus = AdStatus::None;

protected:
    // Logs the ad's events under that name, and reports its opening.
    void Subscribe(NetworkAd& ad, const std::string& adName);
    virtual void ReportLoaded();
    virtual void ReportOpening();
    void ReportFailure();

    IAdEvent* adEvent = nullptr;
};

class FullScreenAdClient : public AdClientBase {
public:
    void Load(IAdEvent& presenter) override;

protected:
    struct Wording {
        std::string ad, loading, loadFailed;
    };

    FullScreenAdClient(std::string name, FullScreenAd::Kind kind, Wording wording)
        : AdClientBase(std::move(name)), kind_(kind), wording_(std::move(wording)) {}

    void ShowAd(FullScreenAd::Rewarded rewarded = {});
    void Release();
    virtual void ReportClosed() = 0;

private:
    void OnLoadAnswered(std::shared_ptr<FullScreenAd> loaded, const std::string& error);

    FullScreenAd::Kind kind_;
    Wording wording_;
    std::shared_ptr<FullScreenAd> ad_;
};

class AdMobVideo final : public FullScreenAdClient {
public:
    AdMobVideo();
    void Show() override;

private:
    void ReportLoaded() override;
    void ReportOpening() override;
    void ReportRewarded();
    void ReportClosed() override;
};

class AdMobInterstitial final : public FullScreenAdClient {
public:
    AdMobInterstitial();
    void Show() override;

private:
    void ReportClosed() override;
};

// Never Loading: each Load starts over, and the banner appears by itself.
class AdMobBanner final : public AdClientBase {
public:
    AdMobBanner() : AdClientBase("AdMobBanner") {}

    void Load(IAdEvent& presenter) override;
    void Show() override;
    void Close() override;

    BannerView::Position adPosition = BannerView::Position::Bottom;

private:
    void Release();

    std::shared_ptr<BannerView> bannerView;
};
