/*
 * Fills numbered places with arguments that the header has already turned into text. FormatTexts
 * scans from left to right, and Styled reshapes an argument by what follows the colon in its
 * place.
 */
#include "core/format.h"

#include <algorithm>
#include <charconv>

#include "core/strings.h"

namespace {

template <class... How>
std::string Chars(How... how) {
    char buffer[400];
    return {buffer, std::to_chars(buffer, std::end(buffer), how...).ptr};
}

std::string Styled(std::string text, std::string_view style) {
    if (style == "#,0" || style == "N0") return GroupDigits(text);
    if (style.starts_with("0.")) {
        const auto number = TryParseDouble(text);
        // "0.00" asks for 4 - 2 = 2 decimals. The cap of 20 also keeps the largest double within
        // the buffer of Chars: 309 digits, a sign, a point and 20 decimals make 331 characters.
        const int decimals = std::min(static_cast<int>(style.size()) - 2, 20);
        return number ? Chars(*number, std::chars_format::fixed, decimals) : text;
    }
    if (style.find_first_not_of('0') == std::string_view::npos) {
        // The zeros go behind the sign, which does not count as a digit: "-5" in style "000"
        // becomes "-005". An empty style gets here too and adds nothing.
        const size_t sign = text.starts_with('-') ? 1 : 0;
        if (text.size() - sign < style.size()) text.insert(sign, style.size() - (text.size() - sign), '0');
    }
    return text;
}

}  // namespace

std::string detail::FloatToText(float value) {
    return Chars(value);
}
std::string detail::FloatToText(double value) {
    return Chars(value);
}

std::string detail::FormatTexts(std::string_view format, std::initializer_list<std::string> arguments) {
    std::string text;
    while (!format.empty()) {
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format[0];
            format.remove_prefix(2);
            continue;
        }
        if (const size_t close = format[0] == '{' ? format.find('}') : format.npos; close != format.npos) {
            const std::string_view place = format.substr(1, close - 1);
            const size_t colon = place.find(':');
            // "{1:00}" gives index 1 and style "00". A place without a usable index falls through:
            // its brace is copied, and the rest follows as plain text.
            const int index = TryParseInt(place.substr(0, colon)).value_or(-1);
            if (index >= 0 && static_cast<size_t>(index) < arguments.size()) {
                text += Styled(arguments.begin()[index], colon == place.npos ? "" : place.substr(colon + 1));
                format.remove_prefix(close + 1);
                continue;
            }
        }
        text += format[0];
        format.remove_prefix(1);
    }
    return text;
}

std::string GroupDigits(std::string_view number) {
    std::string text(number);
    const size_t first = text.starts_with('-') ? 1 : 0;
    const size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    // Commas go in from the right, so positions further left stay valid: "1234567" becomes
    // "1234,567", then "1,234,567". Only the leading digits are grouped, not decimals.
    for (size_t at = end; at > first + 3;) text.insert(at -= 3, ",");
    return text;
}
