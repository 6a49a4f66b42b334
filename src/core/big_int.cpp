/*
 * Wraps one GMP integer in each object and gives it value semantics. Every constructor initialises
 * value_ and the destructor clears it, so the other members hand it to GMP without a check.
 * Arithmetic works in place in the compound operators, on which the header's binary ones are
 * built.
 */
#include "core/big_int.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "core/strings.h"

BigInt::BigInt() {
    mpz_init(value_);
}
BigInt::BigInt(const BigInt& other) {
    mpz_init_set(value_, other.value_);
}
// The delegated constructor makes a valid zero first. After the swap the source holds that zero,
// so it can still be used and destroyed.
BigInt::BigInt(BigInt&& other) noexcept : BigInt() {
    mpz_swap(value_, other.value_);
}
BigInt::~BigInt() {
    mpz_clear(value_);
}

// The parameter is already a copy or a moved value, so a swap is enough. Self-assignment works,
// and the old number is freed together with the parameter.
BigInt& BigInt::operator=(BigInt other) noexcept {
    mpz_swap(value_, other.value_);
    return *this;
}

void BigInt::Assign(std::int64_t value) {
    mpz_set_si(value_, value);
}
void BigInt::Assign(std::uint64_t value) {
    mpz_set_ui(value_, value);
}
int BigInt::Compare(const BigInt& other) const {
    return mpz_cmp(value_, other.value_);
}

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    // mpz_set_str takes no leading plus, so the sign is cut off here. A lone "-" leaves an empty
    // text, and "+-5" still has a sign among its digits; both give nothing.
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // GMP itself would accept white space between the digits.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    BigInt result;
    mpz_set_str(result.value_, std::string(text).c_str(), 10);
    return negative ? -result : result;
}

BigInt BigInt::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    throw std::invalid_argument("not an integer: " + std::string(text));
}

BigInt BigInt::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::domain_error("not a finite number");
    BigInt result;
    mpz_set_d(result.value_, value);
    return result;
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
    BigInt result;
    mpz_pow_ui(result.value_, base.value_, exponent);
    return result;
}

BigInt BigInt::FromBytes(std::span<const std::uint8_t> bytes) {
    BigInt result;
    if (bytes.empty()) return result;
    mpz_import(result.value_, bytes.size(), -1, 1, 0, 0, bytes.data());
    // The import read the bytes as unsigned. A set top bit means a negative number, so 256^n is
    // taken off: the single byte 0xFE reads as 254 and becomes 254 - 256 = -2.
    if (bytes.back() >= 0x80) result -= Pow(256, bytes.size());
    return result;
}

std::vector<std::uint8_t> BigInt::ToBytes() const {
    // A negative number's bytes are those of its complement, inverted.
    const bool negative = Sign() < 0;
    const BigInt magnitude = negative ? -*this - 1 : *this;
    // The extra byte leaves room for the sign bit: 127 has 7 bits and takes one byte, 128 has 8
    // and takes two. The vector starts zeroed because mpz_export writes nothing for a zero and
    // leaves unneeded high bytes alone.
    std::vector<std::uint8_t> bytes(mpz_sizeinbase(magnitude.value_, 2) / 8 + 1);
    mpz_export(bytes.data(), nullptr, -1, 1, 0, 0, magnitude.value_);
    if (negative) std::ranges::for_each(bytes, [](std::uint8_t& byte) { byte = ~byte; });
    return bytes;
}

std::string BigInt::ToString() const {
    // The size leaves out the sign and the terminator, hence 2 more. In base 10 it may also be one
    // too large, so the text is cut at the first null.
    std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, value_);
    text.resize(text.find('\0'));
    return text;
}

double BigInt::ToDouble() const {
    return mpz_get_d(value_);
}

std::int64_t BigInt::ClampToInt64() const {
    using Limits = std::numeric_limits<std::int64_t>;
    if (mpz_fits_slong_p(value_)) return mpz_get_si(value_);
    return Sign() < 0 ? Limits::min() : Limits::max();
}

int BigInt::ClampToInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamping in 64 bits first keeps the cast from wrapping: 2^40 gives the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(ClampToInt64(), Limits::min(), Limits::max()));
}

int BigInt::Sign() const {
    return mpz_sgn(value_);
}
BigInt BigInt::Abs() const {
    return Sign() < 0 ? -*this : *this;
}

BigInt BigInt::operator-() const {
    BigInt result;
    mpz_neg(result.value_, value_);
    return result;
}

BigInt& BigInt::operator+=(const BigInt& other) {
    mpz_add(value_, value_, other.value_);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    mpz_sub(value_, value_, other.value_);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    mpz_mul(value_, value_, other.value_);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    // GMP does not throw for a zero divisor but stops the program, so the check has to come first.
    if (other.Sign() == 0) throw std::domain_error("division by zero");
    mpz_tdiv_q(value_, value_, other.value_);
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& other) {
    if (other.Sign() == 0) throw std::domain_error("division by zero");
    // The remainder takes the dividend's sign, to match the truncating division: -7 / 3 is -2 and
    // -7 % 3 is -1.
    mpz_tdiv_r(value_, value_, other.value_);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const BigInt& value) {
    return out << value.ToString();
}
