#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <span>

#include <GLES3/gl3.h>

#include "core/log.h"
#include "core/strings.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "platform/desktop/offscreen.h"

namespace {

constexpr Color kBlack{0, 0, 0}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite;

class Drawing : public testing::Test {
protected:
    Drawing() { list.Begin(kSize, kBlack); }
    void Fill(const Rect& rect, const Paint& paint) { list.AddSprite(WhiteSprite(), {}, rect, paint); }
    void Write(std::string_view text, float size, const Rect& box, const TextPaint& paint = {}) {
        LayOutText(text, {.size = size}, box).Draw(list, {}, paint);
    }
    // A white ball of radius 10 stands for any model.
    void AddBall(Vec2 at, float scale) {
        list.AddModel(
            {.meshes = {{&ball.meshes[0]}}, .skin = {Affine::FromPose(at, {}, Vec3::All(scale))}, .scale = scale},
            kWhite);
    }

    static constexpr Vec2 kSize{400, 400};
    Offscreen screen{kSize};
    DrawList list;
    const Model ball = Model::Parse(R"(
bone Root at 0 0 0
mesh body
ball Root #ffffff at 0 0 0 size 10 10 10
)",
                                    1);
};

TEST_F(Drawing, BlendsAddsClipsAndSmears) {
    Fill({{0, 0}, {400, 200}}, {kRed});
    Fill({{0, 0}, {50, 50}}, {kBlue.Faded(0.5f)});
    Fill({{50, 0}, {100, 50}}, {kGreen, Blend::Additive});
    Fill({{300, 280}, {340, 320}}, {.blur = {0, 40}});
    list.SetClip({{100, 0}, {150, 50}});
    Fill({{0, 0}, kSize}, {kBlue});

    const Screenshot shot = screen.Capture(list);
    EXPECT_NEAR(shot.At(25, 25).r, 0.5f, 0.01f);
    EXPECT_NEAR(shot.At(25, 25).b, 0.5f, 0.01f);
    EXPECT_EQ(shot.At(75, 25), (Color{1, 1, 0}));
    EXPECT_EQ(shot.At(149, 25), kBlue);
    EXPECT_EQ(shot.At(150, 25), kRed);
    EXPECT_NEAR(shot.At(320, 321).g, 0.5f, 0.15f);
    EXPECT_EQ(shot.At(345, 300), kBlack);
}

// What the frame before left shows nowhere: the background shows wherever nothing unblended covers it, even by a
// column of pixels, and where unblended pictures meet on a pixel's middle, one of them paints it.
TEST_F(Drawing, ClearsTheBackgroundWhereverUnblendedPicturesLeaveAnyOfTheScreen) {
    ASSERT_TRUE(WhiteSprite().opaque);
    const auto frame = [&](const std::function<void()>& fill) {
        list.Begin(kSize, kRed);
        Fill({{}, kSize}, {kGreen});
        screen.Draw(list);
        list.Begin(kSize, kRed);
        fill();
        return screen.Capture(list);
    };
    const Screenshot gap = frame([&] {
        Fill({{0, 0}, {150, 400}}, {kBlue});
        Fill({{151, 0}, {400, 400}}, {kBlue});
    });
    EXPECT_EQ(gap.At(150, 200), kRed);
    EXPECT_EQ(gap.At(149, 200), kBlue);
    const Screenshot clipped = frame([&] {
        list.SetClip({{0, 0}, {400, 300}});
        Fill({{}, kSize}, {kBlue});
    });
    EXPECT_EQ(clipped.At(200, 350), kRed);
    const Screenshot turned = frame([&] {
        list.AddSprite(WhiteSprite(), Affine::FromPose({200, 200, 0}, {0, 0, 10}, Vec3::All(1)),
                       Rect::FromCenter({}, {400, 400}), {kBlue});
    });
    EXPECT_EQ(turned.At(1, 1), kRed);
    const Screenshot met = frame([&] {
        Fill({{0, 0}, {150.5f, 400}}, {kBlue});
        Fill({{150.5f, 0}, {400, 400}}, {kWhite});
        Fill({{0, 0}, {400, 200.5f}}, {kBlue});
    });
    for (int x = 148; x < 153; ++x) {
        for (int y = 198; y < 203; ++y) EXPECT_NE(met.At(x, y), kRed) << x << "," << y;
    }
    EXPECT_EQ(met.At(300, 300), kWhite);
}

