/*
 * Turns marked-up text into code points with a style for each. ReadMarkup cuts the text at '<',
 * sends the stretch before it to AddText and the tag to ApplyTag, which changes the colour and
 * size stacks or adds a character. A new character takes its scale, and unless it is a picture its
 * colour, from the tops of those stacks. Codes and styles grow together, so one index serves both.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "core/strings.h"
#include "engine/text/text_layout.h"

namespace {

constexpr char32_t kPicture = 0xfffc;

std::optional<Color> ParseColor(std::string_view text) {
    if (text == "red") return Color::Hex(0xff0000);
    if (text == "black") return Color::Hex(0x000000);
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // The digits are read as one number: #ff000080 gives the colour 0xff0000 and an alpha of
    // 128/255. A character that is no hex digit stops the parse before the end and rejects the
    // whole.
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255);
}

std::optional<float> ParseScale(std::string_view text, float size) {
    const bool percent = text.ends_with('%');
    const auto number = TryParseDouble(text.substr(0, text.size() - percent));
    // Put as a negation so that NaN is rejected too.
    if (!number || !(*number > 0 && *number <= 1000)) return std::nullopt;
    // In a label of size 28, both 14 and 50% give 0.5; an enclosing size tag plays no part.
    return static_cast<float>(*number) / (percent ? 100 : size);
}

class MarkupReader {
public:
    explicit MarkupReader(float size) : size_(size) {}

    void AddText(std::string_view text) {
        for (const char32_t code : DecodeUtf8(text)) {
            if (code == '\r') continue;
            result.codes += code == '\t' ? U' ' : code;
            result.styles.push_back({colors_.back(), scales_.back()});
        }
    }

    // False for what is no tag of ours.
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with("color=")) return Push(colors_, ParseColor(tag.substr(6)));
        if (tag.starts_with("size=")) return Push(scales_, ParseScale(tag.substr(5), size_));
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(scales_);
        if (tag == "br" || tag == "lt") {
            AddText(tag == "br" ? "\n" : "<");
            return true;
        }
        // A name is required, because an empty sprite marks an ordinary character.
        if (tag.starts_with("sprite=") && tag.size() > 7) {
            result.codes += kPicture;
            result.styles.push_back({std::nullopt, scales_.back(), std::string(tag.substr(7))});
            return true;
        }
        return tag == "b" || tag == "/b";
    }

    StyledText result;

private:
    static bool Push(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    static bool Pop(auto& stack) {
        // The bottom entry is the default and stays, so that back() has something to return. A
        // closing tag too many shows as text.
        if (stack.size() == 1) return false;
        stack.pop_back();
        return true;
    }

    float size_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    std::vector<float> scales_{1};
};

}  // namespace

StyledText ReadMarkup(std::string_view text, float size) {
    MarkupReader reader(size);
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<')) {
        reader.AddText(text.substr(0, open));
        text.remove_prefix(open + 1);
        // A second '<' before any '>' means that the first was plain text. Only that one character
        // is added then, and the rest is searched again.
        const std::size_t close = text.find_first_of("<>");
        if (close != text.npos && text[close] == '>' && reader.ApplyTag(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            reader.AddText("<");
        }
    }
    reader.AddText(text);
    return std::move(reader.result);
}

StyledText ReadPlain(std::string_view text) {
    MarkupReader reader(1);
    reader.AddText(text);
    return std::move(reader.result);
}

std::string Literal(std::string_view text) {
    // Tags start only at '<', so nothing else needs replacing.
    return ReplaceAll(text, "<", "<lt>");
}

std::string StripMarkup(std::string_view text) {
    std::u32string codes = ReadMarkup(text, 1).codes;
    std::erase(codes, kPicture);
    return EncodeUtf8(codes);
}
