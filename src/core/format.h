// Texts with numbered places, as the localization table and the log write them:
//
//     Format("{0} of {1}", 3, "ten")    Format("{0:00}:{1:00}", 4, 5)    Format("{0:#,0}", coins)
//
// A place may carry "00" (at least that many digits), "#,0" or "N0" (thousands separators), or "0.00" (that many
// decimals). "{{" and "}}" are braces. A place that has no argument stays as it is written: a translator's slip
// must not end a flow.
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace detail {
std::string FormatTexts(std::string_view format, std::initializer_list<std::string> arguments);
std::string FloatToText(float value);
std::string FloatToText(double value);
}  // namespace detail

// Texts, numbers, enums (as numbers), exceptions, and anything with a ToString().
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::FloatToText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        return value.what();
    } else {
        return value.ToString();
    }
}

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return detail::FormatTexts(format, {ToText(arguments)...});
}

// "-1234567" becomes "-1,234,567".
std::string GroupDigits(std::string_view number);
