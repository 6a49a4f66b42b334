#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "core/clock.h"
#include "engine/services/notifications.h"

// Keeps the plan for as long as the game runs. No frames run while the game is minimised, so a thread of its own
// watches the clock.
class StandInNotifications final : public NotificationService {
public:
    explicit StandInNotifications(const Clock& clock) : clock_(clock) {}

    void RegisterChannel(const Channel& channel) override { channels.push_back(channel); }
    void Schedule(const Notice& notice, const std::string& channelId) override;
    void CancelAll() override;

    // From now on each notice is handed to `show`, on that thread, when it comes due.
    void DeliverTo(std::function<void(const Notice&)> show);
    std::vector<Notice> Planned() const;

    std::vector<Channel> channels;

private:
    std::vector<Notice> TakeDue();

    const Clock& clock_;
    mutable std::mutex mutex_;
    std::vector<Notice> planned_;
    std::jthread watcher_;
};