TEST_F(Drawing, MergesRowsIntoTwoCallsButKeepsWhatCoversATextAboveIt) {
    for (float y = 0; y < 400; y += 40) {
        Fill({{0, y}, {400, y + 40}}, {kBlue});
        Write("I", 30, {{0, y}, {400, y + 40}});
    }
    EXPECT_EQ(list.DrawCallCount(), 2);

    Fill({{0, 0}, {400, 40}}, {kRed});
    const Screenshot shot = screen.Capture(list);
    EXPECT_EQ(shot.At(200, 20), kRed);
    EXPECT_EQ(shot.At(200, 60), kWhite);
}

TEST_F(Drawing, OutlinesLetteringByTheWidthAskedFor) {
    Write("I", 200, {{}, kSize}, {.outlineColor = kRed, .outlineWidth = 20});
    const Screenshot shot = screen.Capture(list);
    int outline = 0;
    for (int x = 0; x < 200; ++x) outline += shot.At(x, 200) == kRed;
    EXPECT_NEAR(outline, 20, 1);
    EXPECT_EQ(shot.At(200, 200), kWhite);
}

// A glyph page holds only the rows that its glyphs reach, and its texture grows with them: lettering drawn before the
// page grew looks as it did, to the pixel. The pages are the process's, and whatever ran before may have filled the one
// in use, so the lettering is of kanji that this test has not taken before, and kanji are fielded until one begins a
// page. A kanji that some other text took before lands on an older page, and is passed over.
TEST_F(Drawing, DrawsLetteringAlikeAsItsGlyphPageGrows) {
    constexpr char32_t kLastKanji = 0x9FFF;
    static char32_t untaken = 0x4E00;
    const auto fieldOf = [](char32_t code) -> const GlyphField& {
        return FieldOf(*Shape(std::u32string(1, code)).at(0).glyph);
    };
    const auto beginsAPage = [](const GlyphField& field) {
        const float margin = GlyphField::kReach * GlyphField::kPixelsPerEm;
        return field.uv.min * GlyphPage::kSize == Vec2{margin, margin} && field.page->Height() < GlyphPage::kSize / 16;
    };
    while (untaken <= kLastKanji && !beginsAPage(fieldOf(untaken))) ++untaken;
    ASSERT_LE(untaken, kLastKanji) << "every kanji has been drawn in this process";
    const GlyphPage& page = *fieldOf(untaken).page;
    std::u32string lettering;
    for (; lettering.size() < 6 && untaken <= kLastKanji; ++untaken) {
        if (fieldOf(untaken).page == &page) lettering += untaken;
    }
    const int height = page.Height();
    ASSERT_EQ(lettering.size(), 6);
    ASSERT_LT(10 * height, GlyphPage::kSize - height) << "the page must be able to grow tenfold";

    const auto shoot = [&](std::u32string_view more) {
        list.Begin(kSize, kBlack);
        Write(EncodeUtf8(lettering), 60, {{0, 300}, {400, 400}});
        Write(EncodeUtf8(more), 12, {{0, 0}, {400, 300}});
        return screen.Capture(list);
    };
    const Screenshot first = shoot(U"");
    EXPECT_GT(std::ranges::count_if(first.pixels, [](std::uint8_t byte) { return byte > 0; }), 1000);
    // More kanji, two shelves at a time, until the page is ten times as tall.
    std::u32string kanji;
    while (page.Height() < 10 * height) {
        ASSERT_LE(untaken + 40, kLastKanji) << "every kanji has been drawn in this process";
        for (const char32_t end = untaken + 40; untaken < end; ++untaken) kanji += untaken;
        const int before = page.Height();
        const Screenshot shot = shoot(kanji);
        ASSERT_GT(page.Height(), before) << "the kanji went to another page";
        for (int y = 300; y < 400; ++y) {
            for (int x = 0; x < 400; ++x)
                ASSERT_EQ(shot.At(x, y), first.At(x, y)) << x << "," << y << " " << page.Height();
        }
    }
    EXPECT_EQ(shoot(U"").pixels, first.pixels);
}

