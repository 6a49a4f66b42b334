/*
 * Holds planned notices in a list guarded by mutex_, from which a watcher thread takes the due
 * ones about once a second and hands them to the game's callback. Nothing is delivered until
 * DeliverTo has started that thread.
 */
#include "platform/stand_ins/stand_in_notifications.h"

#include <algorithm>
#include <condition_variable>

void StandInNotifications::Schedule(const Notice& notice, const std::string& channelId) {
    // As on a phone, a notice without a channel is dropped.
    if (std::ranges::find(channels, channelId, &Channel::id) == channels.end()) return;
    const std::scoped_lock lock(mutex_);
    planned_.push_back(notice);
}

void StandInNotifications::CancelAll() {
    const std::scoped_lock lock(mutex_);
    planned_.clear();
}

std::vector<NotificationService::Notice> StandInNotifications::Planned() const {
    const std::scoped_lock lock(mutex_);
    return planned_;
}

std::vector<NotificationService::Notice> StandInNotifications::TakeDue() {
    const std::scoped_lock lock(mutex_);
    const DateTime now = clock_.UtcNow();
    // The clock is read once, so the copy and the erase below pick the same notices: none is lost
    // or handed out twice.
    const auto isDue = [now](const Notice& notice) { return notice.fireTime <= now; };
    std::vector<Notice> due;
    std::ranges::copy_if(planned_, std::back_inserter(due), isDue);
    std::erase_if(planned_, isDue);
    return due;
}

void StandInNotifications::DeliverTo(std::function<void(const Notice&)> show) {
    watcher_ = std::jthread([this, show = std::move(show)](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any stopped;
        // The local mutex guards nothing and is there because wait_for needs a lock. A stop
        // request ends the wait at once, so destroying the watcher does not sit out the second.
        // TakeDue has released mutex_ before `show` runs, so `show` may schedule again.
        while (!stopped.wait_for(lock, stop, std::chrono::seconds(1), [&] { return stop.stop_requested(); })) {
            for (const Notice& notice : TakeDue()) show(notice);
        }
    });
}
