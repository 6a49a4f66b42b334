/*
 * Converts single values to and from MessagePack. Writer appends each value to bytes. Reader works
 * in two passes: the constructor parses the whole body into a flat list of tokens, then the Read
 * methods take them in order through next_. Text and byte tokens are views into the body, so the
 * body has to outlive the last Read. A value of the wrong kind or range ends in a DecodeError from
 * Fail.
 */
#include "server/records/wire.h"

#include <bit>
#include <limits>
#include <msgpack.hpp>
#include <utility>

namespace MessagePack {
namespace {

// Real replies nest five levels. A header can hold records with headers, so a hostile one could nest without end.
constexpr int kMaxDepth = 64;

constexpr std::int8_t kTimestampType = -1;
constexpr int kTimestampSecondBits = 34;
constexpr std::int64_t kNanosecondsPerTick = 100;

// The write method is what msgpack::packer asks of its stream. Nothing is held back, so a value's
// data can be appended right after the header that Pack wrote.
struct Appender {
    std::string& bytes;
    void write(const char* data, std::size_t size) { bytes.append(data, size); }
};

template <class Action>
void Pack(std::string& bytes, Action action) {
    Appender appender{bytes};
    msgpack::packer<Appender> packer(appender);
    action(packer);
}

// Highest byte first, as MessagePack wants: 0x1234 in 2 bytes is 12 34. Bits above the given size
// are dropped.
void AppendBigEndian(std::string& bytes, std::uint64_t value, int size) {
    while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
}

std::uint64_t BigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

[[noreturn]] void Fail(const std::string& problem) {
    throw DecodeError("Unreadable reply: " + problem);
}

// msgpack-cxx does not say which form a text came in, but its bytes point into the body, right after their header.
bool CameAsStr8(std::string_view text) {
    // A 5-byte text has d9 05 in front as str8, a5 as fixstr and da 00 05 as str16, so it takes
    // both bytes to tell. The caller sorts out the empty text beforehand.
    const auto before = [&](int distance) { return static_cast<std::uint8_t>(*(text.data() - distance)); };
    return text.size() < 256 && before(1) == text.size() && before(2) == 0xd9;
}

}  // namespace

void Writer::Write(bool value) {
    Pack(bytes, [&](auto& packer) { value ? packer.pack_true() : packer.pack_false(); });
}

void Writer::Write(std::int64_t value) {
    Pack(bytes, [&](auto& packer) { packer.pack_int64(value); });
}

void Writer::Write(float value) {
    // The library would write a whole number as an integer.
    bytes += '\xca';
    AppendBigEndian(bytes, std::bit_cast<std::uint32_t>(value), 4);
}

void Writer::Write(const RecordText& value) {
    // Keeps absent and empty apart: nil for the one, a text of length 0 for the other.
    if (value.IsAbsent()) return WriteNil();
    Pack(bytes, [&](auto& packer) { packer.pack_str(value.size()); });
    bytes += value;
}

void Writer::Write(DateTime value) {
    // A time before 1970 is negative and turns into a huge unsigned number, which fails the 34-bit
    // test below and takes the 12-byte form.
    const auto seconds = static_cast<std::uint64_t>(value.UnixSeconds());
    const std::uint64_t nanoseconds = value.Ticks() % TimeSpan::kTicksPerSecond * kNanosecondsPerTick;
    std::string data;
    if (seconds >> kTimestampSecondBits == 0) {
        // Nanoseconds stay below 2^30, so together with 34 bits of seconds they fit 64 bits. When
        // the upper half is 0 there are no nanoseconds, and 4 bytes are enough.
        const std::uint64_t packed = nanoseconds << kTimestampSecondBits | seconds;
        AppendBigEndian(data, packed, packed >> 32 == 0 ? 4 : 8);
    } else {
        AppendBigEndian(data, nanoseconds, 4);
        AppendBigEndian(data, seconds, 8);
    }
    Pack(bytes, [&](auto& packer) { packer.pack_ext(data.size(), kTimestampType); });
    bytes += data;
}

void Writer::Write(const BigInt& value) {
    const std::vector<std::uint8_t> data = value.ToBytes();
    Pack(bytes, [&](auto& packer) { packer.pack_bin(data.size()); });
    bytes.append(data.begin(), data.end());
}

void Writer::WriteNil() {
    Pack(bytes, [](auto& packer) { packer.pack_nil(); });
}

// Writes the count alone; the caller must follow it with exactly that many values.
void Writer::WriteArrayHeader(std::size_t count) {
    Pack(bytes, [&](auto& packer) { packer.pack_array(count); });
}

class Reader::Tokenizer : public msgpack::null_visitor {
public:
    explicit Tokenizer(std::vector<Token>& tokens) : tokens_(tokens) {}

