#include "backend/throttle.h"

#include "core/log.h"

namespace Backend {
namespace {

// Callers from that many addresses at once are more than a server of this size sees, unless somebody is making them
// up: then the counts are forgotten rather than growing without end.
constexpr std::size_t kMostCallers = 100'000;

}  // namespace

bool Throttle::Take(const std::string& caller, DateTime now, int most, TimeSpan window) {
    if (caller.empty()) return true;
    const std::scoped_lock lock(mutex_);
    if (windows_.size() >= kMostCallers) {
        std::erase_if(windows_, [&](const auto& entry) { return entry.second.end <= now; });
        if (windows_.size() >= kMostCallers) {
            Log::Warning("Too many callers to count; their counts start again");
            windows_.clear();
        }
    }
    Window& counted = windows_[caller];
    if (counted.end <= now) counted = {now + window, 0};
    if (counted.count >= most) return false;
    ++counted.count;
    return true;
}

bool Throttle::IsSpent(const std::string& caller, DateTime now, int most) {
    const std::scoped_lock lock(mutex_);
    const auto counted = windows_.find(caller);
    return counted != windows_.end() && counted->second.end > now && counted->second.count >= most;
}

}  // namespace Backend
