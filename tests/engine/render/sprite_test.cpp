#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include "core/log.h"

namespace {

// The texel at these texture coordinates, moved by whole texels.
const std::uint8_t* Texel(const std::vector<std::uint8_t>& pixels, const Texture& page, Vec2 uv, int dx, int dy) {
    const long x = std::lround(uv.x * page.width) + dx, y = std::lround(uv.y * page.height) + dy;
    return &pixels.at((y * page.width + x) * 4);
}

TEST(Sprites, AreBakedFinelyAndPaddedWithTheirOwnEdge) {
    const Sprite& white = WhiteSprite();
    EXPECT_EQ(white.size, (Vec2{4, 4}));
    EXPECT_TRUE(white.opaque);
    EXPECT_NEAR(white.uv.Width() * white.texture->width, 6, 0.01);
    EXPECT_GT(white.uv.min.y, white.uv.max.y) << "pages are stored top row first";

    const auto pixels = white.texture->LoadPixels();
    EXPECT_EQ(Texel(pixels, *white.texture, white.uv.min, -2, 1)[3], 255);
    EXPECT_EQ(Texel(pixels, *white.texture, white.uv.max, 1, -2)[3], 255);
}

TEST(Sprites, PagesArePremultiplied) {
    const auto pixels = WhiteSprite().texture->LoadPixels();
    int brighterThanAlpha = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) brighterThanAlpha += pixels[i] > pixels[i + 3];
    EXPECT_EQ(brighterThanAlpha, 0);
}

TEST(Sprites, AMissingNameIsReportedAndADamagedPageThrows) {
    int reports = 0;
    const Log::Listener listener([&](const Log::Entry& entry) { reports += entry.isMissingAsset; });
    EXPECT_EQ(FindSprite(""), nullptr);
    EXPECT_EQ(SpriteAtlas::Load("ui").TryGetSprite("whit"), nullptr);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(FindSprite("whit"), nullptr);
    EXPECT_EQ(SpriteAtlas::Load("slot").GetSprite("white"), nullptr);
    EXPECT_EQ(reports, 2);

    Texture page = *WhiteSprite().texture;
    ++page.height;
    EXPECT_THROW(page.LoadPixels(), std::runtime_error);
}

}  // namespace
