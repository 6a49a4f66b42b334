#pragma once

#include "engine/ui/scroll_rect.h"

// Brings an item of a scroll view into place, in a routine of this component. Each waits a frame for the layout
// first, and holds the view clamped while it works.
class ScrollSet : public Component {
public:
    // At once: to the middle of the viewport, and with its top edge to the viewport's.
    void AdjusHorizontalWarp(Ref<ScrollRect> scrollRect, Ref<Node> item);
    void AdjusVerticalWarp(Ref<ScrollRect> scrollRect, Ref<Node> item);
    // Steadily to the middle: at `scrollSpeed` units a second across, and at a hundred times that up and down.
    void AdjusHorizontalScroll(Ref<ScrollRect> scrollRect, Ref<Node> item, float scrollSpeed);
    void AdjusVerticalScroll(Ref<ScrollRect> scrollRect, Ref<Node> item, float scrollSpeed);
};
