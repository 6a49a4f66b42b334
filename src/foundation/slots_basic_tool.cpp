/*
 * Turns coin amounts and time spans into short text. Amounts are handled as strings of decimal
 * digits, so their size is not bound by a number type, and digits are cut off instead of rounded.
 * Times pass through TimeSpan, and the wording of units comes from the localization table.
 */
#include "foundation/slots_basic_tool.h"

#include "engine/flow/waits.h"
#include "foundation/localization.h"

namespace {

constexpr int kLastSuffixLevel = 307;

// The fraction is dropped before the extra second is added: 59.2 gives 59, or 60 for a countdown.
TimeSpan WholeSeconds(double second, bool countDown) {
    return TimeSpan::FromSeconds(std::trunc(second) + (countDown ? 1 : 0));
}

}  // namespace

std::string SlotsBasicTool::CoinAbbreviatedNotation(std::string_view digits) {
    if (digits.starts_with('-')) return "-" + CoinAbbreviatedNotation(digits.substr(1));
    if (digits.size() <= 5) return GroupDigits(digits);
    // "1234567" has last = 6 and whole = 1, which gives "1.2" and level 2, "1.2m"; "123456" has
    // whole = 3 and gives "123.4k".
    const size_t last = digits.size() - 1, whole = last % 3 + 1;
    return Format("{0}.{1}{2}", digits.substr(0, whole), digits.substr(whole, 1),
                  LevelToSuffix(static_cast<int>(last / 3)));
}

std::string SlotsBasicTool::GetSlotCoinString(std::string_view digits) {
    const int length = static_cast<int>(digits.size());
    // Takes off as few groups of three as will fit the limit: 13 digits lose one group and show
    // 10, 15 lose one and show 12, 16 lose two and show 10.
    const int level = length <= MaxSlotCoinDigits ? 0 : (length - MaxSlotCoinDigits - 1) / 3 + 1;
    return GroupDigits(digits.substr(0, length - 3 * level)) + LevelToSuffix(level);
}

std::string SlotsBasicTool::LevelToSuffix(int level) {
    constexpr const char* kNamed[] = {"", "k", "m", "b", "t"};
    if (level < 5) return kNamed[std::max(level, 0)];
    if (level > kLastSuffixLevel) return Format("e{0}", 3 * level);
    // Level 5 is "A" and 30 is "Z"; level 31 gives first = 1 and second = 0, "AA". The last one,
    // 307, gives 11 and 16, "KQ".
    const int first = (level - 5) / 26, second = (level - 5) % 26;
    return (first > 0 ? std::string(1, static_cast<char>('A' + first - 1)) : "") + static_cast<char>('A' + second);
}

std::string SlotsBasicTool::GetTimeDay(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // From 100 days on the display stays at 99 and 23.
    if (span.Days() >= 100) return Localization::GetText("66", "99", "23");
    if (span.Days() >= 1) return Localization::GetText("66", span.Days(), span.Hours());
    if (span.Hours() >= 1) return Localization::GetText("65", span.Hours(), span.Minutes());
    return Localization::GetText("64", span.Minutes(), span.Seconds());
}

Task<> SlotsBasicTool::WaitUntilTutorialStart() {
    co_await WaitSeconds(0.3f);
}

int TimeToString::GetHourNum(double second, bool countDown) {
    // Divides the whole span, so hours run on past a day: 90000 seconds give 25, where the span's
    // own hour part would be 1.
    return static_cast<int>(WholeSeconds(second, countDown).ticks / TimeSpan::kTicksPerHour);
}

int TimeToString::GetMinuteNum(double second, bool countDown) {
    return WholeSeconds(second, countDown).Minutes();
}
int TimeToString::GetSecondNum(double second, bool countDown) {
    return WholeSeconds(second, countDown).Seconds();
}

std::string TimeToString::GetMinutesOnlyString(double second, bool countDown) {
    return Format("{0:00}", GetMinuteNum(second, countDown));
}

std::string TimeToString::GetMinutesString(double second, bool countDown) {
    return GetTimeString(second, countDown);
}

std::string TimeToString::GetTimeString(double second, bool countDown) {
    const int hours = GetHourNum(second, countDown);
    // The hours are passed either way, and the shorter pattern leaves them out: 3661 gives
    // "01:01:01" and 61 gives "01:01".
    return Format(hours > 0 ? "{0:00}:{1:00}:{2:00}" : "{1:00}:{2:00}", hours, GetMinuteNum(second, countDown),
                  GetSecondNum(second, countDown));
}

std::string TimeToString::GetDifferenceTime(double second) {
    const TimeSpan span = WholeSeconds(second, false);
    if (span.Days() >= 1) return Localization::GetText("271", span.Days());
    if (span.Hours() >= 1) return Localization::GetText("272", span.Hours());
    // Below a minute the other key is used, and the minutes passed to it are 0.
    return Localization::GetText(span.Minutes() >= 1 ? "273" : "274", span.Minutes());
}

std::string TimeToString::GetDifferenceTime(DateTime checkTime, DateTime nowTime) {
    // The earlier time comes first, which makes the difference positive.
    return GetDifferenceTime((nowTime - checkTime).TotalSeconds());
}
