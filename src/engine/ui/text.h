#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"

// A label in the node's rectangle. Set its fields freely: the glyphs are placed again when something has changed.
// The fill is the drawable's `color`. Pass whatever a player wrote through Literal, or switch `format.markup` off.
class Text : public Drawable, public LayoutSource {
public:
    explicit Text(std::string text = {}) : text(std::move(text)) {}

    const TextLayout& Layout() { return LayoutIn(node->LocalRect()); }
    // `reshape` runs again even though nothing else has changed.
    void Invalidate() { placed_.reset(); }

    float PreferredSize(int axis) override;
    void Draw(DrawList& list, const Placement& state) override;

    std::string text;
    TextFormat format;
    // Its `color` and `opacity` come from the drawable.
    TextPaint paint;
    // Moves the characters' corners each time they have been placed.
    std::function<void(TextLayout&)> reshape;

private:
    // What a cached result was worked out from.
    struct Inputs {
        std::string text;
        TextFormat format;
        Rect box;
    };

    // Notes the present inputs; true when they were not the noted ones.
    bool Refresh(std::optional<Inputs>& noted, const Rect& box) const;
    const TextLayout& LayoutIn(const Rect& box);

    std::optional<Inputs> placed_, measured_;
    TextLayout layout_;
    Vec2 preferred_;
};
