/*
 * Holds two limiters that take the time from their caller. Throttle counts in a fixed window for
 * each caller and makes room in a bounded table; RateLimit keeps the times of the last calls in a
 * ring, for a window that slides. Each works under its own mutex.
 */
#include "backend/throttle.h"

#include <algorithm>

#include "core/log.h"

namespace Backend {

bool Throttle::Take(const std::string& caller, DateTime now, int most, TimeSpan window) {
    if (caller.empty()) return true;
    const std::scoped_lock lock(mutex_);
    auto counted = windows_.find(caller);
    if (counted == windows_.end()) {
        if (!MakeRoom(now)) return false;
        counted = windows_.try_emplace(caller).first;
    }
    Window& held = counted->second;
    // Also begins the window of an entry just added, whose end is still the default.
    if (held.end <= now) held = {now + window};
    if (held.count >= most) return false;
    // With a limit of 3, the third call is allowed and marks the caller spent; the fourth is
    // refused.
    held.isSpent = ++held.count >= most;
    return true;
}

bool Throttle::IsSpent(const std::string& caller, DateTime now, int most) {
    const std::scoped_lock lock(mutex_);
    const auto counted = windows_.find(caller);
    if (counted == windows_.end()) return windows_.size() >= capacity_ && now < fullUntil_;
    return counted->second.end > now && counted->second.count >= most;
}

bool Throttle::MakeRoom(DateTime now) {
    if (windows_.size() < capacity_) return true;
    // Nothing has ended since the table was found full of spent callers.
    if (now < fullUntil_) return false;
    std::erase_if(windows_, [&](const auto& entry) { return entry.second.end <= now; });
    if (windows_.size() < capacity_) return true;

    std::vector<decltype(windows_)::iterator> unspent;
    for (auto entry = windows_.begin(); entry != windows_.end(); ++entry) {
        if (!entry->second.isSpent) unspent.push_back(entry);
    }
    if (unspent.empty()) {
        fullUntil_ =
            std::ranges::min_element(windows_, {}, [](const auto& entry) { return entry.second.end; })->second.end;
        Log::Warning("Every caller that is counted has spent its count: new callers are refused until {0}",
                     fullUntil_.ToString());
        return false;
    }
    // A quarter of 100,000 is 25,000, or fewer if fewer are unspent. The floor of 1 is for
    // capacities under 4.
    const std::size_t dropped = std::min(unspent.size(), std::max<std::size_t>(capacity_ / 4, 1));
    // Brings the earliest ends to the front without sorting the rest.
    std::ranges::nth_element(unspent, unspent.begin() + static_cast<std::ptrdiff_t>(dropped - 1), {},
                             [](const auto& entry) { return entry->second.end; });
    for (std::size_t i = 0; i < dropped; ++i) windows_.erase(unspent[i]);
    return true;
}

RateLimit::RateLimit(int most, TimeSpan window) : most_(static_cast<std::size_t>(std::max(most, 0))), window_(window) {
    times_.reserve(most_);
}

bool RateLimit::Take(DateTime now, const std::function<bool()>& also) {
    const std::scoped_lock lock(mutex_);
    const bool isFull = times_.size() == most_;
    // A limit of 0 counts as full from the start and must stop here, before the empty ring is read
    // or divided by.
    if (isFull && (most_ == 0 || times_[next_] + window_ > now)) return false;
    if (!also()) return false;
    if (isFull) {
        times_[next_] = now;
    } else {
        times_.push_back(now);
    }
    // While the ring fills, this goes 1, 2, 0 for a limit of 3, so it points at the oldest time
    // just as the ring becomes full.
    next_ = (next_ + 1) % most_;
    return true;
}

}  // namespace Backend