// Together these pages are larger than the renderer keeps, so drawing them one after another lets the first go.
TEST_F(Drawing, ReadsAPageAgainAfterLettingItGoAndKeepsEveryPageThatAListUses) {
    const char* const kOnPages[] = {"town_sky", "neighbourhood", "facade_1", "facade_2",
                                    "facade_3", "facade_4",      "slot_wall"};
    const auto shoot = [&](std::span<const char* const> names) {
        list.Begin(kSize, kBlack);
        float x = 0;
        for (const char* name : names) {
            if (const Sprite* sprite = FindSprite(name))
                list.AddSprite(*sprite, {}, {{x, 0}, {x + 50, 400}}, {kWhite});
            else
                ADD_FAILURE() << name;
            x += 50;
        }
        return screen.Capture(list);
    };
    const Screenshot first = shoot(std::span(kOnPages, 1));
    ASSERT_NE(first.At(25, 200), kBlack);
    for (const char* name : kOnPages) shoot(std::span(&name, 1));
    EXPECT_EQ(shoot(std::span(kOnPages, 1)).pixels, first.pixels);

    // One list that needs them all draws them all, the first one as before.
    const Screenshot all = shoot(kOnPages);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 50; ++x) ASSERT_EQ(all.At(x, y), first.At(x, y)) << x << ", " << y;
    }
    for (int column = 1; column < 7; ++column) EXPECT_NE(all.At(column * 50 + 25, 200), kBlack) << kOnPages[column];
}

// A window uploads the pages that a list needs on a thread of its own while it draws the models; what it draws is the
// same, a page let go and read again included.
TEST(PagesUploadedBeside, LookAsPagesUploadedWhereTheyAreDrawn) {
    constexpr Vec2 kSize{400, 400};
    const char* const kOnPages[] = {"title_logo", "town_sky", "neighbourhood", "facade_1", "facade_2",
                                    "facade_3",   "facade_4", "slot_wall",     "white"};
    const auto shoot = [&](bool uploadsBeside) {
        Offscreen screen(kSize, uploadsBeside);
        std::vector<Screenshot> shots;
        DrawList list;
        for (std::size_t count : {std::size_t{1}, std::size(kOnPages), std::size_t{1}}) {
            for (const char* name : std::span(kOnPages, count)) {
                list.Begin(kSize, kBlack);
                list.AddSprite(*FindSprite(name), {}, {{0, 0}, kSize}, {kWhite});
                shots.push_back(screen.Capture(list));
            }
            list.Begin(kSize, kBlack);
            float x = 0;
            for (const char* name : std::span(kOnPages, count)) {
                list.AddSprite(*FindSprite(name), {}, {{x, 0}, {x + 40, 400}}, {kWhite});
                x += 40;
            }
            shots.push_back(screen.Capture(list));
        }
        return shots;
    };
    const std::vector<Screenshot> where = shoot(false), beside = shoot(true);
    ASSERT_EQ(where.size(), beside.size());
    for (std::size_t shot = 0; shot < where.size(); ++shot) {
        EXPECT_NE(where[shot].At(20, 200), kBlack) << shot;
        EXPECT_EQ(where[shot].pixels, beside[shot].pixels) << shot;
    }
}

// Bulbs on a sign: most of the picture is clear, so only the squares round the bulbs are drawn.
TEST_F(Drawing, APictureDrawnByTheSquaresThatAreNotClearLooksAsItDoesWhole) {
    const Sprite* bulbs = FindSprite("sign_lights");
    ASSERT_NE(bulbs, nullptr);
    float area = 0;
    for (const Rect& part : bulbs->parts) area += part.Width() * part.Height();
    EXPECT_GT(area, 0);
    EXPECT_LT(area, 0.6f);
    Sprite whole = *bulbs;
    whole.parts.clear();

    const struct {
        float degrees, scale;
        Image::Fill fill;
    } cases[] = {{0, 1, Image::Fill::None},
                 {0, 0.3f, Image::Fill::None},
                 {0, 1.7f, Image::Fill::None},
                 {0, 1, Image::Fill::Horizontal},
                 {30, 0.7f, Image::Fill::None}};
    for (const auto& [degrees, scale, fill] : cases) {
        const auto shoot = [&](const Sprite& sprite) {
            list.Begin(kSize, kBlack);
            Image image(&sprite);
            image.fill = fill;
            image.fillAmount = 0.6f;
            image.Draw(list, {Affine::FromPose({200, 200, 0}, {0, 0, degrees}, Vec3::All(scale)),
                              Rect::FromCenter({}, sprite.size)});
            return screen.Capture(list);
        };
        const Screenshot drawn = shoot(*bulbs), expected = shoot(whole);
        int different = 0, lit = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); i += 4) {
            const auto pixel = drawn.pixels.begin() + static_cast<std::ptrdiff_t>(i);
            different += !std::equal(pixel, pixel + 4, expected.pixels.begin() + static_cast<std::ptrdiff_t>(i));
            lit += expected.pixels[i + 1] > 0;
        }
        EXPECT_GT(lit, 100) << degrees << " " << scale;
        EXPECT_EQ(different, 0) << degrees << " " << scale;
    }
}

