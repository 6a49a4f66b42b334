/*
 * Answers both of Clock's questions from the operating system.
 */
#include "core/clock.h"

#include <chrono>
#include <ctime>

DateTime SystemClock::UtcNow() const {
    const auto now = std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch());
    // The system's count starts in 1970, and 100 ns make one tick.
    return DateTime::FromTicks(DateTime::kUnixEpochTicks + now.count() / 100);
}

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}
