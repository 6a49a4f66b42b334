/*
 * Converts instants between ticks, calendar parts, Unix seconds and text. Results are built
 * through FromTicks, whose clamp keeps them in range, and operands are bounded beforehand so that
 * 64-bit arithmetic cannot overflow on the way there. std::chrono does the calendar work; it
 * counts days from 1970, and kUnixEpochDay bridges the two counts.
 */
#include "core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/format.h"

namespace {

constexpr std::int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
constexpr std::int64_t kMaxSeconds = DateTime::kMaxTicks / TimeSpan::kTicksPerSecond + 1;

// An instant and a bounded span are each at most kMaxTicks, about 3.2e18, so their sum stays below
// the 64-bit limit of about 9.2e18.
std::int64_t Bounded(TimeSpan span) {
    return std::clamp(span.ticks, -DateTime::kMaxTicks, DateTime::kMaxTicks);
}

std::chrono::year_month_day CalendarDay(const DateTime::Parts& parts) {
    return std::chrono::year(parts.year) / parts.month / parts.day;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // A NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(seconds)) return {};
    // The whole seconds are converted apart, so that long spans stay exact.
    double whole = 0;
    // Both parts keep the sign: -1.5 splits into -1 and -0.5, which give -10,000,000 and
    // -5,000,000 ticks.
    const double fraction = std::modf(std::clamp<double>(seconds, -kMaxSeconds, kMaxSeconds), &whole);
    return {static_cast<std::int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond)};
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime instant;
    instant.ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    return instant;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromTicks(kUnixEpochTicks + std::clamp(seconds, -kMaxSeconds, kMaxSeconds) * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromParts(Parts parts) {
    const std::int64_t day = std::chrono::sys_days(CalendarDay(parts)).time_since_epoch().count();
    return FromUnixSeconds(((day * 24 + parts.hour) * 60 + parts.minute) * 60 + parts.second);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // The separators are matched but not counted. A date alone therefore reads 3 fields and a full
    // time 6, while 4 or 5 mean a time that breaks off. What follows the seconds, such as "Z", is
    // not looked at.
    Parts p;
    const int read = std::sscanf(std::string(text).c_str(), "%4d%*1[-/]%2d%*1[-/]%2d%*1[T ]%2d:%2d:%2d", &p.year,
                                 &p.month, &p.day, &p.hour, &p.minute, &p.second);
    if (read != 3 && read != 6) return std::nullopt;
    // %2d also accepts a minus sign, so the lower bound needs checking too.
    const auto within = [](int value, int end) { return value >= 0 && value < end; };
    if (p.year < 1 || !CalendarDay(p).ok() || !within(p.hour, 24) || !within(p.minute, 60) || !within(p.second, 60)) {
        return std::nullopt;
    }
    return FromParts(p);
}

std::int64_t DateTime::UnixSeconds() const {
    // Dividing before subtracting rounds down on both sides of 1970: half a second before the
    // epoch gives -1, where dividing the difference would give 0.
    return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

DateTime::Parts DateTime::ToParts() const {
    using namespace std::chrono;
    const TimeSpan span{ticks_};
    const year_month_day date{sys_days(days(span.Days() - kUnixEpochDay))};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            span.Hours(),
            span.Minutes(),
            span.Seconds()};
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Parts p = ToParts();
    // The first match wins, so a longer field must stand before its own prefix: with "M" ahead of
    // "MM", July would come out as "77" instead of "07".
    const std::pair<std::string_view, std::int64_t> fields[] = {
        {"yyyy", p.year}, {"MM", p.month}, {"M", p.month},   {"dd", p.day},    {"d", p.day},
        {"HH", p.hour},   {"H", p.hour},   {"mm", p.minute}, {"ss", p.second}, {"fffffff", ticks_ % 10'000'000}};
    std::string text;
    while (!pattern.empty()) {
        const auto* field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        const bool found = field != std::end(fields);
        // The field's length is its least number of digits. A character that starts no field, such
        // as "T" or "-", is copied.
        text += found ? Format("{0:" + std::string(field->first.size(), '0') + "}", field->second)
                      : std::string(1, pattern[0]);
        pattern.remove_prefix(found ? field->first.size() : 1);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks(ticks_ + Bounded(span));
}
DateTime DateTime::operator-(TimeSpan span) const {
    return FromTicks(ticks_ - Bounded(span));
}
