// Notices that the device shows while the game is not in front.
#pragma once

#include <string>

#include "core/date_time.h"

class NotificationService {
public:
    struct Channel {
        enum class Importance { Low, Default, High };

        std::string id, name, description;
        Importance importance = Importance::Default;
        bool canShowBadge = false;
    };

    struct Notice {
        std::string title, text, smallIcon, largeIcon;
        DateTime fireTime;
        int number = 0;
    };

    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Schedule(const Notice& notice, const std::string& channelId) = 0;
    // Scheduled or shown.
    virtual void CancelAll() = 0;
};
