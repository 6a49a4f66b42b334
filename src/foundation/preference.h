#pragma once

#include <type_traits>

#include "engine/device/preferences.h"

// One kept setting: `Data::PlayTime()` reads it, `Data::PlayTime.Set(90)` writes and saves it at once.
// A flag is stored as 1 or 0, and is true only when it is exactly 1.
template <class T>
struct Preference {
    T operator()() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return Preferences::GetString(key);
        } else if constexpr (std::is_same_v<T, float>) {
            return Preferences::GetFloat(key, absent);
        } else if constexpr (std::is_same_v<T, bool>) {
            return Preferences::GetInt(key, absent) == 1;
        } else {
            return Preferences::GetInt(key, absent);
        }
    }

    // False when the device could not store it.
    bool Set(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            Preferences::SetString(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Preferences::SetFloat(key, value);
        } else {
            Preferences::SetInt(key, value);
        }
        return Preferences::Save();
    }

    std::string_view key;
    // An absent text is always empty.
    std::conditional_t<std::is_same_v<T, std::string>, std::nullptr_t, T> absent{};
};
