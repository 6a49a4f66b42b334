/*
 * Lays text out in two stages. The Paragraphs constructor does once what shrinking does not
 * change: it reads the markup, shapes the characters and finds where lines may break. Break, Fits,
 * Balance and Place then work on that for a given font size. LayOutText breaks the lines, breaks
 * them again at smaller sizes while they do not fit, evens out centred ones and places the
 * characters last; MeasureText stops after the first break.
 */
#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <limits>

#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace {

// Half-way up a capital or a kanji, in ems above the baseline: what the eye takes for the middle of a line.
constexpr float kMiddle = 0.37f;
constexpr float kPictureHeight = 1.15f;
// A box that was sized from a measurement must hold the text despite rounding.
constexpr float kSlack = 0.05f;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\n' || code == 0x3000;
}

// The line breaker follows the loose Japanese rules; games keep to the strict ones.
bool MayStartLine(char32_t code) {
    return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー～").find(code) ==
           std::u32string_view::npos;
}

// Holds the codes from begin up to but not including end. The next line begins at that end, so the
// lines together hold them all.
struct Line {
    std::size_t begin = 0, end = 0;
    // Without the spaces at its end.
    float width = 0;
    // Of its largest character.
    float scale = 1;
};

// Everything here is in ems of the label's size, so that shrinking only has to break the lines again.
struct Block {
    std::vector<Line> lines;
    Vec2 size;
    // Some line had to end where no break is allowed. LayOutText shrinks the text to avoid that.
    bool splitsWord = false;
};

// The vectors run in parallel, one entry for each code. The format is kept by reference and must
// outlive this.
class Paragraphs {
public:
    Paragraphs(std::string_view text, const TextFormat& format)
        : format_(format),
          text_(format.markup ? ReadMarkup(text, format.size) : ReadPlain(text)),
          shaped_(Shape(text_.codes)),
          sprites_(shaped_.size()),
          breaks_(shaped_.size(), LINEBREAK_NOBREAK) {
        for (std::size_t i = 0; i < shaped_.size(); ++i) {
            const CharacterStyle& style = text_.styles[i];
            // Neither may draw a glyph of its own.
            if (text_.codes[i] == '\n' || !style.sprite.empty()) shaped_[i] = {};
            sprites_[i] = FindSprite(style.sprite);
            // A sprite of 64 by 32 is 2.3 ems wide before scaling.
            if (sprites_[i]) shaped_[i].advance = kPictureHeight * sprites_[i]->size.x / sprites_[i]->size.y;
            shaped_[i].advance *= style.scale;
        }
        if (format.wrap && !breaks_.empty()) {
            const std::vector<utf32_t> codes(text_.codes.begin(), text_.codes.end());
            set_linebreaks_utf32(codes.data(), codes.size(), "ja", breaks_.data());
        }
    }

    // Fills a line until a character passes the limit, then goes back to the last allowed break
    // and measures from there anew. With a limit of 3.2 and advances of 1, "ab cd" overflows at c,
    // so the first line is "ab " with a width of 2.
    Block Break(float width, float fontSize) const {
        const float limit = format_.wrap && width > 0 ? (width + kSlack) / fontSize : kUnbounded;
        const std::u32string& codes = text_.codes;
        Block block;
        std::size_t begin = 0, lastBreak = 0;
        float x = 0;
        for (std::size_t i = 0; i < codes.size();) {
            if (i > begin && breaks_[i - 1] == LINEBREAK_ALLOWBREAK && MayStartLine(codes[i])) lastBreak = i;
            x += shaped_[i].advance;
            // A line takes at least one character, however wide, or the loop would not move on.
            // Spaces may hang over the limit.
            const bool isFull = x > limit && i > begin && !IsSpace(codes[i]);
            // A break left over from an earlier line is not past begin and does not count.
            if (isFull && lastBreak > begin) {
                i = lastBreak;
            } else if (isFull) {
                block.splitsWord = true;
            } else if (codes[i++] != '\n') {
                continue;
            }
            AddLine(block, begin, i);
            begin = i;
            x = 0;
        }
        // After a final line break this adds an empty line.
        AddLine(block, begin, codes.size());
        return block;
    }

    // The same number of lines, as even in length as they can be, so that no word is left alone on the last. The
    // block keeps the size that it was measured to have.
    Block Balance(Block block, float width, float fontSize) const {
        // As many lines as paragraphs means that nothing was wrapped, so there is nothing to even
        // out.
        const auto paragraphs = std::ranges::count(text_.codes, U'\n') + 1;
        if (std::ssize(block.lines) == paragraphs || block.splitsWord) return block;
        // Narrows by halving steps: from 400 at size 28 it tries 100, 50, 25 and 12.5 less,
        // keeping each step that adds no line and splits no word.
        for (float step = width / 4; step > fontSize / 4; step /= 2) {
            Block narrower = Break(width - step, fontSize);
            if (narrower.lines.size() > block.lines.size() || narrower.splitsWord) continue;
            block.lines = std::move(narrower.lines);
            width -= step;
        }
        return block;
    }