// A lit frame, sliced: its clear middle, however far it is stretched, is left out, and it looks as it does whole at
// any size, stretched or shrunk, on whole pixels or between them, and clipped.
TEST_F(Drawing, ASlicedPictureDrawnByTheSquaresThatAreNotClearLooksAsItDoesWhole) {
    const Sprite* frame = FindSprite("slot_line_lit");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->border, Insets{});
    ASSERT_FALSE(frame->parts.empty());
    Sprite whole = *frame;
    whole.parts.clear();

    const struct {
        Vec2 at, size;
        bool clipped;
    } cases[] = {{{200, 200}, {380, 300}, false},
                 {{200.3f, 199.6f}, {250.5f, 91.2f}, false},
                 {{200, 200}, {60, 60}, false},
                 {{200, 200}, {380, 300}, true}};
    for (const auto& [at, size, clipped] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << (clipped ? " clipped" : ""));
        const auto shoot = [&](const Sprite& sprite) {
            list.Begin(kSize, kBlack);
            if (clipped) list.SetClip({{0, 0}, {210, 400}});
            Image(&sprite).Draw(list,
                                {Affine::FromPose({at.x, at.y, 0}, {}, Vec3::All(1)), Rect::FromCenter({}, size)});
            return screen.Capture(list);
        };
        const Screenshot drawn = shoot(*frame);
        // Nothing is drawn over the middle of a large frame.
        bool middleDrawn = false;
        for (const DrawBatch& batch : list.Batches()) {
            for (const DrawQuad& quad : batch.quads) {
                middleDrawn |= quad[0].position.x < at.x && quad[2].position.x > at.x && quad[0].position.y < at.y &&
                               quad[2].position.y > at.y;
            }
        }
        if (size.x > 200) EXPECT_FALSE(middleDrawn);
        const Screenshot expected = shoot(whole);
        int different = 0, lit = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); i += 4) {
            const auto pixel = drawn.pixels.begin() + static_cast<std::ptrdiff_t>(i);
            different += !std::equal(pixel, pixel + 4, expected.pixels.begin() + static_cast<std::ptrdiff_t>(i));
            lit += expected.pixels[i] > 0;
        }
        EXPECT_GT(lit, 500);
        EXPECT_EQ(different, 0);
    }
}

// A fever drum, painted in full, upright and at its size or larger, hides what lies wholly beneath its solid middle:
// that is left out of the list, and the screen looks as it would with it. What shows past the drum's rounded ends,
// or through a drum faded, turned or shrunk, stays.
TEST_F(Drawing, LeavesOutWhatASolidPartOfAPictureHides) {
    const Sprite* drum = FindSprite("slot_drum_fever");
    ASSERT_NE(drum, nullptr);
    ASSERT_FALSE(drum->solid.empty());
    Sprite seeThrough = *drum;
    seeThrough.solid.clear();
    const Rect beneath = Rect::FromCenter({200, 200}, {60, 200}), across = Rect::FromCenter({200, 200}, {60, 390});
    const struct {
        float alpha, degrees, scale;
        bool hidden;
    } cases[] = {{1, 0, 1, true}, {0.9f, 0, 1, false}, {1, 5, 1, false}, {1, 0, 0.4f, false}};
    for (const auto& [alpha, degrees, scale, hidden] : cases) {
        SCOPED_TRACE(testing::Message() << alpha << " " << degrees << " " << scale);
        const auto shoot = [&](const Sprite& sprite, int& quads) {
            list.Begin(kSize, kBlack);
            Fill(beneath, {kBlue});
            Fill(across, {kRed});
            Image image(&sprite);
            image.color.a = alpha;
            image.Draw(list, {Affine::FromPose({200, 200, 0}, {0, 0, degrees}, Vec3::All(scale)),
                              Rect::FromCenter({}, {160, 380})});
            quads = 0;
            for (const DrawBatch& batch : list.Batches()) quads += static_cast<int>(batch.quads.size());
            return screen.Capture(list);
        };
        int drawn = 0, all = 0;
        const Screenshot shot = shoot(*drum, drawn), expected = shoot(seeThrough, all);
        EXPECT_EQ(drawn, all - (hidden ? 1 : 0));
        int different = 0;
        for (std::size_t at = 0; at < shot.pixels.size(); ++at) different += shot.pixels[at] != expected.pixels[at];
        EXPECT_EQ(different, 0);
    }
}

