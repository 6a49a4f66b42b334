/*
 * Splits a form-encoded body into decoded fields once, on construction, and checks a field when it
 * is asked for. Int, Amount and Time read through Text, so its checks and its default length limit
 * hold for them too. A missing field and a malformed one get the same refusal, which gives only
 * the name.
 */
#include "backend/form.h"

#include <charconv>

#include "core/format.h"
#include "core/strings.h"

namespace Backend {
namespace {

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // An escape needs two hex digits; otherwise the percent sign stays as it is, so "100%" is
        // unchanged.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

[[noreturn]] void Refuse(std::string_view name) {
    throw Refusal(Format("{0} is missing or invalid", name));
}

}  // namespace

Form::Form(std::string_view body, std::string caller) : caller_(std::move(caller)) {
    for (const std::string_view field : Split(body, "&")) {
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) continue;
        // Decoded only after splitting, so an escaped "&" or "=" stays inside its field. The first
        // of two fields with one name wins.
        fields_.emplace(Unescape(field.substr(0, equals)), Unescape(field.substr(equals + 1)));
    }
}

const std::string& Form::Text(std::string_view name, std::size_t longest) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) Refuse(name);
    const std::string& text = found->second;
    const std::u32string characters = DecodeUtf8(text);
    // Malformed UTF-8 shows itself by not encoding back to the same bytes.
    if (characters.size() > longest || text.find('\0') != std::string::npos || EncodeUtf8(characters) != text) {
        Refuse(name);
    }
    return text;
}

int Form::Int(std::string_view name, int min, int max) const {
    const std::optional<int> value = TryParseInt(Text(name));
    if (!value || *value < min || *value > max) Refuse(name);
    return *value;
}

BigInt Form::Amount(std::string_view name) const {
    const std::optional<BigInt> value = BigInt::TryParse(Text(name));
    if (!value || value->Sign() < 0) Refuse(name);
    return *value;
}

DateTime Form::Time(std::string_view name) const {
    const std::optional<DateTime> value = DateTime::TryParse(Text(name));
    if (!value) Refuse(name);
    return *value;
}

}  // namespace Backend
