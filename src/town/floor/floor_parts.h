// What the views of the town are made from.
#pragma once

#include "engine/animation/particles.h"
#include "engine/ui/view.h"
#include "town/town_plan.h"

namespace TownParts {

// A node of the world at a place of the plan. Its child "Art" holds the children, and is measured in pixels.
View At(std::string name, Vec2 place, const auto&... children) {
    const Vec3 position = TownPlan::ToWorld(place);
    return view::Box(std::move(name), view::Box("Art", children...).Scale(1 / TownPlan::kPixelsPerUnit))
        .At(position.x, position.y)
        .Depth(position.z);
}

inline View Ordered(View drawn, int order) {
    return drawn.Edit<Drawable>([order](Drawable& drawable) { drawable.sortingOrder = order; });
}

// A picture that stands on a point `margin` above its bottom edge.
inline View Standing(const std::string& sprite, float margin) {
    return view::Picture(sprite).Do([margin](Node& node) { node.pivot.y = margin / std::max(node.sizeDelta.y, 1.f); });
}

// A picture whose top left corner is at that place of the plan, for the children of At(name, {0, 0}).
inline View Laid(const std::string& sprite, Vec2 corner, int order) {
    return Ordered(view::Picture(sprite).Pivot(Anchor::TopLeft).At(corner.x, -corner.y), order);
}

// Stars that come and go within an area.
inline View Twinkles(Vec2 area, float rate) {
    return View("Twinkles")
        .Size(area.x, area.y)
        .With<ParticleSystem>(ParticleSettings{.sprites = {"town_spark"},
                                               .rate = rate,
                                               .prewarm = 1,
                                               .speed = {0},
                                               .lifetime = {0.6f, 0.9f},
                                               .size = {14, 28},
                                               .spin = {-60, 60},
                                               .fadeIn = 0.4f,
                                               .fadeOut = 0.5f});
}

}  // namespace TownParts
