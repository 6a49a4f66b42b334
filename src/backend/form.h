// A request's fields. Nothing in them is trusted: each is read through an operation that checks it and throws
// Refusal, and no refusal's text repeats a value.
#pragma once

#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/big_int.h"
#include "core/date_time.h"

namespace Backend {

// The request is not carried out, and nothing has changed. The text goes to the client.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* otherwise) {
    if (!condition) throw Refusal(otherwise);
}

class Form {
public:
    static constexpr std::size_t kShortText = 256;

    // From application/x-www-form-urlencoded. `caller` is the peer's address, empty when the request did not come
    // over the network.
    explicit Form(std::string_view body, std::string caller = {});

    const std::string& Caller() const { return caller_; }

    bool Has(std::string_view name) const { return fields_.contains(name); }
    // Well-formed UTF-8 without NUL, of at most that many characters.
    const std::string& Text(std::string_view name, std::size_t longest = kShortText) const;
    std::string TextOrEmpty(std::string_view name) const { return Has(name) ? Text(name) : ""; }
    int Int(std::string_view name, int min = 0, int max = std::numeric_limits<int>::max()) const;
    bool Flag(std::string_view name) const { return Int(name, 0, 1) == 1; }
    // Zero or more, of any size.
    BigInt Amount(std::string_view name) const;
    DateTime Time(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> fields_;
    std::string caller_;
};

}  // namespace Backend