// A page's pictures drawn at their size, shrunk to a third and smeared, in one list and in either order, each look as
// they do alone: each reads the level that it reads alone.
TEST_F(Drawing, PicturesOfOnePageShrunkOrNotReadTheirOwnLevelsWhateverWasDrawnBefore) {
    const Sprite* bulbs = FindSprite("sign_lights");
    ASSERT_NE(bulbs, nullptr);
    const Rect shown = Rect::FromCenter({}, bulbs->size);
    const std::array<std::function<void()>, 3> draws{
        [&] { list.AddSprite(*bulbs, Affine::FromPose({100, 100, 0}, {}, Vec3::All(0.3f)), shown, {}); },
        [&] { list.AddSprite(*bulbs, Affine::FromPose({200, 300, 0}, {}, Vec3::All(1)), shown, {}); },
        [&] { list.AddSprite(*bulbs, Affine::FromPose({300, 100, 0}, {}, Vec3::All(0.5f)), shown, {.blur = {0, 20}}); },
    };
    const auto shoot = [&](std::initializer_list<int> order) {
        list.Begin(kSize, kBlack);
        for (const int draw : order) draws[draw]();
        return screen.Capture(list);
    };
    const Screenshot together = shoot({0, 1, 2}), reversed = shoot({2, 1, 0});
    const Screenshot alone[] = {shoot({0}), shoot({1}), shoot({2})};
    // Each alone lies in a quarter of the screen of its own.
    const auto quarter = [](int x, int y) { return x < 200 ? (y < 200 ? 0 : 1) : (y < 200 ? 2 : 1); };
    int lit[3]{}, different = 0;
    for (int y = 0; y < static_cast<int>(kSize.y); ++y) {
        for (int x = 0; x < static_cast<int>(kSize.x); ++x) {
            const Color expected = alone[quarter(x, y)].At(x, y);
            lit[quarter(x, y)] += expected != kBlack;
            different += together.At(x, y) != expected || reversed.At(x, y) != expected;
        }
    }
    for (const int each : lit) EXPECT_GT(each, 100);
    EXPECT_EQ(different, 0);
}

