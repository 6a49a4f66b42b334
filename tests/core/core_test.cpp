/*
 * Checks big integers, dates, formatting, text encoding and random numbers against exact results,
 * mainly at the edges: malformed input, sign changes and overflow. No test starts a game. The one
 * piece of shared state they change is the static random source, which the last test replaces and
 * then resets.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "core/big_int.h"
#include "core/date_time.h"
#include "core/format.h"
#include "core/random.h"
#include "core/statics.h"
#include "core/strings.h"

using Bytes = std::vector<std::uint8_t>;

TEST(BigInt, ParsesOnlyDecimalIntegers) {
    // A leading zero does not mean octal, so this is 10 and not 8.
    EXPECT_EQ(BigInt::Parse("010"), 10);
    EXPECT_EQ(BigInt::Parse(" -1000000000000000000000000 "), -BigInt::Pow(10, 24));
    for (const char* text : {"", "-", "1 2", "0x10", "1.5", "--1"}) EXPECT_FALSE(BigInt::TryParse(text)) << text;
}

TEST(BigInt, BytesAreShortestTwosComplement) {
    // The lowest byte comes first. 128 needs the extra zero byte because 0x80 alone reads back as
    // -128.
    const std::pair<int, Bytes> cases[] = {{0, {0}},     {127, {0x7F}},  {128, {0x80, 0}},     {256, {0, 1}},
                                           {-1, {0xFF}}, {-128, {0x80}}, {-129, {0x7F, 0xFF}}, {-256, {0, 0xFF}}};
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(BigInt(value).ToBytes(), bytes) << value;
        EXPECT_EQ(BigInt::FromBytes(bytes), value);
    }
}

TEST(BigInt, DividesTowardZeroAndRefusesZero) {
    EXPECT_EQ(BigInt(-7) / 2, -3);
    // The remainder takes the sign of the dividend, so that -3 * 2 + -1 gives -7 again.
    EXPECT_EQ(BigInt(-7) % 2, -1);
    EXPECT_THROW(BigInt(1) / 0, std::domain_error);
    EXPECT_EQ(BigInt::Pow(10, 30).ClampToInt(), std::numeric_limits<int>::max());
}

TEST(DateTime, ConvertsBetweenTicksPartsAndText) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00Z");
    EXPECT_EQ(DateTime::FromParts({1970, 1, 1}).Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime::TryParse("2024/02/29 8:05:09")->ToString("yyyy/M/d H:mm:ss"), "2024/2/29 8:05:09");
    for (const char* text : {"", "2023-02-29", "2024-01-01T25:00:00"}) EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(DateTime, SaturatesAtBothEnds) {
    EXPECT_EQ(DateTime().AddDays(1e30).ToString(), "9999-12-31T23:59:59Z");
    // The sum would lie far before year 1, so it stops at the earliest date instead of wrapping
    // round.
    EXPECT_EQ(DateTime::FromUnixSeconds(0) + TimeSpan{std::numeric_limits<std::int64_t>::min()}, DateTime());
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()).Ticks(), DateTime::kMaxTicks);
}

TEST(Format, FillsStyledPlacesAndLeavesBrokenOnes) {
    EXPECT_EQ(Format("{1}{0}{{{1}}}", "a", 0.5f), "0.5a{0.5}");
    EXPECT_EQ(Format("{0:00}:{1:00} {2:#,0} {3:0.0}", 4, -5, BigInt(-1234567), 2.26), "04:-05 -1,234,567 2.3");
    // Inserted text is not scanned again: the argument is itself "{1}" and stays so. Places
    // without an argument stay as written.
    EXPECT_EQ(Format("{0} {1} {x} {", "{1}"), "{1} {1} {x} {");
}

TEST(Strings, DecodesMalformedUtf8AsReplacements) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aéあ😀")), "aéあ😀");
    // Each byte of a broken sequence gives its own replacement, and the z after the cut one
    // survives.
    EXPECT_EQ(DecodeUtf8("\xE3\x81z\xC0\x80"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(EscapeUri("a b&é"), "a%20b%26%C3%A9");
}

TEST(Random, ExcludesTheUpperIntegerAndFollowsAScript) {
    SeededRandom seeded(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(seeded.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));

    Random::SetSource(std::make_shared<ScriptedRandom>(std::deque<double>{42, 42}));
    EXPECT_EQ(Random::Range(0, 1), 42);
    // One scripted 42 is still unused here, so the 0 below shows that the script itself was
    // dropped.
    ResetStatics();
    EXPECT_EQ(Random::Range(0, 1), 0);
}
