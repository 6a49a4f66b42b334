/*
 * Places and measures a label's text, keeping both results until the text, format or box they came
 * from differs. Layout and Draw share the placed glyphs, while PreferredSize has its own cache.
 */
#include "engine/ui/text.h"

bool Text::Refresh(std::optional<Inputs>& noted, const Rect& box) const {
    if (noted && noted->box == box && noted->format == format && noted->text == text) return false;
    noted = Inputs{text, format, box};
    return true;
}

const TextLayout& Text::LayoutIn(const Rect& box) {
    if (Refresh(placed_, box)) {
        layout_ = LayOutText(text, format, box);
        if (reshape) reshape(layout_);
    }
    return layout_;
}

float Text::PreferredSize(int axis) {
    const float width = format.wrap ? node->Size().x : 0;
    // Only the wrapping width is noted as the box, so a change of height alone does not measure
    // again.
    if (Refresh(measured_, {{}, {width, 0}})) preferred_ = MeasureText(text, format, width);
    // Whole units, so that rounding never makes a fitted text wrap or shrink.
    return std::ceil(preferred_[axis]) + 1;
}

void Text::Draw(DrawList& list, const Placement& state) {
    if (text.empty() || color.a <= 0) return;
    paint.color = color.WithAlpha(1);
    paint.opacity = color.a * state.alpha;
    LayoutIn(state.rect).Draw(list, state.toScreen, paint);
}