// A picture packed by its parts, whose pages hold only the squares of it that are not clear, each where it fits, looks
// from either page as it does whole, however it is placed. What it cannot be drawn as, it is not drawn as at all.
TEST_F(Drawing, APicturePackedByItsPartsLooksAsItDoesWhole) {
    const SpriteCatalogue packedByParts(BRIGHTMOOR_BULBS "/parts"), packedWhole(BRIGHTMOOR_BULBS "/whole");
    const Sprite& packed = packedByParts.atlases.at("ui").sprites.at(0);
    const Sprite& whole = packedWhole.atlases.at("ui").sprites.at(0);
    ASSERT_EQ(packed.parts, whole.parts);
    ASSERT_TRUE(whole.partUvs.empty());
    ASSERT_NE(packed.atReference, nullptr);
    ASSERT_NE(whole.atReference, nullptr);
    // Its full-size page, which a screen larger than the reference one draws from, and the coarser one; the picture
    // packed whole is drawn whole too.
    const auto onPage = [](const Sprite& sprite, bool drawnWhole) {
        Sprite page = sprite;
        if (drawnWhole) page.parts.clear();
        page.atReference = nullptr;
        return page;
    };
    const std::array<std::array<Sprite, 2>, 2> pages{
        {{onPage(packed, false), onPage(whole, true)}, {*packed.atReference, onPage(*whole.atReference, true)}}};
    for (const auto& [byParts, asWhole] : pages) {
        EXPECT_EQ(byParts.partUvs.size(), byParts.parts.size());
        EXPECT_LT(byParts.texture->width * byParts.texture->height,
                  asWhole.texture->width * asWhole.texture->height * 2 / 3);
    }

    struct Case {
        Vec3 at, degrees, scale{1, 1, 1};
        Image::Fill fill = Image::Fill::None;
        bool tiled = false;
        Vec2 blur;
    };
    const auto shoot = [&](const Sprite& sprite, const Case& each) {
        list.Begin(kSize, kBlack);
        Image image(&sprite);
        image.fill = each.fill;
        image.fillAmount = each.fill == Image::Fill::Vertical ? 0.35f : 0.6f;
        image.tiled = each.tiled;
        image.blur = each.blur;
        image.Draw(list, {Affine::FromPose(each.at, each.degrees, each.scale),
                          Rect::FromCenter({}, sprite.size * (each.tiled ? Vec2{1.7f, 2.4f} : Vec2{1, 1}))});
        return screen.Capture(list);
    };
    const auto lit = [](const Screenshot& shot) {
        int count = 0;
        for (std::size_t at = 0; at < shot.pixels.size(); at += 4) {
            count += shot.pixels[at] > 0 || shot.pixels[at + 1] > 0 || shot.pixels[at + 2] > 0;
        }
        return count;
    };
    const Case drawn[] = {{.at = {200, 200, 0}},
                          {.at = {200.3f, 199.6f, 0}},
                          {.at = {201, 200, 0}, .scale = {0.45f, 0.45f, 1}},
                          {.at = {200.5f, 200.25f, 0}, .scale = {0.8f, 0.7f, 1}},
                          {.at = {200, 200, 0}, .scale = {1.7f, 1.7f, 1}},
                          {.at = {200, 200, 0}, .scale = {-1, 1, 1}},
                          {.at = {200, 200, 0}, .fill = Image::Fill::Horizontal},
                          {.at = {200, 200, 0}, .fill = Image::Fill::Vertical},
                          {.at = {200, 200, 0}, .scale = {0.9f, 0.9f, 1}, .tiled = true}};
    for (const auto& [byParts, asWhole] : pages) {
        for (const Case& each : drawn) {
            SCOPED_TRACE(testing::Message() << asWhole.texture->file << " at " << each.at.x << "," << each.at.y
                                            << " by " << each.scale.x << "," << each.scale.y);
            const Screenshot shot = shoot(byParts, each), expected = shoot(asWhole, each);
            EXPECT_GT(lit(expected), 500);
            int different = 0;
            for (std::size_t at = 0; at < shot.pixels.size(); ++at) different += shot.pixels[at] != expected.pixels[at];
            EXPECT_EQ(different, 0);
        }
    }

    int errors = 0;
    const Log::Listener listener([&](const Log::Entry& entry) {
        errors += entry.level == Log::Level::Error && entry.text.find("bulbs") != std::string::npos;
    });
    const Case refused[] = {{.at = {200, 200, 0}, .degrees = {0, 0, 30}},
                            {.at = {200, 200, 0}, .fill = Image::Fill::Radial},
                            {.at = {200, 200, 0}, .blur = {0, 30}}};
    for (const Case& each : refused) {
        EXPECT_GT(lit(shoot(pages[1][1], each)), 500);
        EXPECT_EQ(lit(shoot(pages[1][0], each)), 0);
    }
    EXPECT_GE(errors, 1);
}

