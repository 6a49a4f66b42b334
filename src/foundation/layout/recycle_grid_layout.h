// A list of any length in a scroll view, for the price of the nodes that fill the viewport and one line more: the
// line that leaves at one end comes back at the other, and `onDispNode` asks for it to be filled again.
//
// It sits on the scroll view's content, which a ContentSizeFitter should size along the scroll axis.
#pragma once

#include <deque>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"

class RecycleGridLayout : public Component, public LayoutSource {
public:
    enum class Layout { Horizontal, Vertical, Grid };
    enum class Direction { Horizontal, Vertical };
    // The index may lie outside 0..dispNodeNum - 1; the receiver decides what such a node shows.
    using DispNodeEvent = Signal<int, Node&>;

    // Makes the nodes that are lacking, numbers all from 0 and goes back to the start.
    void Initialize();
    // Centres that item, as far as the list's ends allow.
    void AdjustScroll(int index);
    void CallOnDispNode();
    void ResetScroll();
    // Fits the content now instead of at the end of the frame.
    void SetDirty();

    Direction scrollDirection() const { return layout == Layout::Grid ? direction : static_cast<Direction>(layout); }
    // The content's.
    Vec2& anchoredPos() const { return node->anchoredPosition; }
    Vec2 GetAnchoredPosition(int idx) const;
    Vec2 LayoutHorizontal(int idx) const;
    Vec2 LayoutVertical(int idx) const;
    Vec2 LayoutGrid(int idx) const;

    float PreferredSize(int axis) override;
    void LateUpdate() override;

    // Unless set, the nearest one above.
    Ref<ScrollRect> scrollRect;
    Layout layout = Layout::Horizontal;
    // Which way a grid scrolls, and how many nodes stand across that way.
    Direction direction = Direction::Horizontal;
    int columnNum = 1;
    Vec2 size{100, 100};
    Vec2 spacing{100, 100};
    // x: before the first node; y: after the last.
    Vec2 padding;
    // The template.
    Ref<Node> baseNode;
    int dispNodeNum = 0;
    // The item that the first node shows.
    int currentNodeIdx = 0;
    DispNodeEvent onDispNode;

private:
    int ScrollAxis() const { return static_cast<int>(scrollDirection()); }
    int currentColumnNum() const { return layout == Layout::Grid ? std::max(columnNum, 1) : 1; }
    // Falls toward later items.
    float scrollPos() const { return ScrollAxis() == 0 ? anchoredPos().x : -anchoredPos().y; }
    int GetCreateNodeCount() const;
    void SetNodeAnchoredPosition(Node& item, int idx) const;
    void Show(Node& item, int idx);

    std::deque<Ref<Node>> itemList;
    // How much of the scrolling has been turned into recycling.
    double scrollDiff = 0;
};
