#pragma once

#include "engine/services/ad_network.h"
#include "platform/stand_ins/callback_thread.h"

// Shows house ads for the shops of the town. A video earns its reward when its countdown runs out.
class StandInAds final : public AdNetwork {
public:
    enum class Outcome { Succeeds, Fails, NeverAnswers };
    static constexpr float kVideoSeconds = 5;

    void Start(std::function<void(std::vector<Adapter>)> done) override;
    void Load(FullScreenAd::Kind kind, const std::string& unitId, Loaded done) override;
    float DeviceScale() const override;
    Vec2 AdaptiveBannerSize(int width) const override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, Vec2 size,
                                             BannerView::Position position) override;

    // Lets the loads that got no answer succeed after all.
    void AnswerLate();

    Outcome starting = Outcome::Succeeds, loading = Outcome::Succeeds;
    // A loaded ad says that it cannot be shown; or says that it can, and then fails to open.
    bool refusesToShow = false, failsToOpen = false;

    std::vector<std::string> requestedUnits;
    int timesShown = 0;

private:
    class Video;
    class Banner;

    // `succeed` and `fail` run on the main thread.
    void Answer(const std::string& unitId, std::function<void()> succeed, const std::function<void()>& fail);
    template <class Callback, class... Arguments>
    void Raise(const Callback& callback, Arguments... arguments) {
        if (callback) thread_.Post([=] { callback(arguments...); });
    }

    std::vector<std::function<void()>> unanswered_;
    CallbackThread thread_;
};
