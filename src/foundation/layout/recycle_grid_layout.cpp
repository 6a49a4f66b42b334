#include "foundation/layout/recycle_grid_layout.h"

void RecycleGridLayout::Initialize() {
    const int axis = ScrollAxis();
    if (!scrollRect) scrollRect = node->GetInParent<ScrollRect>();
    if (scrollRect) {
        scrollRect->horizontal = axis == 0;
        scrollRect->vertical = axis == 1;
        scrollRect->content = node;
        scrollRect->velocity = {};
    }
    for (const int count = GetCreateNodeCount(); std::ssize(itemList) < count;) {
        Node& item = *itemList.emplace_back(Instantiate(*baseNode, *node));
        item.sizeDelta = size;
        item.SetAnchor(axis == 0 ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
        item.pivot = {0.5f, 0.5f};
        item.SetActive(true);
    }
    for (int idx = 0; idx < std::ssize(itemList); ++idx) Show(*itemList[idx], idx);
    baseNode->SetActive(false);
    scrollDiff = currentNodeIdx = 0;
    ResetScroll();
}

int RecycleGridLayout::GetCreateNodeCount() const {
    const int axis = ScrollAxis();
    const float step = (size + spacing)[axis];
    if (!scrollRect || !scrollRect->viewport || step <= 0) return -1;
    return (static_cast<int>(std::ceil(scrollRect->viewport->Size()[axis] / step)) + 1) * currentColumnNum();
}

void RecycleGridLayout::SetNodeAnchoredPosition(Node& item, int idx) const {
    item.anchoredPosition = GetAnchoredPosition(idx);
    item.name = std::to_string(idx);
}

void RecycleGridLayout::Show(Node& item, int idx) {
    SetNodeAnchoredPosition(item, idx);
    onDispNode(idx, item);
}

void RecycleGridLayout::CallOnDispNode() {
    for (int i = 0; i < std::ssize(itemList); ++i) onDispNode(currentNodeIdx + i, *itemList[i]);
}

void RecycleGridLayout::ResetScroll() {
    const bool isHorizontal = ScrollAxis() == 0;
    node->anchorMin = isHorizontal ? Vec2{0, 0} : Vec2{0, 1};
    node->anchorMax = isHorizontal ? Vec2{0, 1} : Vec2{1, 1};
    node->pivot = (node->anchorMin + node->anchorMax) / 2;
    anchoredPos() = {};
}

void RecycleGridLayout::SetDirty() {
    if (IsRunning()) LayOut(*node);
}

void RecycleGridLayout::AdjustScroll(int index) {
    const int axis = ScrollAxis();
    const float view = scrollRect->viewport->Size()[axis];
    // Later items lie to the right or below, so the content travels left or up.
    const float sign = axis == 0 ? -1 : 1;
    float travelled = -sign * GetAnchoredPosition(index)[axis] - view / 2;
    if (scrollRect->movementType != ScrollRect::MovementType::Unrestricted) {
        // A list shorter than its view has no end to reach and stays at its start.
        travelled = std::max(0.f, std::min(travelled, PreferredSize(axis) - view));
    }
    scrollRect->velocity = {};
    anchoredPos()[axis] = sign * travelled;
}

Vec2 RecycleGridLayout::GetAnchoredPosition(int idx) const {
    if (layout == Layout::Grid) return LayoutGrid(idx);
    return layout == Layout::Horizontal ? LayoutHorizontal(idx) : LayoutVertical(idx);
}

Vec2 RecycleGridLayout::LayoutHorizontal(int idx) const {
    return {padding.x + size.x / 2 + (size.x + spacing.x) * idx, 0};
}

Vec2 RecycleGridLayout::LayoutVertical(int idx) const {
    return {0, -size.y / 2 - padding.x - (size.y + spacing.y) * idx};
}

Vec2 RecycleGridLayout::LayoutGrid(int idx) const {
    const int columns = std::max(columnNum, 1);
    const int place = (idx % columns + columns) % columns, line = (idx - place) / columns;
    const Vec2 across = (size + spacing) * (place - (columns - 1) / 2.f);
    return direction == Direction::Vertical ? Vec2{across.x, LayoutVertical(line).y}
                                            : Vec2{LayoutHorizontal(line).x, -across.y};
}

float RecycleGridLayout::PreferredSize(int axis) {
    const int columns = currentColumnNum();
    const bool scrolls = axis == ScrollAxis();
    const int count = scrolls ? (dispNodeNum + columns - 1) / columns : columns;
    return (scrolls ? padding.x + padding.y : 0) + (size + spacing)[axis] * count - spacing[axis];
}

void RecycleGridLayout::LateUpdate() {
    const float nodeSize = size[ScrollAxis()], nodeSpacing = spacing[ScrollAxis()], step = nodeSize + nodeSpacing;
    if (itemList.empty() || step <= 0) return;
    // Half a gap of margin each way keeps a line from flipping back and forth at the boundary.
    while (scrollPos() - scrollDiff < -(padding.x + nodeSize + nodeSpacing / 2)) {
        scrollDiff -= step;
        for (int i = 0; i < currentColumnNum(); ++i) {
            itemList.push_back(itemList.front());
            itemList.pop_front();
            Show(*itemList.back(), currentNodeIdx + static_cast<int>(itemList.size()));
            ++currentNodeIdx;
        }
    }
    while (scrollPos() - scrollDiff > nodeSpacing / 2 - padding.x) {
        scrollDiff += step;
        for (int i = 0; i < currentColumnNum(); ++i) {
            itemList.push_front(itemList.back());
            itemList.pop_back();
            Show(*itemList.front(), --currentNodeIdx);
        }
    }
}
