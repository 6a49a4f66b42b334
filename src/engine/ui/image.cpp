#include "engine/ui/image.h"

namespace {

// One picture being drawn.
struct Brush {
    DrawList& list;
    const Sprite& sprite;
    const Affine& toScreen;
    Paint paint;
    // Nothing outside it is drawn.
    Rect shown;

    void Patch(const Rect& rect, const Rect& part = {{0, 0}, {1, 1}}) const {
        const Rect kept = rect.Intersect(shown);
        if (kept.IsEmpty()) return;
        if (kept == rect) return list.AddSprite(sprite, toScreen, rect, paint, part);
        const Vec2 perUnit{1 / rect.Width(), 1 / rect.Height()};
        list.AddSprite(sprite, toScreen, kept, paint,
                       {part.At((kept.min - rect.min) * perUnit), part.At((kept.max - rect.min) * perUnit)});
    }

    // The whole picture over the rectangle, or only the parts of it that are not clear. A smear samples across the
    // picture, so a smeared one is drawn whole. So is a turned one: parts that meet at a slant could both paint a
    // pixel on their common edge, or neither could.
    void Whole(const Rect& rect) const {
        const bool upright = toScreen.x.y == 0 && toScreen.y.x == 0;
        if (sprite.parts.empty() || paint.blur != Vec2{} || !upright) return Patch(rect);
        for (const Rect& part : sprite.parts) Patch({rect.At(part.min), rect.At(part.max)}, part);
    }

    void Sliced(const Rect& rect) const {
        const Insets& border = sprite.border;
        // In a small rectangle all edges shrink alike, which keeps corners round.
        float scale = 1;
        for (const int axis : {0, 1}) {
            if (border.Total()[axis] > 0) scale = std::min(scale, rect.Size()[axis] / border.Total()[axis]);
        }
        const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
        const Vec2 perPixel{1 / sprite.size.x, 1 / sprite.size.y};
        const Vec2 lines[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
        const Vec2 parts[] = {{0, 0}, low * perPixel, Vec2{1, 1} - high * perPixel, {1, 1}};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Patch({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                      {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
            }
        }
    }

    void Tiled(const Rect& rect) const {
        const int columns = static_cast<int>(std::ceil(rect.Width() / sprite.size.x));
        const int rows = static_cast<int>(std::ceil(rect.Height() / sprite.size.y));
        for (int i = 0; i < columns * rows; ++i) {
            const int column = i % columns, row = i / columns;
            const Vec2 corner = rect.min + sprite.size * Vec2{static_cast<float>(column), static_cast<float>(row)};
            Whole({corner, corner + sprite.size});
        }
    }

    // A fan of eighths, so that every triangle ends on one side of the rectangle.
    void Radial(const Rect& rect, float amount) const {
        const auto rim = [](float degrees) {
            const Vec2 ray = Vec2{0, 1}.Rotated(-degrees);
            return Vec2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        const float end = 360 * amount;
        for (float from = 0; from < end; from += 45) {
            list.AddTriangle(sprite, toScreen, rect, paint,
                             {Vec2{0.5f, 0.5f}, rim(from), rim(std::min(from + 45, end))});
        }
    }
};

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    for (const int axis : {0, 1}) node->SetSize(axis, sprite->size[axis]);
}

void Image::Draw(DrawList& list, const Placement& state) {
    if (!sprite || color.a <= 0) return;
    Rect rect = state.rect;
    if (preserveAspect) {
        const float scale = std::min(rect.Width() / sprite->size.x, rect.Height() / sprite->size.y);
        rect = Rect::FromCenter(rect.Center(), sprite->size * scale);
    }

    Brush brush{list, *sprite, state.toScreen, {color.Faded(state.alpha), blend, blur}, rect};
    const float amount = Clamp01(fillAmount);
    if (fill == Fill::Horizontal) brush.shown.max.x = Lerp(rect.min.x, rect.max.x, amount);
    if (fill == Fill::Vertical) brush.shown.max.y = Lerp(rect.min.y, rect.max.y, amount);

    if (fill == Fill::Radial) {
        brush.Radial(rect, amount);
    } else if (tiled) {
        brush.Tiled(rect);
    } else if (sprite->border != Insets{}) {
        brush.Sliced(rect);
    } else {
        brush.Whole(rect);
    }
}

void SpriteRenderer::Draw(DrawList& list, const Placement& state) {
    if (!sprite) return;
    const Vec2 size = sprite->size / pixelsPerUnit, corner = -size * node->pivot;
    Image::Draw(list, {state.toScreen, {corner, corner + size}, state.alpha});
}
