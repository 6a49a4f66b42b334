// Coin amounts outgrow 64 bits, so they are BigInts: values of any size that behave like built-in integers.
// Division truncates toward zero and throws std::domain_error for a zero divisor.
#pragma once

#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class BigInt {
public:
    BigInt();
    template <std::signed_integral T>
    BigInt(T value) : BigInt() {
        Assign(static_cast<std::int64_t>(value));
    }
    template <std::unsigned_integral T>
    BigInt(T value) : BigInt() {
        Assign(static_cast<std::uint64_t>(value));
    }
    BigInt(const BigInt& other);
    BigInt(BigInt&& other) noexcept;
    BigInt& operator=(BigInt other) noexcept;
    ~BigInt();

    // Decimal digits with an optional sign, and white space around them.
    static std::optional<BigInt> TryParse(std::string_view text);
    // Throws std::invalid_argument where TryParse gives nothing.
    static BigInt Parse(std::string_view text);
    // Truncates toward zero; throws std::domain_error for an infinity or NaN.
    static BigInt FromDouble(double value);
    static BigInt Pow(const BigInt& base, unsigned exponent);

    // Two's complement, least significant byte first, as short as the sign allows (zero is one byte).
    static BigInt FromBytes(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> ToBytes() const;

    std::string ToString() const;
    double ToDouble() const;
    // The nearest value that the type can hold.
    std::int64_t ClampToInt64() const;
    int ClampToInt() const;

    int Sign() const;
    BigInt Abs() const;

    BigInt operator-() const;
    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    BigInt& operator/=(const BigInt& other);
    BigInt& operator%=(const BigInt& other);

    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }
    friend bool operator==(const BigInt& a, const BigInt& b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) { return a.Compare(b) <=> 0; }

private:
    void Assign(std::int64_t value);
    void Assign(std::uint64_t value);
    int Compare(const BigInt& other) const;

    mpz_t value_;
};

std::ostream& operator<<(std::ostream& out, const BigInt& value);
