/*
 * Drives rewarded, interstitial and banner ads through the network service and turns its callbacks
 * into status changes and presenter calls. Load remembers the presenter and asks the network for
 * an ad; Show then displays what was loaded, and the ad's event handlers report what follows. The
 * two full screen clients share one load path and differ in how they show and close, while the
 * banner replaces its view at each load from the network. In test mode the same reports are made
 * directly, inside Load and Show.
 */
#include "services/ads/ad_clients.h"

#include <utility>

#include "core/log.h"
#include "engine/application.h"
#include "engine/flow/threads.h"

namespace {

AdNetwork& Network() {
    return Application::Service<AdNetwork>();
}

}  // namespace

// The names stand in the order of AdStatus and are picked by its number, so Loaded, which is 2,
// gives the third. A new status needs its name at the same position.
const char* NameOf(AdStatus status) {
    constexpr const char* kNames[] = {"None", "Loading", "Loaded", "FailedLoaded", "Show", "Closed"};
    return kNames[static_cast<int>(status)];
}

void AdClientBase::Subscribe(NetworkAd& ad, const std::string& adName) {
    // The paid, impression and clicked handlers hold only a copy of the name and leave the client
    // alone, so they need no trip to the main thread. The opening changes the status, so it does.
    ad.events.paid = [adName](std::int64_t value, const std::string& currency) {
        Log::Info("{0} paid {1} {2}.", adName, value, currency);
    };
    ad.events.impression = [adName] { Log::Info("{0} recorded an impression.", adName); };
    ad.events.clicked = [adName] { Log::Info("{0} was clicked.", adName); };
    ad.events.opened = OnMainThread([this, adName] {
        Log::Info("{0} full screen content opened.", adName);
        ReportOpening();
    });
}

void AdClientBase::ReportLoaded() {
    Log::Info("HandleAdLoaded event received");
    adStatus = AdStatus::Loaded;
    adEvent->OnAdLoaded(name);
}

void AdClientBase::ReportOpening() {
    Log::Info("HandleAdOpened event received");
    adStatus = AdStatus::Show;
    adEvent->OnAdOpening();
}

void AdClientBase::ReportFailure() {
    adStatus = AdStatus::FailedLoaded;
    // There is no presenter yet if Show comes before the first Load.
    if (adEvent) adEvent->OnAdFailedToLoad();
}

void FullScreenAdClient::Load(IAdEvent& presenter) {
    // A client that is loading, or holds an ad not yet shown, keeps that ad and its earlier
    // presenter.
    if (IsBusy()) return;
    adEvent = &presenter;
    adStatus = AdStatus::Loading;
    if (isTest) return ReportLoaded();
    Release();
    Log::Info(wording_.loading);
    Network().Load(kind_, adUnit.id(),
                   OnMainThread([this](std::shared_ptr<FullScreenAd> loaded, const std::string& error) {
                       OnLoadAnswered(std::move(loaded), error);
                   }));
}

void FullScreenAdClient::OnLoadAnswered(std::shared_ptr<FullScreenAd> loaded, const std::string& error) {
    if (!loaded || !error.empty()) {
        Log::Error("{0} with error : {1}", wording_.loadFailed, error);
        return ReportFailure();
    }
    ad_ = std::move(loaded);
    Log::Info("{0} loaded with response : {1}", wording_.ad, ad_->ResponseInfo());
    Subscribe(*ad_, wording_.ad);
    ad_->events.closed = OnMainThread([this] {
        Log::Info("{0} full screen content closed.", wording_.ad);
        ReportClosed();
    });
    ad_->events.failedToOpen = OnMainThread([this](const std::string& problem) {
        Log::Error("{0} failed to open full screen content with error : {1}", wording_.ad, problem);
        ReportFailure();
    });
    // Comes last, so that the handlers are in place if the presenter shows the ad from within
    // OnAdLoaded.
    ReportLoaded();
}

void FullScreenAdClient::ShowAd(FullScreenAd::Rewarded rewarded) {
    // The resulting FailedLoaded status also ends IsBusy, so an ad that can no longer be shown
    // does not block the next Load.
    if (!ad_ || !ad_->CanShow()) return ReportFailure();
    ad_->Show(std::move(rewarded));
}

