/*
 * Registers a factory for each of the three ad presenters, and brings up the ad network. Register
 * has to run before InitializeAd, which loads the video by the path that Register built,
 * "Ad/AdVideo". InitializeAd starts the network, waits a limited time for its answer, and then
 * hands over to the video's own Initialize.
 */
#include "services/ads/ad_presenter.h"

#include "core/log.h"
#include "engine/application.h"
#include "engine/flow/threads.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "services/ads/ad_manager.h"
#include "services/ads/other_ads.h"

namespace {

constexpr int kStartSeconds = 5;

std::string PathOf(const std::string& presenter) {
    return Format("{0}/{1}", AdPresenter::AdResourcePath, presenter);
}

template <class Presenter, class Client>
void RegisterPresenter(const std::string& name, const std::string& section) {
    // The settings are read when the factory runs, not at registration. With the section
    // "ads.video" the unit's texts come from "ads.video.test", "ads.video.android" and
    // "ads.video.ios".
    Resources::RegisterAsset<Presenter>(PathOf(name), [section] {
        const Settings& settings = CurrentPlatform().settings;
        const auto client = std::make_shared<Client>();
        client->isTest = settings.Flag("ads.is_test");
        client->adUnit = {settings.Flag("ads.use_test"), settings.Text(section + ".test"),
                          settings.Text(section + ".android"), settings.Text(section + ".ios")};
        const auto presenter = std::make_shared<Presenter>();
        presenter->androidClients = {client};
        return presenter;
    });
}

}  // namespace

void AdPresenter::Register() {
    RegisterPresenter<AdVideo, AdMobVideo>("AdVideo", "ads.video");
    RegisterPresenter<AdBanner, AdMobBanner>("AdBanner", "ads.banner");
    RegisterPresenter<AdInterstitial, AdMobInterstitial>("AdInterstitial", "ads.interstitial");
}

Task<> AdPresenter::InitializeAd() {
    try {
        AdManager::SetAd(nullptr);
    } catch (const std::exception& failure) {
        // The damaged cache is gone now, and the login will put a table in force. Videos need not be lost for the run.
        Log::Error(failure.what());
    }
    adVideo = Resources::Load<AdVideo>(PathOf("AdVideo"));
    // Without a video nothing further down has work to do, so the network is not started either.
    if (!adVideo) co_return;

    // Shared, because the network may answer after the wait has ended, when this coroutine's own
    // locals are gone.
    const auto hasStarted = std::make_shared<bool>(false);
    Application::Service<AdNetwork>().Start(OnMainThread([hasStarted](const std::vector<AdNetwork::Adapter>& adapters) {
        for (const auto& [name, isReady] : adapters) {
            Log::Info("Adapter: {0} {1}", name, isReady ? "is initialized." : "not ready.");
        }
        *hasStarted = true;
    }));
    const double deadline = Time::unscaledTime + kStartSeconds;
    co_await WaitUntil([&] { return *hasStarted || Time::unscaledTime >= deadline; });
    if (!*hasStarted) Log::Error("広告の初期化が{0}秒以内に終わりませんでした。", kStartSeconds);
    adVideo->Initialize();
}
