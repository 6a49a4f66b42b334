// How amounts and times are written.
#pragma once

#include "core/big_int.h"
#include "core/date_time.h"
#include "engine/flow/task.h"

struct SlotsBasicTool {
    static constexpr int MaxSlotCoinDigits = 12;

    // "999", "12,345", "123.4k", "1.2m"; never rounded up.
    static std::string CoinAbbreviatedNotation(const BigInt& amount) {
        return CoinAbbreviatedNotation(amount.ToString());
    }
    static std::string CoinAbbreviatedNotation(std::string_view digits);
    // Up to twelve digits in groups; a longer amount loses groups to a suffix.
    static std::string GetSlotCoinString(const BigInt& amount) { return GetSlotCoinString(amount.ToString()); }
    static std::string GetSlotCoinString(std::string_view digits);
    // For 1000 to that power: "", k, m, b, t, A to Z, AA to KQ, and beyond those the power of ten ("e924").
    static std::string LevelToSuffix(int level);

    // The two largest units of a time that is left, in the player's language.
    static std::string GetTimeDay(double seconds);

    // The breath before a tutorial.
    static Task<> WaitUntilTutorialStart();
};

// With `countDown` a second is added, so that a countdown shows zero only when it is over.
struct TimeToString {
    static int GetHourNum(double second, bool countDown = false);
    static int GetMinuteNum(double second, bool countDown = false);
    static int GetSecondNum(double second, bool countDown = false);
    static std::string GetMinutesOnlyString(double second, bool countDown = false);
    // Both give "59:59" below an hour and "01:00:00" from then on.
    static std::string GetMinutesString(double second, bool countDown = false);
    static std::string GetTimeString(double second, bool countDown = false);
    // How long ago, in its largest unit.
    static std::string GetDifferenceTime(double second);
    static std::string GetDifferenceTime(DateTime checkTime, DateTime nowTime);
};