void FullScreenAdClient::Release() {
    // The member is cleared before Destroy runs, so whatever Destroy sets off finds no ad here.
    if (ad_) std::exchange(ad_, nullptr)->Destroy();
}

AdMobVideo::AdMobVideo()
    : FullScreenAdClient("AdMobVideo", FullScreenAd::Kind::Rewarded,
                         {"Rewarded ad", "Loading the rewarded ad.", "Rewarded ad failed to load an ad"}) {}

void AdMobVideo::Show() {
    if (isTest) {
        ReportOpening();
        ReportRewarded();
        return ReportClosed();
    }
    ShowAd(OnMainThread([this](const std::string& type, double amount) {
        Log::Info("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", type, amount);
        ReportRewarded();
    }));
}

void AdMobVideo::ReportLoaded() {
    adStatus = AdStatus::Loaded;
    adEvent->OnAdLoaded(name);
}

void AdMobVideo::ReportOpening() {
    Log::Info("HandleRewardBasedVideoOpened event received");
    adStatus = AdStatus::Show;
    adEvent->OnAdOpening();
}

void AdMobVideo::ReportRewarded() {
    Log::Info("HandleRewardBasedVideoRewarded event received");
    // Only a showing ad moves on to Closed. A reward that arrives after the presenter has started
    // another load must not overwrite Loading.
    if (adStatus == AdStatus::Show) adStatus = AdStatus::Closed;
    adEvent->OnAdRewarded();
}

void AdMobVideo::ReportClosed() {
    Log::Info("HandleRewardBasedVideoClosed event received");
    adStatus = AdStatus::Closed;
    adEvent->OnAdClosed();
}

AdMobInterstitial::AdMobInterstitial()
    : FullScreenAdClient("AdMobInterstitial", FullScreenAd::Kind::Interstitial,
                         {"Interstitial ad", "Loading the interstitial ad.", "interstitial ad failed to load an ad"}) {}

void AdMobInterstitial::Show() {
    if (!isTest) return ShowAd();
    ReportOpening();
    ReportClosed();
}

void AdMobInterstitial::ReportClosed() {
    // The ad is gone before the presenter hears of the closing, so a Load made from OnAdClosed
    // starts with nothing held.
    Release();
    Log::Info("HandleAdClosed event received");
    adStatus = AdStatus::Closed;
    adEvent->OnAdClosed();
}

void AdMobBanner::Load(IAdEvent& presenter) {
    adEvent = &presenter;
    if (isTest) return ReportLoaded();
    Release();

    const float safeWidth = CurrentPlatform().display.SafeArea().Size().x;
    // Falls back to the screen's width when the safe area has none. The scale is divided out and
    // the fraction cut: 1080 at a scale of 2.625 gives 411.
    const int width = static_cast<int>((safeWidth > 0 ? safeWidth : ScreenSize().x) / Network().DeviceScale());
    Log::Info("requesting width: {0}", width);
    bannerView = Network().CreateBanner(adUnit.id(), Network().AdaptiveBannerSize(width), adPosition);
    Subscribe(*bannerView, "Banner view");
    bannerView->events.closed = [] { Log::Info("Banner view full screen content closed."); };
    bannerView->Load(OnMainThread([this, view = std::weak_ptr(bannerView)](const std::string& error) {
        // Ignores the answer for a banner that a later Load has replaced. The null test is needed
        // as well, because an expired view and an empty member would compare equal.
        if (!bannerView || view.lock() != bannerView) return;
        if (error.empty()) {
            Log::Info("Banner view loaded an ad with response : {0}", bannerView->ResponseInfo());
            return ReportLoaded();
        }
        Log::Error("Banner view failed to load an ad with error : {0}", error);
        Release();
        ReportFailure();
    }));
}

void AdMobBanner::Show() {
    if (isTest) return ReportOpening();
    if (bannerView) bannerView->SetVisible(true);
}

void AdMobBanner::Close() {
    // Hides the banner but keeps it, so Show can bring it back without a new load.
    if (bannerView) bannerView->SetVisible(false);
}

void AdMobBanner::Release() {
    if (bannerView) std::exchange(bannerView, nullptr)->Destroy();
}