    // The empty room above the first line and below the last may hang over the box.
    bool Fits(const Block& block, float fontSize, Vec2 box) const {
        // At a line height of 1.3, two lines take 2.6 ems but need only 2.3.
        const float height = block.size.y - std::max(format_.lineHeight - 1, 0.f);
        return (box.x <= 0 || block.size.x * fontSize <= box.x + kSlack) &&
               (box.y <= 0 || height * fontSize <= box.y + kSlack);
    }

    std::vector<PlacedCharacter> Place(const Block& block, float fontSize, const Rect& box) const {
        // Left, Center and Right put 0, 0.5 and 1 of the spare width before the line.
        const float across = static_cast<float>(format_.align) / 2;
        const float down = static_cast<float>(format_.verticalAlign) / 2;
        std::vector<PlacedCharacter> placed;
        placed.reserve(shaped_.size());
        // Y grows upwards. A block taller than its box has negative room to spare, and in the
        // middle hangs over both ends alike.
        float top = box.max.y - (box.Height() - block.size.y * fontSize) * down;
        for (const Line& line : block.lines) {
            const float lineSize = line.scale * fontSize;
            // At a line height of 1.3 the baseline lies 0.65 + 0.37 = 1.02 line sizes below the
            // top, which centres capitals in the line.
            Vec2 pen{box.min.x + (box.Width() - line.width * fontSize) * across,
                     top - (format_.lineHeight / 2 + kMiddle) * lineSize};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                placed.push_back(PlaceCharacter(i, pen, fontSize));
                pen.x += placed.back().advance;
            }
            top -= format_.lineHeight * lineSize;
        }
        return placed;
    }

private:
    void AddLine(Block& block, std::size_t begin, std::size_t end) const {
        // An empty line keeps the height of normal text. Others start from 0, so that a line of
        // small print is lower.
        Line line{begin, end, 0, begin == end ? 1.f : 0.f};
        float x = 0;
        for (std::size_t i = begin; i < end; ++i) {
            x += shaped_[i].advance;
            if (!IsSpace(text_.codes[i])) line.width = x;
            line.scale = std::max(line.scale, text_.styles[i].scale);
        }
        block.lines.push_back(line);
        block.size = {std::max(block.size.x, line.width), block.size.y + line.scale * format_.lineHeight};
    }

    PlacedCharacter PlaceCharacter(std::size_t i, Vec2 pen, float fontSize) const {
        const ShapedCharacter& shaped = shaped_[i];
        // The shaped advance already includes the style's scale. The glyph's offset and box do
        // not, so they are multiplied by size.
        const float size = fontSize * text_.styles[i].scale, advance = shaped.advance * fontSize;
        // Stays empty for a character without glyph or picture, which makes it invisible.
        Rect ink{pen, pen};
        if (sprites_[i]) {
            ink = Rect::FromCenter(pen + Vec2{advance / 2, kMiddle * size}, {advance, kPictureHeight * size});
        } else if (shaped.glyph) {
            const Rect& box = shaped.glyph->box;
            ink = {pen + (shaped.offset + box.min) * size, pen + (shaped.offset + box.max) * size};
        }
        return {.code = text_.codes[i],
                .visible = !ink.IsEmpty(),
                .corners = {ink.min, ink.At({0, 1}), ink.max, ink.At({1, 0})},
                .pen = pen,
                .advance = advance,
                .glyph = shaped.glyph,
                .sprite = sprites_[i],
                .color = text_.styles[i].color,
                .size = size};
    }

    // Members are set up in this order: shaping needs the text, and the last two take their length
    // from the shaped characters.
    const TextFormat& format_;
    StyledText text_;
    std::vector<ShapedCharacter> shaped_;
    std::vector<const Sprite*> sprites_;
    // Whether a line may end after each character.
    std::vector<char> breaks_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box) {
    if (text.empty()) return {.fontSize = format.size};
    constexpr float kShrinkStep = 0.97f;
    const Paragraphs paragraphs(text, format);
    float size = format.size;
    Block block = paragraphs.Break(box.Width(), size);
    // From 28 the sizes go 27.16, 26.35 and so on. The last is exactly minSize, which ends the
    // loop.
    while (format.minSize > 0 && size > format.minSize &&
           (block.splitsWord || !paragraphs.Fits(block, size, box.Size()))) {
        size = std::max(size * kShrinkStep, format.minSize);
        block = paragraphs.Break(box.Width(), size);
    }
    // Waits for the final font size. The overflow test below still judges the lines as first
    // broken, since balancing leaves block.size alone.
    if (format.align == HAlign::Center) block = paragraphs.Balance(std::move(block), box.Width(), size);
    return {paragraphs.Place(block, size, box), block.size * size, size, !paragraphs.Fits(block, size, box.Size())};
}

Vec2 MeasureText(std::string_view text, const TextFormat& format, float width) {
    if (text.empty()) return {};
    return Paragraphs(text, format).Break(width, format.size).size * format.size;
}
