// The tree flattened into what shows, back to front. Drawing, hit testing and the driver's eyes all read this one
// list, so a finger meets exactly what is seen.
#pragma once

#include "engine/render/drawable.h"

namespace Stage {

struct Item {
    // Good until the scene next changes.
    Drawable* drawable;
    Placement state;
    Rect clip;
    // No group above it lets fingers through.
    bool takesHits;

    bool IsHit(Vec2 point) const;
};

// Good until the next call of anything here. Fully transparent things are listed too, since they still take hits.
const std::vector<Item>& Collect();

void Draw(DrawList& list);

// The node that a finger on that screen point meets first, if any.
Ref<Node> HitTest(Vec2 point);
Ref<Node> HitTest(const std::vector<Item>& items, Vec2 point);

}  // namespace Stage