// A model's picture does not depend on what else its sheet holds that frame, nor on what the frames before held.
TEST_F(Drawing, DrawsAModelAlikeWhateverItsSheetHeldBefore) {
    const Model model = Model::Parse(R"(
bone Root at 0 0 0
mesh body
ball Root fur at 0 20 0 size 10 20 10
spot #ff0000 at 0 20 size 2 2
)",
                                     1);
    const auto add = [&](Vec2 at, float scale) {
        const Affine root = Affine::FromPose(at, {20, 40, 10}, Vec3::All(scale));
        list.AddModel({.meshes = {{&model.meshes[0]}}, .skin = {root}, .scale = scale}, kWhite);
    };
    const Rect seen{{40, 60}, {160, 340}};
    const auto shoot = [&](bool crowded, int frames) {
        list.Begin(kSize, kBlack);
        add({100, 120}, 4);
        // Larger ones beside it fill more of the sheet, or another sheet too.
        for (int i = 0; crowded && i < 6; ++i) add({260 + 20.f * i, 100 + 40.f * i}, 9 + 2.f * i);
        for (int frame = 1; frame < frames; ++frame) screen.Draw(list);
        return screen.Capture(list);
    };
    const auto expectAlike = [&](const Screenshot& a, const Screenshot& b, const char* when) {
        int differing = 0;
        for (int y = static_cast<int>(seen.min.y); y < seen.max.y; ++y) {
            for (int x = static_cast<int>(seen.min.x); x < seen.max.x; ++x) differing += a.At(x, y) != b.At(x, y);
        }
        EXPECT_EQ(differing, 0) << when;
    };

    const Screenshot alone = shoot(false, 1);
    int drawn = 0;
    for (int y = static_cast<int>(seen.min.y); y < seen.max.y; ++y) {
        for (int x = static_cast<int>(seen.min.x); x < seen.max.x; ++x) drawn += alone.At(x, y) != kBlack;
    }
    ASSERT_GT(drawn, 2000);
    expectAlike(alone, shoot(true, 1), "among larger ones");
    expectAlike(alone, shoot(false, 400), "alone again, long after");
    list.Begin(kSize, kBlack);
    for (int frame = 0; frame < 400; ++frame) screen.Draw(list);
    expectAlike(alone, shoot(false, 1), "after frames without models");
}

}  // namespace

// However many rows of a sheet a frame fills, each model is drawn whole, as it is when alone on the sheet: to within a
// level of a byte, by which the driver's rounding of where a cell lies can move an edge that fades.
TEST_F(Drawing, DrawsEveryModelOfAFullSheetAsItDrawsItAlone) {
    // Two large ones, shown only in a corner that no small one reaches, fill the sheet's first row.
    const auto fill = [&] {
        list.SetClip({{0, 0}, {1, 1}});
        for (int i = 0; i < 2; ++i) AddBall({0, 0}, 30);
        list.SetClip({{0, 0}, kSize});
    };
    const auto add = [&](int index) {
        AddBall({40 + 80.f * static_cast<float>(index % 5), 40 + 80.f * static_cast<float>(index / 5)}, 3);
    };
    constexpr int kModels = 25;
    fill();
    for (int i = 0; i < kModels; ++i) add(i);
    ASSERT_GT(list.ModelSheets().front().extent.y, 750);
    const Screenshot all = screen.Capture(list);
    for (int i = 0; i < kModels; ++i) {
        list.Begin(kSize, kBlack);
        fill();
        add(i);
        const Screenshot alone = screen.Capture(list);
        int differing = 0, drawn = 0;
        for (int y = 80 * (i / 5); y < 80 * (i / 5 + 1); ++y) {
            for (int x = 80 * (i % 5); x < 80 * (i % 5 + 1); ++x) {
                const Color a = all.At(x, y), b = alone.At(x, y);
                differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1.5f / 255;
                drawn += alone.At(x, y) != kBlack;
            }
        }
        EXPECT_GT(drawn, 1000) << i;
        EXPECT_EQ(differing, 0) << i;
    }
}

// The sheets are drawn in the middle of the screen's frame, after what lies beneath the first model: that, and what
// lies above, are painted on the screen even in the frame that makes a sheet.
TEST_F(Drawing, PaintsAModelBetweenWhatLiesBeneathAndWhatLiesAbove) {
    list.Begin(kSize, kBlue);
    Fill({{100, 100}, {300, 300}}, {kRed});
    AddBall({200, 200}, 5);
    Fill({{190, 190}, {210, 210}}, {kGreen});
    const Screenshot shot = screen.Capture(list);
    EXPECT_EQ(shot.At(20, 20), kBlue);
    EXPECT_EQ(shot.At(110, 110), kRed);
    EXPECT_EQ(shot.At(200, 200), kGreen);
    const Color body = shot.At(200, 230);
    EXPECT_GT(body.r, 0.8f);
    EXPECT_GT(body.g, 0.8f);
    EXPECT_GT(body.b, 0.8f);
}

