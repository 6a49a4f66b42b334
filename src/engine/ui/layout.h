// Layout runs every frame over all that shows, so nothing needs marking as changed. Widths are settled first and then
// heights, since wrapped text needs its width to know its height. On each axis the fitters size their nodes from the
// leaves up, and then the groups place their children from the root down.
#pragma once

#include <optional>

#include "engine/scene/node.h"

// Something that knows how much room its content wants. Axis 0 is x, 1 is y.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual float PreferredSize(int axis) = 0;
};

class LayoutBehaviour : public Component {
public:
    LayoutBehaviour() : Component(Role::Layout) {}

    virtual void Fit(int /*axis*/) {}
    virtual void Arrange(int /*axis*/) {}
};

// Sizes its node to what the node's text or group wants.
class ContentSizeFitter : public LayoutBehaviour {
public:
    ContentSizeFitter(bool width, bool height) : fits{width, height} {}

    void Fit(int axis) override;

    bool fits[2];
};

// Places the active children, but for those that ignore layout.
class LayoutGroup : public LayoutBehaviour, public LayoutSource {
public:
    Insets padding;
    // Where the children go in the room that they do not fill: (0, 1) is the top left.
    Vec2 alignment{0.5f, 0.5f};

protected:
    // Good until the scene next changes.
    const std::vector<Node*>& Members();
    // Gives a child that size and puts its left or bottom edge there, in this node's units.
    void Place(Node& child, int axis, float edge, float size) const;

private:
    std::vector<Node*> members_;
};

// A row from left to right, or a column from top to bottom.
class StackLayout : public LayoutGroup {
public:
    explicit StackLayout(int mainAxis) : mainAxis(mainAxis) {}

    float PreferredSize(int axis) override;
    void Arrange(int axis) override;

    int mainAxis;
    float spacing = 0;
    // Every child is as wide as a column, or as tall as a row.
    bool stretch = false;
};

// Equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    float PreferredSize(int axis) override;
    void Arrange(int axis) override;

    int columns = 1;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
};

// Lays out the node and what is active below it now, for code that needs positions before the frame has ended.
void LayOut(Node& node);
