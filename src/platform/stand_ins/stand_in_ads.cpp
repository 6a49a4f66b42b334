/*
 * Plays an ad network whose answers the game's settings decide. Loads go through Answer, which
 * succeeds, fails or stays silent as `loading` says. Videos and banners are drawn by StandInViews,
 * and what happens to them is reported through Raise, which posts to the callback thread, so
 * reports arrive in the order of the calls. Both kinds of ad hold a reference to the network, so
 * it has to outlive them.
 */
#include "platform/stand_ins/stand_in_ads.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "platform/stand_ins/stand_in_views.h"

namespace {

constexpr const char* kNoFill = "No fill";
// A banner is measured as on a phone that is 360 units wide.
constexpr float kCanvasUnitsPerBannerUnit = 2;

}  // namespace

class StandInAds::Video final : public FullScreenAd {
public:
    Video(StandInAds& network, Kind kind) : network_(network), kind_(kind) {}

    std::string ResponseInfo() const override { return "house ad"; }
    bool CanShow() const override { return !isSpent_ && !network_.refusesToShow; }

    void Show(Rewarded rewarded) override {
        const bool opens = CanShow() && !network_.failsToOpen;
        // An ad is spent by its first Show even when it fails to open. CanShow has to be read
        // before this line, as it is false from here on.
        isSpent_ = true;
        if (!opens) return network_.Raise(events.failedToOpen, "The ad could not open");

        // The handlers capture the network and copies of the events instead of this Video, so a
        // tap or a close is still reported after the game has let go of the ad. A handler set
        // after Show is not picked up.
        StandInAds* network = &network_;
        StandInViews::HouseAd ad{.number = network_.timesShown++,
                                 .clicked = [network, clicked = events.clicked] { network->Raise(clicked); },
                                 .closed = [network, closed = events.closed] { network->Raise(closed); }};
        if (kind_ == Kind::Rewarded) {
            ad.rewardSeconds = kVideoSeconds;
            ad.earned = [network, rewarded] { network->Raise(rewarded, "reward", 1.0); };
        }
        screen_ = StandInViews::ShowHouseAd(ad);
        network_.Raise(events.opened);
        network_.Raise(events.impression);
        network_.Raise(events.paid, 0, "USD");
    }

    void Destroy() override {
        isSpent_ = true;
        if (screen_) screen_->Destroy();
    }

private:
    StandInAds& network_;
    Kind kind_;
    bool isSpent_ = false;
    Ref<Node> screen_;
};

class StandInAds::Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
public:
    Banner(StandInAds& network, std::string unitId, Vec2 size, Position position)
        : network_(network), unitId_(std::move(unitId)), size_(size), position_(position) {}

    std::string ResponseInfo() const override { return "house banner"; }

    void Load(std::function<void(std::string)> done) override {
        // The success callback owns a share of the banner, so a banner whose load is unanswered
        // lives at least until AnswerLate. The failure callback may capture by reference because
        // Answer runs it before returning or not at all.
        network_.Answer(
            unitId_, [self = shared_from_this(), done] { self->Appear(done); }, [&] { network_.Raise(done, kNoFill); });
    }

    void SetVisible(bool visible) override {
        if (strip_) strip_->SetActive(visible);
    }

    void Destroy() override {
        isDestroyed_ = true;
        if (strip_) strip_->Destroy();
    }

private:
    void Appear(const std::function<void(std::string)>& done) {
        // A banner destroyed while its load was unanswered neither appears nor calls `done` when
        // the late answer comes.
        if (isDestroyed_) return;
        // A banner 50 units high becomes a strip of 100 canvas units.
        strip_ = StandInViews::ShowBanner(size_.y * kCanvasUnitsPerBannerUnit, position_ == Position::Top,
                                          [network = &network_, clicked = events.clicked] { network->Raise(clicked); });
        network_.Raise(done, "");
        network_.Raise(events.impression);
    }

    StandInAds& network_;
    std::string unitId_;
    Vec2 size_;
    Position position_;
    bool isDestroyed_ = false;
    Ref<Node> strip_;
};

void StandInAds::Start(std::function<void(std::vector<Adapter>)> done) {
    // A failed start is still answered, with the adapter marked as not ready. Only NeverAnswers
    // leaves `done` uncalled.
    if (starting != Outcome::NeverAnswers) Raise(done, std::vector<Adapter>{{"House", starting == Outcome::Succeeds}});
}

void StandInAds::Answer(const std::string& unitId, std::function<void()> succeed, const std::function<void()>& fail) {
    requestedUnits.push_back(unitId);
    switch (loading) {
        case Outcome::Succeeds: succeed(); break;
        case Outcome::Fails: fail(); break;
        case Outcome::NeverAnswers: unanswered_.push_back(std::move(succeed)); break;
    }
}

void StandInAds::AnswerLate() {
    // The list is emptied before the calls, so each load is answered once and a second AnswerLate
    // finds nothing to do.
    for (const auto& succeed : std::exchange(unanswered_, {})) succeed();
}

void StandInAds::Load(FullScreenAd::Kind kind, const std::string& unitId, Loaded done) {
    Answer(
        unitId, [this, kind, done] { Raise(done, std::make_shared<Video>(*this, kind), ""); },
        [&] { Raise(done, nullptr, kNoFill); });
}

float StandInAds::DeviceScale() const {
    return Canvas::Scale() * kCanvasUnitsPerBannerUnit;
}

Vec2 StandInAds::AdaptiveBannerSize(int width) const {
    // The height is 15% of the width, kept between 50 and 90: a width of 360 gives 54, 320 gives
    // 50 instead of 48, and 700 gives 90 instead of 105.
    return {static_cast<float>(width), std::clamp(static_cast<float>(width) * 0.15f, 50.f, 90.f)};
}

std::shared_ptr<BannerView> StandInAds::CreateBanner(const std::string& unitId, Vec2 size,
                                                     BannerView::Position position) {
    return std::make_shared<Banner>(*this, unitId, size, position);
}
