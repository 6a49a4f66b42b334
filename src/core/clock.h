// Where the date comes from. The game and the server read a Clock, so that a test can move it.
#pragma once

#include <atomic>

#include "core/date_time.h"

class Clock {
public:
    virtual ~Clock() = default;
    // May be called from any thread.
    virtual DateTime UtcNow() const = 0;
    // What to add to UTC for the local time.
    virtual TimeSpan LocalOffset() const { return {}; }
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start) : ticks_(start.Ticks()) {}
    DateTime UtcNow() const override { return DateTime::FromTicks(ticks_); }
    void Advance(TimeSpan span) { ticks_ += span.ticks; }

private:
    std::atomic<std::int64_t> ticks_;
};
