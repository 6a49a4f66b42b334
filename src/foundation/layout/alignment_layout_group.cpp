#include "foundation/layout/alignment_layout_group.h"

std::vector<int> AlignmentLayoutGroup::GetCalcedList(int nodeCount) const {
    const int lineCount = std::max(nodeCount - 1, 0) / std::max(maxNum, 1) + 1;
    const int base = nodeCount / lineCount, remainder = nodeCount % lineCount;
    Calc first{base + 1, remainder}, second{base, lineCount - remainder};
    const bool alternates = std::abs(first.count - second.count) <= 1;
    if (alternates && second.count > first.count) std::swap(first, second);

    std::vector<int> lines;
    while (first.count + second.count > 0) {
        if (first.count == 0) std::swap(first, second);
        lines.push_back(first.line);
        --first.count;
        if (alternates) std::swap(first, second);
    }
    return lines;
}

void AlignmentLayoutGroup::Arrange() {
    std::vector<Ref<Node>> children = node->Children();
    std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActiveSelf(); });
    const std::vector<int> lines = GetCalcedList(static_cast<int>(children.size()));
    // Rightward and downward.
    const Vec2 step = (nodeSize + spacing) * Vec2{1, -1};
    const auto centered = [](int index, std::size_t count) { return index - (static_cast<float>(count) - 1) / 2; };

    auto next = children.begin();
    for (int line = 0; line < std::ssize(lines); ++line) {
        for (int place = 0; place < lines[line]; ++place) {
            const float along = centered(place, lines[line]), across = centered(line, lines.size());
            Node& child = **next++;
            child.sizeDelta = nodeSize;
            child.anchorMin = child.anchorMax = child.pivot = {0.5f, 0.5f};
            child.anchoredPosition = step * (layout == Layout::Horizontal ? Vec2{along, across} : Vec2{across, along});
        }
    }
}

float AlignmentLayoutGroup::PreferredSize(int axis) {
    const auto isActive = [](const Ref<Node>& child) { return child->IsActiveSelf(); };
    const std::vector<int> lines = GetCalcedList(static_cast<int>(std::ranges::count_if(node->Children(), isActive)));
    const int count = axis == static_cast<int>(layout) ? std::ranges::max(lines) : static_cast<int>(lines.size());
    return lines.front() == 0 ? 0 : count * (nodeSize + spacing)[axis] - spacing[axis];
}

void LayoutUpdater::LateUpdate() {
    layoutGroup->SetEnabled(false);
    layoutGroup->SetEnabled(true);
}
