#pragma once

#include "services/ads/ad_video.h"

struct AdPresenter {
    static constexpr const char* AdResourcePath = "Ad";

    // Makes the three presenters resources, with their units from the deployment settings.
    static void Register();
    // Starts the ad network, and then the video's first preload, whether or not the network has answered by then.
    static Task<> InitializeAd();

    static inline auto& adVideo = Static<std::shared_ptr<AdVideo>>();
};