    bool visit_nil() { return Add({Kind::Nil}); }
    bool visit_boolean(bool value) { return Add({Kind::Boolean, value}); }
    bool visit_positive_integer(std::uint64_t value) {
        // 2^63 and above do not fit a signed 64-bit integer and become a Real, which Read(float&)
        // takes and the integer reads refuse.
        if (!std::in_range<std::int64_t>(value)) return visit_float64(static_cast<double>(value));
        return Add({Kind::Integer, static_cast<std::int64_t>(value)});
    }
    bool visit_negative_integer(std::int64_t value) { return Add({Kind::Integer, value}); }
    bool visit_float32(float value) { return visit_float64(value); }
    bool visit_float64(double value) { return Add({.kind = Kind::Real, .real = value}); }
    bool visit_str(const char* data, std::uint32_t size) { return Add({.kind = Kind::Text, .bytes = {data, size}}); }
    bool visit_bin(const char* data, std::uint32_t size) { return Add({.kind = Kind::Bytes, .bytes = {data, size}}); }
    bool visit_ext(const char* data, std::uint32_t size) {
        // The view starts with the extension's type byte, which Read(DateTime&) checks and
        // removes.
        return Add({.kind = Kind::Extension, .bytes = {data, size}});
    }
    bool start_array(std::uint32_t count) { return Enter({Kind::Array, count}); }
    // Counts keys and values separately, so that Skip can treat a map like an array: 3 pairs are 6
    // values.
    bool start_map(std::uint32_t count) { return Enter({Kind::Map, std::int64_t{count} * 2}); }
    bool end_array() { return Leave(); }
    bool end_map() { return Leave(); }

private:
    bool Add(const Token& token) {
        tokens_.push_back(token);
        return true;
    }
    bool Enter(const Token& token) {
        // Counts the arrays and maps that are open at once; Leave takes closed ones off, so
        // siblings do not add up.
        if (++depth_ > kMaxDepth) Fail("nested too deeply");
        return Add(token);
    }
    bool Leave() {
        --depth_;
        return true;
    }

    std::vector<Token>& tokens_;
    int depth_ = 0;
};

Reader::Reader(std::string_view body) {
    // A token takes at least one byte, so body.size() would do; the cap keeps a large body from
    // reserving a large list up front.
    tokens_.reserve(std::min<std::size_t>(body.size(), 1024));
    Tokenizer tokenizer(tokens_);
    if (!msgpack::parse(body.data(), body.size(), tokenizer)) Fail("truncated, or not MessagePack");
}

const Reader::Token& Reader::Take(Kind kind, const char* expected) {
    // Does not look for the end of tokens_, so callers must take no more values than the array
    // header announced. On a mismatch next_ stays where it was.
    if (tokens_[next_].kind != kind) Fail(std::string("expected ") + expected);
    return tokens_[next_++];
}

bool Reader::TryReadNil() {
    const bool isNil = tokens_[next_].kind == Kind::Nil;
    if (isNil) ++next_;
    return isNil;
}

std::size_t Reader::ReadArrayHeader() {
    return Take(Kind::Array, "an array").integer;
}

void Reader::Skip(std::size_t count) {
    for (; count > 0; --count) {
        const Token& token = tokens_[next_++];
        // For [1, [2, 3]] and a count of 1, the outer array adds 2 and the inner one 2 more, so
        // all five tokens are passed.
        if (token.kind == Kind::Array || token.kind == Kind::Map) count += token.integer;
    }
}

void Reader::Read(bool& value) {
    value = Take(Kind::Boolean, "a boolean").integer != 0;
}

void Reader::Read(std::int64_t& value) {
    value = Take(Kind::Integer, "an integer").integer;
}

void Reader::Read(int& value) {
    const std::int64_t wide = Take(Kind::Integer, "an integer").integer;
    if (!std::in_range<int>(wide)) Fail("an integer does not fit 32 bits");
    value = static_cast<int>(wide);
}

void Reader::Read(float& value) {
    // A sender may write 2.0 as the integer 2, so both kinds are taken.
    value = tokens_[next_].kind == Kind::Integer ? static_cast<float>(tokens_[next_++].integer)
                                                 : static_cast<float>(Take(Kind::Real, "a number").real);
}

void Reader::Read(RecordText& value) {
    value = TryReadNil() ? RecordText() : RecordText(std::string(Take(Kind::Text, "a text").bytes));
}

void Reader::Read(BigInt& value) {
    // Older writers had no bin and put raw bytes in the text forms of their day, which str8 is not one of.
    const Token& token = tokens_[next_];
    // The test for empty goes first, as CameAsStr8 looks at the bytes in front of the text. A str8
    // text is refused by Take, which then asks for Bytes.
    const bool isOldRaw = token.kind == Kind::Text && (token.bytes.empty() || !CameAsStr8(token.bytes));
    const std::string_view bytes = Take(isOldRaw ? Kind::Text : Kind::Bytes, "a big integer").bytes;
    value = BigInt::FromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

void Reader::Read(DateTime& value) {
    std::string_view data = Take(Kind::Extension, "a timestamp").bytes;
    if (data.empty() || static_cast<std::int8_t>(data[0]) != kTimestampType) Fail("expected a timestamp");
    data.remove_prefix(1);

    std::int64_t seconds = 0;
    std::uint64_t nanoseconds = 0;
    if (data.size() == 4 || data.size() == 8) {
        // The 4-byte form has no bits above 32, so the shift by 34 gives 0 nanoseconds and one
        // path serves both lengths.
        const std::uint64_t packed = BigEndian(data);
        seconds = static_cast<std::int64_t>(packed & ((std::uint64_t{1} << kTimestampSecondBits) - 1));
        nanoseconds = packed >> kTimestampSecondBits;
    } else if (data.size() == 12) {
        nanoseconds = BigEndian(data.substr(0, 4));
        seconds = static_cast<std::int64_t>(BigEndian(data.substr(4)));
    } else {
        Fail("a timestamp has the wrong length");
    }

    const DateTime whole = DateTime::FromUnixSeconds(seconds);
    // Fractions of a tick are dropped: 250 nanoseconds give 2 ticks.
    const std::int64_t ticks = whole.Ticks() + static_cast<std::int64_t>(nanoseconds) / kNanosecondsPerTick;
    // Converting back shows whether DateTime kept the seconds; the second test catches nanoseconds
    // that carry past the last tick. Both come before FromTicks gets the value.
    if (whole.UnixSeconds() != seconds || ticks > DateTime::kMaxTicks) Fail("a timestamp is outside the calendar");
    value = DateTime::FromTicks(ticks);
}

}  // namespace MessagePack
