#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace {

// Whether the one batch of a list holding the white square, placed so, chooses a level of its page for each pixel. The
// screen is larger than the reference screen, so that the square is drawn from its finer page.
bool IsDrawnShrunk(const Affine& toScreen, const Rect& part = {{0, 0}, {1, 1}}) {
    DrawList list;
    list.Begin({1080, 1920}, {});
    list.AddSprite(WhiteSprite(), toScreen, {{0, 0}, WhiteSprite().size}, {}, part);
    EXPECT_EQ(list.Batches().size(), 1u);
    return list.Batches().front().state.shrunk;
}

TEST(DrawLists, OnlyPicturesThatAScreenPixelCrossesTwoOfThePagesPixelsOfChooseALevelForEachPixel) {
    // The square is baked at one and a half of the page's pixels for each of its own.
    const Sprite& white = WhiteSprite();
    ASSERT_NEAR(white.uv.Width() * static_cast<float>(white.texture->width) / white.size.x, 1.5f, 0.01f);
    const auto posed = [](float degrees, Vec2 scale) {
        return Affine::FromPose({200, 200, 0}, {0, 0, degrees}, {scale.x, scale.y, 1});
    };
    const struct {
        Affine toScreen;
        Rect part;
        bool shrunk;
    } cases[] = {
        {posed(0, {1, 1}), {{0, 0}, {1, 1}}, false},
        {posed(0, {3, 3}), {{0, 0}, {1, 1}}, false},
        {posed(0, {0.8f, 0.8f}), {{0, 0}, {1, 1}}, false},
        {posed(0, {0.7f, 0.7f}), {{0, 0}, {1, 1}}, true},
        {posed(0, {1, 0.5f}), {{0, 0}, {1, 1}}, true},
        {posed(40, {1, 1}), {{0, 0}, {1, 1}}, false},
        {posed(40, {0.5f, 1}), {{0, 0}, {1, 1}}, true},
        // A quarter of the picture stretched over the whole rectangle is drawn at twice its size.
        {posed(0, {0.7f, 0.7f}), {{0, 0}, {0.5f, 0.5f}}, false},
    };
    for (const auto& [toScreen, part, shrunk] : cases) {
        EXPECT_EQ(IsDrawnShrunk(toScreen, part), shrunk) << toScreen.x.x << " " << toScreen.y.y;
    }
}

// The title is baked a second time at its size: a screen no larger than the reference screen draws it from that page,
// a larger one from the finer page, and pictures baked once (the shop's) from their own page on every screen.
TEST(DrawLists, DrawAPictureFromThePageThatSuitsTheScreen) {
    const Sprite& logo = *FindSprite("title_logo");
    const Sprite& once = *FindSprite("bt_shop_1_1");
    ASSERT_NE(logo.atReference, nullptr);
    ASSERT_EQ(once.atReference, nullptr);
    const Texture* small = logo.atReference->texture;
    const struct {
        Vec2 screen;
        const Texture* logoPage;
    } cases[] = {{{720, 1280}, small},         {{512, 640}, small},          {{720, 1600}, small},
                 {{1080, 2400}, logo.texture}, {{1536, 2048}, logo.texture}, {{800, 1280}, small}};
    for (const auto& [screen, logoPage] : cases) {
        DrawList list;
        list.Begin(screen, {});
        list.AddSprite(logo, {}, {{0, 0}, logo.size}, {});
        list.AddTriangle(logo, {}, {{0, 0}, logo.size}, {}, {Vec2{0, 0}, {1, 0}, {0, 1}});
        list.AddSprite(once, {}, {{0, 0}, once.size}, {});
        std::vector<const Texture*> pages;
        for (const DrawBatch& batch : list.Batches()) pages.push_back(batch.state.texture);
        EXPECT_EQ(pages, (std::vector{logoPage, once.texture})) << screen.x << "x" << screen.y;
    }
}

}  // namespace
