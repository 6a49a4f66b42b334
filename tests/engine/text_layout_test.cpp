/*
 * Lays out short texts in narrow boxes and checks where lines break, how text shrinks and what
 * markup does. Two helpers turn a layout back into strings, one for each line, so that the tests
 * can compare plain text. The expected breaks depend on the widths of the real font.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "core/strings.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    // Higher than any pen, so that the first character opens a line. Without characters there are
    // no lines.
    float baseline = 1e9f;
    for (const PlacedCharacter& character : layout.characters) {
        if (character.pen.y != baseline) lines.emplace_back();
        baseline = character.pen.y;
        lines.back() += EncodeUtf8({&character.code, 1});
    }
    return lines;
}

std::vector<std::string> Wrapped(std::string_view text, float ems, HAlign align = HAlign::Left) {
    // The box is 1000 high, so only the width, given in multiples of the font size, decides the
    // breaks.
    return Lines(LayOutText(text, {.size = 10, .align = align, .wrap = true}, {{}, {ems * 10, 1000}}));
}

TEST(TextLayout, WrapsEnglishBetweenWordsAndSplitsOnlyAWordThatIsTooLong) {
    // The space or line break that ends a line stays part of it.
    EXPECT_THAT(Wrapped("one more spin<br>ok", 5.5f), ElementsAre("one more ", "spin\n", "ok"));
    // Four digits fit into 30 units and five do not, so a word without spaces is cut there.
    EXPECT_THAT(Wrapped("0000000", 3), ElementsAre("0000", "000"));
}

TEST(TextLayout, EvensOutCentredLinesOnly) {
    const char* text = "00 00 00 00";
    EXPECT_THAT(Wrapped(text, 5), ElementsAre("00 00 00 ", "00"));
    // Filling the first line would leave one pair alone below, so centred text gives two pairs to
    // each line.
    EXPECT_THAT(Wrapped(text, 5, HAlign::Center), ElementsAre("00 00 ", "00 00"));
}

TEST(TextLayout, NeverStartsAJapaneseLineWithPunctuationOrSmallKana) {
    // Three characters fit, but the full stop would then start the second line, so the character
    // before it moves down too. The small kana and the long vowel mark below do the same.
    EXPECT_THAT(Wrapped("あいう。えお", 3), ElementsAre("あい", "う。え", "お"));
    EXPECT_THAT(Wrapped("あスロット", 3), ElementsAre("あス", "ロット"));
    EXPECT_THAT(Wrapped("あいボール", 3), ElementsAre("あい", "ボール"));
}

TEST(TextLayout, ShrinksToItsBoxAndSaysWhenThatIsNotEnough) {
    const Rect box{{}, {200, 60}};
    const TextLayout shrunk = LayOutText("Achievements", {.size = 40, .minSize = 20, .wrap = true}, box);
    EXPECT_THAT(Lines(shrunk), ElementsAre("Achievements"));
    // Between 192 and 200: the text shrinks only as far as the box demands.
    EXPECT_NEAR(shrunk.size.x, 196, 4);
    EXPECT_FALSE(shrunk.overflows);
    EXPECT_TRUE(LayOutText("Achievements", {.size = 40, .minSize = 38}, box).overflows);
}

TEST(TextLayout, FitsTheRoomThatItWasMeasuredToNeed) {
    const TextFormat format{.size = 27, .wrap = true};
    const char* text = "Guests visit while you are away. 留守の間も【お客さん】が来ます★";
    const Vec2 size = MeasureText(text, format, 300);
    const TextLayout layout = LayOutText(text, format, {{}, size});
    // The measured size is given back as the box. Any rounding between the two would wrap a word
    // more and change the height.
    EXPECT_EQ(layout.size, size);
    EXPECT_FALSE(layout.overflows);
}

TEST(Markup, ShowsWhatItDoesNotUnderstandAndWhatAPlayerTyped) {
    const std::pair<std::string, std::string> cases[] = {
        {"<b><color=#ff0000>a</color><size=50%>b</size></b>", "ab"},
        {"1 < 2 <b>3</b> <", "1 < 2 3 <"},
        {"<color=red?>a</color><size=-1>", "<color=red?>a</color><size=-1>"},
        {"a\xff", "a\uFFFD"},
        {Literal("<size=900><lt>"), "<size=900><lt>"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(StripMarkup(text), shown);

    const auto characters = LayOutText("a<color=#ff0000><size=20>b</size></color>c", {.size = 40}, {}).characters;
    // Tags take up no place in the list, so index 1 is the b. The c after the closing tags is back
    // to no colour of its own and size 40.
    EXPECT_EQ(characters[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(characters[1].size, 20);
    EXPECT_EQ(characters[2].color, std::nullopt);
    EXPECT_EQ(characters[2].size, 40);
}

}  // namespace
