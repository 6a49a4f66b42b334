/*
 * Checks the baked pictures themselves: their size on the page, the padding round them, their
 * premultiplied colours and the coarser copy that some have for smaller screens. Pixels are read
 * back from the pages and compared with the texture coordinates that the sprites carry. The
 * lookups by name are checked through a log listener, which counts the reports of missing assets.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "core/log.h"

namespace {

// The texel at these texture coordinates, moved by whole texels.
const std::uint8_t* Texel(const std::vector<std::uint8_t>& pixels, const Texture& page, Vec2 uv, int dx, int dy) {
    // Coordinates of a picture's edge fall on the border between two texels, so rounding gives the
    // first texel after that border.
    const long x = std::lround(uv.x * page.width) + dx, y = std::lround(uv.y * page.height) + dy;
    // Four bytes for each pixel: on a page 512 wide, x 3 and y 2 start at byte (2 * 512 + 3) * 4 =
    // 4108. Outside the page, at() throws.
    return &pixels.at((y * page.width + x) * 4);
}

TEST(Sprites, AreBakedFinelyAndPaddedWithTheirOwnEdge) {
    const Sprite& white = WhiteSprite();
    EXPECT_EQ(white.size, (Vec2{4, 4}));
    EXPECT_TRUE(white.opaque);
    // Four units are baked as six texels, one and a half for each unit.
    EXPECT_NEAR(white.uv.Width() * white.texture->width, 6, 0.01);
    EXPECT_GT(white.uv.min.y, white.uv.max.y) << "pages are stored top row first";

    const auto pixels = white.texture->LoadPixels();
    // The smaller u is the left edge and the larger v the bottom one, so this is the second texel
    // out from the lower left corner. The next line takes the same from the upper right.
    EXPECT_EQ(Texel(pixels, *white.texture, white.uv.min, -2, 1)[3], 255);
    EXPECT_EQ(Texel(pixels, *white.texture, white.uv.max, 1, -2)[3], 255);
}

TEST(Sprites, PagesArePremultiplied) {
    const auto pixels = WhiteSprite().texture->LoadPixels();
    int brighterThanAlpha = 0;
    // Half transparent white is stored as 128, 128, 128, 128. Stored as 255 with alpha 128, it
    // would be counted here.
    for (size_t i = 0; i < pixels.size(); i += 4) brighterThanAlpha += pixels[i] > pixels[i + 3];
    EXPECT_EQ(brighterThanAlpha, 0);
}

TEST(Sprites, AMissingNameIsReportedAndADamagedPageThrows) {
    int reports = 0;
    const Log::Listener listener([&](const Log::Entry& entry) { reports += entry.isMissingAsset; });
    EXPECT_EQ(FindSprite(""), nullptr);
    // TryGetSprite stays silent about a missing name, while FindSprite and GetSprite each report
    // one below.
    EXPECT_EQ(SpriteAtlas::Load("ui").TryGetSprite("whit"), nullptr);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(FindSprite("whit"), nullptr);
    // The white square exists, but an atlas looks only among its own pictures.
    EXPECT_EQ(SpriteAtlas::Load("slot").GetSprite("white"), nullptr);
    EXPECT_EQ(reports, 2);

    // A copy, so that the page shared by all sprites keeps its true height. One row more than was
    // stored has to be refused.
    Texture page = *WhiteSprite().texture;
    ++page.height;
    EXPECT_THROW(page.LoadPixels(), std::runtime_error);
}

// Baked a second time at the reference screen's size, a picture keeps everything but its page and its place there.
TEST(Sprites, APictureBakedAgainAtTheReferenceSizeIsTheSameSizeOnlyCoarser) {
    int baked = 0;
    for (const Sprite& sprite : SpriteAtlas::Load("ui").sprites) {
        // A picture without a coarser copy has nothing to compare.
        if (!sprite.atReference) continue;
        ++baked;
        const Sprite& small = *sprite.atReference;
        EXPECT_EQ(small.name, sprite.name);
        EXPECT_EQ(small.size, sprite.size);
        EXPECT_EQ(small.border, sprite.border);
        EXPECT_EQ(small.opaque, sprite.opaque);
        EXPECT_EQ(small.parts, sprite.parts) << sprite.name;
        EXPECT_EQ(small.partUvs.size(), sprite.partUvs.size()) << sprite.name;
        // There is one coarser step at most, so a copy does not lead on to another.
        EXPECT_EQ(small.atReference, nullptr);
        EXPECT_NE(small.texture, sprite.texture);
        const float pixels = std::abs(small.uv.Width()) * static_cast<float>(small.texture->width);
        // At most one texel for each unit, rounded up to whole texels. The hundredth allows for
        // float error in the coordinates.
        EXPECT_LE(pixels, std::ceil(sprite.size.x) + 0.01f) << sprite.name;
        EXPECT_LE(pixels, std::abs(sprite.uv.Width()) * static_cast<float>(sprite.texture->width) + 0.01f);
        // A page is upside down in texture coordinates, and both are alike.
        EXPECT_EQ(small.uv.min.y > small.uv.max.y, sprite.uv.min.y > sprite.uv.max.y);
    }
    // The title's twelve pictures and the common ones, the white square among them; not the shop's.
    EXPECT_GT(baked, 12);
    EXPECT_NE(FindSprite("title_carpet")->atReference, nullptr);
    EXPECT_NE(WhiteSprite().atReference, nullptr);
    EXPECT_EQ(FindSprite("bt_shop_1_1")->atReference, nullptr);
    const Sprite& shadow = *FindSprite("title_shadow");
    EXPECT_NEAR(std::abs(shadow.atReference->uv.Width()) * static_cast<float>(shadow.atReference->texture->width), 170,
                0.01);
    EXPECT_LT(shadow.atReference->texture->width * shadow.atReference->texture->height,
              shadow.texture->width * shadow.texture->height);
    // Addresses are compared because For hands out one of the two existing sprites and not a copy.
    // A picture baked once gives itself on any screen, as the last line shows.
    EXPECT_EQ(&shadow.For({720, 1280}), shadow.atReference);
    EXPECT_EQ(&shadow.For({1080, 2400}), &shadow);
    EXPECT_EQ(&FindSprite("bt_shop_1_1")->For({720, 1280}), FindSprite("bt_shop_1_1"));
}

}  // namespace
