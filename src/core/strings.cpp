/*
 * Cuts, joins, parses and re-encodes UTF-8 text. Number parsing trims first and reports failure as
 * an empty optional, replacement is a split followed by a join, and decoding takes one code point
 * at a time. Trim returns a view into its argument, whose memory must outlive the result.
 */
#include "core/strings.h"

#include <charconv>

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and so fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, trailing characters as in "12px" and values out of range for T all end here.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The code point that `text` starts with and its length in bytes.
std::pair<char32_t, size_t> DecodeOne(std::string_view text) {
    // The text must not be empty. A malformed sequence uses up one byte, so decoding resumes at
    // the very next one.
    constexpr std::pair<char32_t, size_t> kMalformed{0xFFFD, 1};
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    if (lead < 0xC0 || lead >= 0xF8) return kMalformed;
    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < length) return kMalformed;
    // Keeps the payload bits of the lead byte. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) return kMalformed;
        code = code << 6 | (text[i] & 0x3F);
    }
    // Rejects overlong forms, such as C0 80 for zero, as well as surrogates and values beyond
    // Unicode.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return kMalformed;
    return {code, length};
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // The last is the space of a Japanese keyboard.
    constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\v", "\f", "\r", "\u00a0", "\u3000"};
    // Repeats until a pass removes nothing, since kinds of space can alternate, as in tab, space,
    // tab.
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : kSpaces) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at 0 for ever, so it yields the whole text as one part.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != parts.data()) text += separator;
        text += part;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Replacements are not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    return Join(Split(text, from), to);
}

std::optional<int> TryParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        const auto [code, length] = DecodeOne(text);
        codes += code;
        text.remove_prefix(length);
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        const int more = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        bytes += static_cast<char>(kLead[more] | code >> 6 * more);
        for (int i = more - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

std::string EscapeUri(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alphanumeric || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            // Unsigned, so that a byte from 0x80 up does not become a negative index; 0xC3 becomes
            // %C3.
            const auto byte = static_cast<unsigned char>(c);
            escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return escaped;
}
