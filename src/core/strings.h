// Small operations on UTF-8 text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string_view Trim(std::string_view text);
// Keeps empty parts, so an empty text is one empty part.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be the number, apart from a sign and surrounding white space.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// Malformed bytes each decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUri(std::string_view text);
