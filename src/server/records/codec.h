// Records as bytes. A record is a MessagePack array of its wire members; an absent one is nil. A reader skips
// positions that it does not know and leaves missing ones at their defaults, so the two sides can differ in age.
// The codec of a type is found when compiling: nothing needs registering.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "server/records/members.h"

namespace MessagePack {

struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Record>
std::string Serialize(const Record& record);

template <class Record>
std::string Serialize(const Shared<Record>& record) {
    return record ? Serialize(*record) : "\xc0";
}

// Safe on any bytes: throws DecodeError, and uses memory in proportion to the body whatever its counts claim.
template <class Record>
Shared<Record> Deserialize(std::string_view body);

// For the log. Credentials are masked.
template <class Record>
std::string ToJson(const Record& record);

inline constexpr std::string_view kMask = "********";
// Whether a member or a form field of this name must stay out of logs and error texts.
bool IsSecret(std::string_view name);

}  // namespace MessagePack
