// Instants and spans in ticks of 100 ns. An instant counts from the start of year 1 and is UTC unless a name says
// otherwise. Dates arrive from the network, so arithmetic saturates instead of overflowing: an instant always lies
// within the years 1 to 9999.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }

    // The parts as a clock shows them, each truncated toward zero.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    DateTime() = default;
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromParts(Parts parts);
    // "2026-12-26", "2026-12-26T08:30:00Z", "2026/12/26 8:30:00" and the like, to the second.
    static std::optional<DateTime> TryParse(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    std::int64_t UnixSeconds() const;
    Parts ToParts() const;
    // The start of this instant's day.
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::kTicksPerDay); }

    // Replaces yyyy, MM, M, dd, d, HH, H, mm, ss and fffffff in the pattern.
    std::string ToString(std::string_view pattern = "yyyy-MM-ddTHH:mm:ssZ") const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};
