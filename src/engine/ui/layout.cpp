/*
 * Sizes and places nodes by the layout components on them. LayOut collects these into one list,
 * parents before children, and for each axis walks it backward to fit and forward to arrange. A
 * fitter asks a LayoutSource on its own node for the wanted size, and a group writes the sizes and
 * positions of its children. Heights are worked out from the widths of the pass before.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"

namespace {

void Gather(Node& node, bool underCanvas, std::vector<LayoutBehaviour*>& behaviours) {
    for (const auto& component : node.Components()) {
        if (component->role == Component::Role::Canvas) {
            // Only a canvas with no other above it is fitted to the screen, and this happens
            // before its enabled state is checked. A disabled one ends the walk for all that is
            // below it.
            if (!underCanvas) static_cast<Canvas&>(*component).FitScreen();
            if (!component->IsEnabled()) return;
            underCanvas = true;
        } else if (component->role == Component::Role::Layout && component->IsEnabled()) {
            behaviours.push_back(static_cast<LayoutBehaviour*>(component.get()));
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Node& child = node.Child(i); child.IsActiveSelf()) Gather(child, underCanvas, behaviours);
    }
}

// `count` things of one size with gaps between them.
float Span(int count, float size, float gap) {
    // Three things of 100 with gaps of 10 take 3 * 110 - 10 = 320. Without the test, none would
    // take minus one gap.
    return count > 0 ? count * (size + gap) - gap : 0;
}

}  // namespace

void LayOut(Node& node) {
    std::vector<LayoutBehaviour*> behaviours;
    // The search starts above the node, so laying out just a part of a canvas does not treat a
    // nested one as outermost.
    Gather(node, node.Parent() && node.Parent()->GetInParent<Canvas>(), behaviours);
    for (const int axis : {0, 1}) {
        // The list holds plain pointers, so Fit and Arrange must not remove layout components.
        std::for_each(behaviours.rbegin(), behaviours.rend(),
                      [&](auto* each) { RunContained([&] { each->Fit(axis); }); });
        for (LayoutBehaviour* each : behaviours) RunContained([&] { each->Arrange(axis); });
    }
}

void ContentSizeFitter::Fit(int axis) {
    if (!fits[axis]) return;
    for (const auto& component : node->Components()) {
        if (component.get() == this) continue;
        // The first source among the components decides; without one the node keeps its size.
        if (auto* source = dynamic_cast<LayoutSource*>(component.get())) {
            return node->SetSize(axis, source->PreferredSize(axis));
        }
    }
}

const std::vector<Node*>& LayoutGroup::Members() {
    // Every call refills the same vector, so neither this nor PreferredSize may be called inside a
    // loop over the result.
    members_.clear();
    for (int i = 0; i < node->ChildCount(); ++i) {
        Node& child = node->Child(i);
        if (!child.IsActiveSelf() || child.ignoreLayout) continue;
        // Anchored at this node's pivot, a child's size is its own and its anchored position is its local one.
        child.SetAnchor(node->pivot);
        members_.push_back(&child);
    }
    return members_;
}

void LayoutGroup::Place(Node& child, int axis, float edge, float size) const {
    child.sizeDelta[axis] = size;
    // The position is that of the pivot: edge 20, size 100 and pivot 0.5 give 70.
    child.anchoredPosition[axis] = edge + size * child.pivot[axis];
}

float StackLayout::PreferredSize(int axis) {
    // Each child adds a gap, so the sum starts one gap short: three children of 50 with spacing 10
    // give 170. Flexible children add only their gap, and an empty stack is brought back up to 0.
    float size = axis == mainAxis ? -spacing : 0;
    for (const Node* child : Members()) {
        if (axis != mainAxis) {
            size = std::max(size, child->sizeDelta[axis]);
        } else {
            size += spacing + (child->flexible > 0 ? 0 : child->sizeDelta[axis]);
        }
    }
    return std::max(size, 0.f) + padding.Total()[axis];
}

void StackLayout::Arrange(int axis) {
    const Rect room = node->LocalRect().Inset(padding);
    const float length = room.Size()[axis];
    if (axis != mainAxis) {
        for (Node* child : Members()) {
            const float size = stretch ? length : child->sizeDelta[axis];
            Place(*child, axis, room.min[axis] + (length - size) * alignment[axis], size);
        }
        return;
    }

    // PreferredSize includes the padding and `length` does not, so it is added back. The result is
    // negative when the children do not fit.
    const float spare = length + padding.Total()[axis] - PreferredSize(axis);
    const std::vector<Node*>& members = Members();
    float shares = 0;
    for (const Node* child : members) shares += child->flexible;
    // Flexible children use up the spare room, which leaves nothing for the alignment to share
    // out.
    const float unused = shares > 0 ? 0 : spare;
    // For a row this is the next child's left edge, for a column its top edge, which moves down.
    float edge = axis == 0 ? room.min.x + unused * alignment.x : room.max.y - unused * (1 - alignment.y);
    for (Node* child : members) {
        // A spare 120 shared by children of 1 and 3 gives 30 and 90. When there is none they get
        // 0, not a negative size.
        const float size =
            child->flexible > 0 ? std::max(spare, 0.f) * child->flexible / shares : child->sizeDelta[axis];
        Place(*child, axis, axis == 0 ? edge : edge - size, size);
        edge += axis == 0 ? size + spacing : -(size + spacing);
    }
}

float GridLayout::PreferredSize(int axis) {
    // Rounds up: 7 members in 3 columns need 3 rows. `columns` must be at least 1.
    const int rows = (static_cast<int>(Members().size()) + columns - 1) / columns;
    return Span(axis == 0 ? columns : rows, cellSize[axis], spacing[axis]) + padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
    const Rect room = node->LocalRect().Inset(padding);
    const float length = PreferredSize(axis) - padding.Total()[axis];
    const float start = room.min[axis] + (room.Size()[axis] - length) * alignment[axis];
    const float step = cellSize[axis] + spacing[axis];
    int index = 0;
    for (Node* child : Members()) {
        const int column = index % columns, row = index / columns;
        // `start` is the bottom of the block, but rows count from the top. With two rows of 100
        // and a gap of 10, the first lies 110 above it and the second at it.
        Place(*child, axis, axis == 0 ? start + column * step : start + length - row * step - cellSize.y,
              cellSize[axis]);
        ++index;
    }
}
