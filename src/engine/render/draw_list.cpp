#include "engine/render/draw_list.h"

#include <algorithm>

#include "core/log.h"

namespace {

// How many batches back a quad looks for one that it can join.
constexpr std::size_t kLookBack = 8;

Vec2 ToScreen(const Affine& t, Vec2 p) {
    return {t.x.x * p.x + t.y.x * p.y + t.origin.x, t.x.y * p.x + t.y.y * p.y + t.origin.y};
}

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect BoundsOf(const DrawQuad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const DrawVertex& vertex : quad) bounds = Union(bounds, {vertex.position, vertex.position});
    return bounds;
}

DrawQuad MakeQuad(const Affine& toScreen, const Rect& rect, const Rect& uv, std::uint32_t color, Vec2 extra = {}) {
    return {{{ToScreen(toScreen, rect.min), uv.min, color, extra},
             {ToScreen(toScreen, {rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, color, extra},
             {ToScreen(toScreen, rect.max), uv.max, color, extra},
             {ToScreen(toScreen, {rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, color, extra}}};
}

// Whether a step of one screen pixel crosses more than two of the page's pixels, where a renderer that leans to the
// full-size level by half a level starts to take the smaller one.
bool IsShrunk(const Sprite& sprite, const Affine& t, const Rect& rect, const Rect& uv) {
    const float determinant = t.x.x * t.y.y - t.x.y * t.y.x;
    if (!sprite.texture || determinant == 0 || rect.IsEmpty()) return false;
    const float acrossX = std::abs(uv.Width()) * static_cast<float>(sprite.texture->width) / rect.Width();
    const float acrossY = std::abs(uv.Height()) * static_cast<float>(sprite.texture->height) / rect.Height();
    // The inverse of the placement takes a screen step back to a step in the rectangle, which the page scales.
    const Vec2 alongX = Vec2{acrossX * t.y.y, acrossY * -t.x.y} * (1 / determinant);
    const Vec2 alongY = Vec2{acrossX * -t.y.x, acrossY * t.x.x} * (1 / determinant);
    // A little short of two, so that rounding never keeps a picture that needs the smaller level from it.
    constexpr float kLimit = 1.9f;
    return std::max(alongX.Length(), alongY.Length()) > kLimit;
}

DrawState StateOf(const Sprite& sprite, const Paint& paint, float screenArea, bool shrunk) {
    // A cheaper way to fill is worth a draw call of its own only for a large area.
    constexpr float kLargeArea = 200 * 200;
    if (screenArea < kLargeArea) return {.texture = sprite.texture, .shrunk = shrunk};
    const bool opaque = sprite.opaque && paint.color.a >= 1 && paint.blend == Blend::Normal;
    return {.kind = opaque ? DrawState::Kind::Opaque : DrawState::Kind::Sprite,
            .texture = &sprite == &WhiteSprite() ? nullptr : sprite.texture,
            .shrunk = shrunk};
}

float ScreenArea(const Affine& t, const Rect& rect) {
    return std::abs((t.x.x * t.y.y - t.x.y * t.y.x) * rect.Width() * rect.Height());
}

// `inner`, a part of `outer`, as that part of `onto`. The edges that it shares with `outer` are exactly those of
// `onto`.
Rect Carry(const Rect& inner, const Rect& outer, const Rect& onto) {
    Rect carried;
    for (const int axis : {0, 1}) {
        const auto at = [&](float value) {
            if (value == outer.min[axis]) return onto.min[axis];
            if (value == outer.max[axis]) return onto.max[axis];
            return onto.min[axis] + onto.Size()[axis] * ((value - outer.min[axis]) / outer.Size()[axis]);
        };
        carried.min[axis] = at(inner.min[axis]);
        carried.max[axis] = at(inner.max[axis]);
    }
    return carried;
}

}  // namespace

std::uint32_t PackColor(Color color, Blend blend) {
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float value) { return static_cast<std::uint32_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | (blend == Blend::Normal ? byte(1) << 24 : 0);
}

void DrawList::Begin(Vec2 screenSize, Color background) {
    screenSize_ = screenSize;
    background_ = background;
    clip_ = {{}, screenSize};
    used_ = 0;
    sheets_.clear();
}

void DrawList::SetClip(const Rect& clip) {
    clip_ = clip.Intersect({{}, screenSize_});
}

void DrawList::AddSprite(const Sprite& picture, const Affine& toScreen, const Rect& rect, const Paint& paint,
                         const Rect& part) {
    if (paint.color.a <= 0) return;
    const Sprite& sprite = picture.For(screenSize_);
    if (!sprite.partUvs.empty()) return AddByParts(sprite, toScreen, rect, paint, part);
    if (!sprite.parts.empty() && paint.blur.Length() < 1 && toScreen.x.y == 0 && toScreen.y.x == 0 &&
        part.min.x < part.max.x && part.min.y < part.max.y) {
        return AddVisibleParts(sprite, toScreen, rect, paint, part);
    }
    AddWhole(sprite, toScreen, rect, paint, part);
}

// Where the part asked for lies within one of the picture's parts, as drawing a picture by its parts asks, it is drawn
// as it is; otherwise, as where a sliced picture's middle is stretched, only what of it each part holds. Only upright
// do the pieces meet exactly, each pixel on their common edges painted once; and a smear reaches past them.
void DrawList::AddVisibleParts(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                               const Rect& part) {
    for (const Rect& own : sprite.parts) {
        if (own.Intersect(part) == part) return AddWhole(sprite, toScreen, rect, paint, part);
    }
    for (const Rect& own : sprite.parts) {
        const Rect shown = own.Intersect(part);
        if (shown.IsEmpty()) continue;
        AddWhole(sprite, toScreen, Carry(shown, part, rect), paint, shown);
    }
}

void DrawList::AddWhole(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                        const Rect& part) {
    const Rect uv{sprite.uv.At(part.min), sprite.uv.At(part.max)};
    if (paint.blur.Length() >= 1) return AddBlurred(sprite, toScreen, rect, paint, uv);
    const bool shrunk = IsShrunk(sprite, toScreen, rect, uv);
    if (!sprite.solid.empty() && !shrunk) Hide(sprite, toScreen, rect, paint, part);
    AddQuad(StateOf(sprite, paint, ScreenArea(toScreen, rect), shrunk),
            MakeQuad(toScreen, rect, uv, PackColor(paint.color, paint.blend)));
}

// Painted in full over what lies beneath, with no smear, upright and from the full-size level, whose filtering there
// reads only pixels that are not see-through, the picture's solid rectangles replace every pixel that they cover.
// Anything added before that lies wholly within one of them would not show, so it is left out. A quad that joins a
// batch further back is drawn before those that came between, but none of them overlaps it.
void DrawList::Hide(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                    const Rect& part) {
    // Below this, looking through the quads costs more than what it saves.
    constexpr float kLeastArea = 48 * 48;
    if (paint.color.a < 1 || paint.blend != Blend::Normal || toScreen.x.y != 0 || toScreen.y.x != 0) return;
    for (const Rect& solid : sprite.solid) {
        const Rect shown = solid.Intersect(part);
        if (shown.IsEmpty()) continue;
        const Rect area = Carry(shown, part, rect);
        const Vec2 a = ToScreen(toScreen, area.min), b = ToScreen(toScreen, area.max);
        const Rect hiding = Union({a, a}, {b, b}).Intersect(clip_);
        if (hiding.IsEmpty() || hiding.Width() * hiding.Height() < kLeastArea) continue;
        const auto within = [&](const DrawQuad& quad) {
            const Rect bounds = BoundsOf(quad);
            return bounds.Intersect(hiding) == bounds;
        };
        for (std::size_t index = 0; index < used_; ++index) {
            DrawBatch& batch = batches_[index];
            if (batch.state.kind == DrawState::Kind::Model || batch.bounds.Intersect(hiding).IsEmpty()) continue;
            std::erase_if(batch.quads, within);
        }
    }
}

// Each of the picture's parts that the part asked for holds. Only upright do the parts meet exactly, each pixel on
// their common edges painted once; and a smear of each would leave out its neighbours' pixels.
void DrawList::AddByParts(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                          const Rect& part) {
    if (paint.blur.Length() >= 1 || toScreen.x.y != 0 || toScreen.y.x != 0) return Refuse(sprite, "turned or smeared");
    for (std::size_t index = 0; index < sprite.parts.size(); ++index) {
        const Rect& own = sprite.parts[index];
        const Rect shown = own.Intersect(part);
        if (shown.IsEmpty()) continue;
        const Rect area = Carry(shown, part, rect), uv = Carry(shown, own, sprite.partUvs[index]);
        AddQuad(StateOf(sprite, paint, ScreenArea(toScreen, area), IsShrunk(sprite, toScreen, area, uv)),
                MakeQuad(toScreen, area, uv, PackColor(paint.color, paint.blend)));
    }
}

void DrawList::Refuse(const Sprite& sprite, std::string_view how) {
    if (std::ranges::find(refused_, &sprite) != refused_.end()) return;
    refused_.push_back(&sprite);
    Log::Error("{0} is packed by its parts, so it is not drawn {1}", sprite.name, how);
}

void DrawList::AddBlurred(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                          const Rect& uv) {
    if (rect.IsEmpty()) return;
    const Vec2 smear = toScreen.Inverse().Direction(paint.blur).XY();
    const Vec2 uvPerUnit{uv.Width() / rect.Width(), uv.Height() / rect.Height()};
    const Vec2 margin{std::abs(smear.x) / 2, std::abs(smear.y) / 2};
    const Rect wider{rect.min - margin, rect.max + margin};
    const Rect widerUv{uv.min - margin * uvPerUnit, uv.max + margin * uvPerUnit};
    AddQuad({.kind = DrawState::Kind::Blurred,
             .texture = sprite.texture,
             .window = Union({uv.min, uv.min}, {uv.max, uv.max})},
            MakeQuad(toScreen, wider, widerUv, PackColor(paint.color, paint.blend), smear * uvPerUnit));
}

void DrawList::AddTriangle(const Sprite& picture, const Affine& toScreen, const Rect& rect, const Paint& paint,
                           const std::array<Vec2, 3>& corners) {
    if (paint.color.a <= 0) return;
    const Sprite& sprite = picture.For(screenSize_);
    if (!sprite.partUvs.empty()) return Refuse(sprite, "as a fan");
    const std::uint32_t color = PackColor(paint.color, paint.blend);
    const auto vertex = [&](Vec2 corner) {
        return DrawVertex{ToScreen(toScreen, rect.At(corner)), sprite.uv.At(corner), color};
    };
    AddQuad({.texture = sprite.texture, .shrunk = IsShrunk(sprite, toScreen, rect, sprite.uv)},
            {vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[2])});
}

void DrawList::AddModel(PosedModel model, Color color) {
    if (color.a <= 0) return;
    const Rect seen = model.Bounds();
    if (!IsVisible(seen)) return;
    // On whole pixels, each screen pixel is one of the sheet's. Cells lie on even pixels of the sheet, where the driver
    // shades the same squares of four pixels wherever a cell lies, and so smooths the edges alike.
    Rect place{{std::floor(seen.min.x) - 1, std::floor(seen.min.y) - 1},
               {std::ceil(seen.max.x) + 1, std::ceil(seen.max.y) + 1}};
    place.max = place.min + Vec2{std::ceil(place.Width() / 2) * 2, std::ceil(place.Height() / 2) * 2};
    const float zoom = std::min(1.f, (ModelSheet::kSize - 2) / std::max(place.Width(), place.Height()));
    const Vec2 size = place.Size() * zoom;

    std::optional<Vec2> corner = sheets_.empty() ? std::nullopt : sheets_.back().Reserve(size);
    if (!corner) corner = sheets_.emplace_back().Reserve(size);
    if (!corner) return;
    sheets_.back().cells.push_back({std::move(model), zoom, *corner - place.min * zoom, {*corner, *corner + size}});
    const Rect uv{*corner / ModelSheet::kSize, (*corner + size) / ModelSheet::kSize};
    AddQuad({.kind = DrawState::Kind::Model, .sheet = sheets_.size() - 1}, MakeQuad({}, place, uv, PackColor(color)));
}

void DrawList::AddQuad(DrawState state, const DrawQuad& quad) {
    const Rect bounds = BoundsOf(quad).Intersect(clip_);
    if (bounds.IsEmpty()) return;
    state.clip = clip_;
    BatchFor(state, bounds).quads.push_back(quad);
}

DrawBatch& DrawList::BatchFor(const DrawState& state, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(used_, kLookBack); ++back) {
        DrawBatch& batch = batches_[used_ - back];
        if (batch.state == state) {
            batch.bounds = Union(batch.bounds, bounds);
            return batch;
        }
        if (!batch.bounds.Intersect(bounds).IsEmpty()) break;
    }
    if (used_ == batches_.size()) batches_.emplace_back();
    DrawBatch& batch = batches_[used_++];
    batch.state = state;
    batch.bounds = bounds;
    batch.quads.clear();
    return batch;
}
