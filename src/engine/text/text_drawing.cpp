#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace {

// One coat of paint over all the glyphs. Coats go on whole, so that no outline covers a neighbour's fill.
struct Coat {
    // How far it reaches beyond the glyphs' own shapes.
    float grow = 0;
    float drop = 0;
    Color top, bottom;
    bool isFill = false;
};

void DrawGlyph(DrawList& list, const Affine& toScreen, float pixelsPerUnit, const PlacedCharacter& character,
               const Coat& coat, float opacity) {
    const Rect& box = character.glyph->box;
    const GlyphField& field = FieldOf(*character.glyph);
    const float pixelsPerEm = pixelsPerUnit * character.size;
    const float grow = std::min(coat.grow / character.size, 0.21f);
    // The quad takes in the outline and its soft edge, but no more: every pixel costs.
    const float margin = std::min(grow + 1 / pixelsPerEm, GlyphField::kReach - 1 / GlyphField::kPixelsPerEm);
    const Vec2 beyond{margin / box.Width(), margin / box.Height()};

    // Coverage goes from 0 to 1 over a little less than one screen pixel.
    const float slope = 1.15f * pixelsPerEm;
    const Vec2 coverage{2 * GlyphField::kReach * slope, (grow - GlyphField::kReach) * slope + 0.5f};

    const auto colorAt = [&](float emsAboveBaseline) {
        if (coat.isFill && character.color) return PackColor(character.color->Faded(coat.top.a * opacity));
        return PackColor(Lerp(coat.bottom, coat.top, (emsAboveBaseline + 0.05f) / 0.85f).Faded(opacity));
    };
    const std::uint32_t bottom = colorAt(box.min.y), top = coat.top == coat.bottom ? bottom : colorAt(box.max.y);

    const auto& corners = character.corners;
    const auto vertex = [&](Vec2 at, std::uint32_t color) {
        const Vec2 local = LerpUnclamped(LerpUnclamped(corners[0], corners[3], at.x),
                                         LerpUnclamped(corners[1], corners[2], at.x), at.y);
        return DrawVertex{toScreen.Point({local.x, local.y - coat.drop}).XY(), field.uv.At(at), color, coverage};
    };
    list.AddQuad({.kind = DrawState::Kind::Glyph, .glyphs = field.page},
                 {vertex(-beyond, bottom), vertex({-beyond.x, 1 + beyond.y}, top),
                  vertex({1 + beyond.x, 1 + beyond.y}, top), vertex({1 + beyond.x, -beyond.y}, bottom)});
}

void DrawPicture(DrawList& list, const Affine& toScreen, const PlacedCharacter& character, float opacity) {
    const auto& corners = character.corners;
    const Affine place{corners[3] - corners[0], corners[1] - corners[0], {0, 0, 1}, corners[0]};
    list.AddSprite(*character.sprite, toScreen * place, {{0, 0}, {1, 1}}, {Color{}.Faded(opacity)});
}

}  // namespace

void TextLayout::Draw(DrawList& list, const Affine& toScreen, const TextPaint& paint) const {
    const float pixelsPerUnit = std::sqrt(std::abs(toScreen.x.x * toScreen.y.y - toScreen.x.y * toScreen.y.x));
    if (paint.opacity <= 0 || pixelsPerUnit <= 0) return;

    const auto apply = [&](const Coat& coat) {
        for (const PlacedCharacter& character : characters) {
            if (!character.visible) continue;
            if (character.glyph) DrawGlyph(list, toScreen, pixelsPerUnit, character, coat, paint.opacity);
            if (character.sprite && coat.isFill) DrawPicture(list, toScreen, character, paint.color.a * paint.opacity);
        }
    };
    // The outline lies under the whole fill and would darken it during a fade, so it fades sooner.
    const float strength = paint.color.a * paint.opacity;
    const Color outline = paint.outlineColor.Faded(paint.color.a * strength);
    if (paint.shadowDrop != 0) apply({paint.outlineWidth, paint.shadowDrop, outline, outline});
    if (paint.outlineWidth > 0) apply({paint.outlineWidth, 0, outline, outline});
    apply({0, 0, paint.color, paint.bottomColor.value_or(paint.color).WithAlpha(paint.color.a), true});
}
