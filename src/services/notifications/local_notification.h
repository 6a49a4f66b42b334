// When the game goes to the background or quits it plans two notices, for a full safe and for full tickets, and it
// takes them back when it returns.
#pragma once

#include <string>

#include "core/date_time.h"
#include "core/statics.h"
#include "engine/scene/component.h"

struct LocalNotificationData {
    LocalNotificationData(std::string title, std::string text, int delayTime, std::string smallIcon,
                          std::string largeIcon);
    LocalNotificationData(std::string title, std::string text, DateTime fireTime, std::string smallIcon,
                          std::string largeIcon);

    std::string Title, Text;
    int DelayTime;  // seconds from now
    std::string SmallIcon, LargeIcon;
};

class LocalNotification {
public:
    static constexpr const char* ChannelId = "Notice";

    static void Initialize();
    static void SetNotification(const std::string& title, const std::string& text, int delayTime, int badge,
                                const std::string& smallIcon, const std::string& largeIcon);
    static void RemoveAll();

private:
    static inline bool& isInitialized = Static(false);
};

class LocalNotificationController : public Component {
public:
    static void CreateInstance();

    // Once for each time in the background.
    void SetNotification();
    void RemoveNotification();

    void Start() override;
    void OnApplicationPause(bool paused) override { paused ? SetNotification() : RemoveNotification(); }
    void OnApplicationQuit() override { SetNotification(); }

private:
    bool isSet = false;
};