// A line narrower than a pixel, lying between two rows of pixel centres, is drawn a pixel wide and fainter, rather
// than not at all; a tube too thin for a band of ink inside its edge keeps its colour.
TEST_F(Drawing, DrawsThinMarksAndThinPartsWhole) {
    const Model model = Model::Parse(R"(
bone Root at 0 0 0
mesh body
ball Root #ffffff at 0 0 0 size 10 10 10
line #ff0000 width 0.5 back
  | -6 0
  | -3 0
  | 0 0
  | 3 0
  | 6 0
tube sides 3
  | Root #00ff00 30 -6 0 1.2
  | Root #00ff00 30 6 0 1.2
)",
                                     1);
    list.AddModel({.meshes = {{&model.meshes[0]}}, .skin = {Affine::FromPose({200, 200}, {}, Vec3::All(1))}}, kWhite);
    const Screenshot shot = screen.Capture(list);
    for (int x = 196; x <= 204; ++x) {
        float reddest = 0;
        for (int y = 197; y <= 203; ++y) {
            const Color seen = shot.At(x, y);
            reddest = std::max(reddest, seen.r - seen.g);
        }
        EXPECT_GT(reddest, 0.15f) << x;
    }
    int green = 0;
    for (int y = 190; y <= 210; ++y) {
        for (int x = 222; x <= 238; ++x) green += shot.At(x, y).g > 0.7f && shot.At(x, y).r < 0.3f;
    }
    EXPECT_GE(green, 8);
}

// A model's edge against what lies behind it is smooth, large or small.
TEST_F(Drawing, SmoothsTheEdgesOfAModelLargeOrSmall) {
    const Color ink = PosedModel().ink;
    for (const float scale : {4.f, 15.f}) {
        SCOPED_TRACE(scale);
        list.Begin(kSize, kBlack);
        AddBall({200, 200}, scale);
        const Screenshot shot = screen.Capture(list);
        // Along the row through the middle, from the left: black, then the outline's ink.
        int inked = 0;
        for (int x = 0; x < 200; ++x) inked += shot.At(x, 200) == ink;
        EXPECT_GE(inked, 1);
        // Drawn with hard edges, no pixel would be a blend of ink and black; smooth, much of the way round is.
        int partial = 0;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 400; ++x) {
                const Color seen = shot.At(x, y);
                partial += seen != kBlack && seen != ink && seen.r <= ink.r && seen.g <= ink.g && seen.b <= ink.b;
            }
        }
        const float rim = 2 * std::numbers::pi_v<float> * (10 + PosedModel().outlineWidth) * scale;
        EXPECT_GT(static_cast<float>(partial), rim / 4);
    }
}

// The smaller level comes baked with each page, and is the one that OpenGL would make of it, to the bit as Mesa's
// software driver makes it, so that the screens look as they did when the driver made it.
TEST(Pages, ComeWithTheSmallerLevelThatOpenGlWouldMake) {
    const Offscreen screen({16, 16});
    std::set<const Texture*> pages;
    for (const char* atlas : {"ui", "slot", "interior"}) {
        for (const Sprite& sprite : SpriteAtlas::Load(atlas).sprites) pages.insert(sprite.texture);
    }
    for (const Texture* page : pages) {
        SCOPED_TRACE(page->file);
        const std::vector<std::uint8_t> pixels = page->LoadPixels();
        GLuint texture = 0, framebuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 2, GL_RGBA8, page->width, page->height);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page->width, page->height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 1);
        std::vector<std::uint8_t> made(static_cast<std::size_t>(page->width / 2) * (page->height / 2) * 4);
        glReadPixels(0, 0, page->width / 2, page->height / 2, GL_RGBA, GL_UNSIGNED_BYTE, made.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);

        std::size_t differ = 0;
        for (std::size_t at = 0; at < made.size(); ++at) differ += made[at] != pixels[page->SmallerLevelOffset() + at];
        EXPECT_EQ(differ, 0u);
    }
}
