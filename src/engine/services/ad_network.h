// The ad network. Call it on the main thread; it calls back on a thread of its own, in the order of events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

class NetworkAd {
public:
    struct Events {
        std::function<void(std::int64_t micros, std::string currency)> paid;
        std::function<void()> impression, clicked, opened, closed;
        std::function<void(std::string error)> failedToOpen;
    };

    virtual ~NetworkAd() = default;
    virtual std::string ResponseInfo() const = 0;
    // Takes it off the screen for good.
    virtual void Destroy() = 0;

    // Any may be empty.
    Events events;
};

// A rewarded video or an interstitial. It can be shown once.
class FullScreenAd : public NetworkAd {
public:
    enum class Kind { Rewarded, Interstitial };
    using Rewarded = std::function<void(std::string type, double amount)>;

    virtual bool CanShow() const = 0;
    virtual void Show(Rewarded rewarded = {}) = 0;
};

class BannerView : public NetworkAd {
public:
    enum class Position { Top, Bottom };

    // It appears by itself once it has loaded. The error is empty then.
    virtual void Load(std::function<void(std::string error)> done) = 0;
    virtual void SetVisible(bool visible) = 0;
};

class AdNetwork {
public:
    struct Adapter {
        std::string name;
        bool isReady = false;
    };
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

    virtual ~AdNetwork() = default;
    virtual void Start(std::function<void(std::vector<Adapter>)> done) = 0;
    virtual void Load(FullScreenAd::Kind kind, const std::string& unitId, Loaded done) = 0;

    // Pixels to each of the units that banners are measured in.
    virtual float DeviceScale() const = 0;
    virtual Vec2 AdaptiveBannerSize(int width) const = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, Vec2 size,
                                                     BannerView::Position position) = 0;
};
