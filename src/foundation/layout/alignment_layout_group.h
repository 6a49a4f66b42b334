#pragma once

#include "engine/ui/layout.h"

// Spreads its active children over the fewest lines, which differ in length by one node at most and are ordered so
// that the block is symmetric where it can be. The block is centred on the group.
class AlignmentLayoutGroup : public LayoutGroup {
public:
    // Horizontal: the lines are rows, from the top. Vertical: they are columns, from the left.
    enum class Layout { Horizontal, Vertical };

    // How many nodes each line holds, first line first.
    std::vector<int> GetCalcedList(int nodeCount) const;

    void OnEnable() override { Arrange(); }
    void Arrange();
    void Arrange(int /*axis*/) override { Arrange(); }
    float PreferredSize(int axis) override;

    Layout layout = Layout::Horizontal;
    Vec2 nodeSize{100, 100};
    Vec2 spacing{100, 100};
    // The most nodes in a line.
    int maxNum = 5;

private:
    // `count` lines of `line` nodes each.
    struct Calc {
        int line, count;
    };
};

// Switches a layout group off and on after every frame's updates, for a group that must act as if newly enabled.
class LayoutUpdater : public Component {
public:
    void LateUpdate() override;

    Ref<LayoutGroup> layoutGroup;
};
