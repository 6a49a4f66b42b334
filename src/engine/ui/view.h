// A View describes a node and what is below it, so that a screen is one expression shaped like its tree:
//
//     Ref<PrizeRow> BuildPrizeRow(Node& parent) {
//         auto self = parent.AddChild("Prize").Add<PrizeRow>();
//         view::Row({.spacing = 12},
//                   view::Picture("icon_coin").Size(64, 64).Into(self->icon),
//                   kit::Label("", kit::kBody).Flexible().Into(self->amount))
//             .Size(560, 88).ApplyTo(*self->node);
//         return self;
//     }
//
// Nothing is made until BuildIn or ApplyTo, which run the view's steps in the order in which they were given. A node
// starts out empty at its parent's centre; y grows upward.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

class View {
public:
    using Step = std::function<void(Node&)>;

    explicit View(std::string name);
    // A node that a build function makes. It remembers the function, so it can serve as a template.
    explicit View(Node::Builder builder);

    // Makes the node as the last child of `parent`.
    Node& BuildIn(Node& parent) const;
    // Runs the steps on a node that exists already.
    Node& ApplyTo(Node& node) const;

    View& Do(Step step);
    View& Named(std::string name);
    View& Hidden();

    // The pivot stands this far from the anchor.
    View& At(float x, float y);
    View& Pin(Vec2 anchor, float x = 0, float y = 0);
    // Like Pin, with the pivot at the same corner or edge: the distances are to the node's own edge.
    View& Dock(Vec2 anchor, float x = 0, float y = 0);
    View& Pivot(Vec2 pivot);
    View& Depth(float z);
    View& Size(float width, float height);
    View& Width(float width);
    View& Height(float height);
    // Fills the parent, or its width, less the margins. Not for the members of a row, column or grid.
    View& Stretch(Insets margins = {});
    View& StretchX(float left = 0, float right = 0);
    View& Scale(float scale);
    View& Rotate(float degrees);

    // In a row or column: takes a share of the room that is left.
    View& Flexible(float share = 1);
    View& IgnoreLayout();
    // Sized by its text or its members.
    View& FitWidth();
    View& FitHeight();
    View& Fit();

    // These three change the node's drawable.
    View& Tint(Color color);
    View& Additive();
    View& TakesHits();

    // Adds a component, made from these arguments.
    template <class T, class... Arguments>
    View& With(Arguments... arguments) {
        return Do([arguments...](Node& node) { node.Add<T>(arguments...); });
    }

    // Edit<Text>([](Text& text) { ... }) changes the first such component at or below the node.
    template <class T>
    View& Edit(std::function<void(T&)> edit) {
        return Do([edit = std::move(edit)](Node& node) { edit(*Pick<T>(node)); });
    }

    // Hands over the node, or the first such component at or below it. The target must outlive the building.
    template <class T>
    View& Into(Ref<T>& target) {
        return Do([&target](Node& node) { target = Pick<T>(node); });
    }
    template <class T>
    View& Into(std::vector<Ref<T>>& targets) {
        return Do([&targets](Node& node) { targets.push_back(Pick<T>(node)); });
    }

    // Each is a View or a vector of them.
    template <class... Views>
    View& Children(const Views&... children) {
        (AddChildren(children), ...);
        return *this;
    }

private:
    template <class T>
    static Ref<T> Pick(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            return node.GetInChildren<T>();
        }
    }

    void AddChildren(const View& child);
    void AddChildren(const std::vector<View>& children);

    Node::Builder make_;
    std::vector<Step> steps_;
};

namespace view {

View Box(std::string name, const auto&... children) {
    return View(std::move(name)).Children(children...);
}
// A box that fills its parent.
View Layer(std::string name, const auto&... children) {
    return Box(std::move(name), children...).Stretch();
}
// Empty room in a row or column.
View Gap(float size);
View Spacer();

// Named after its sprite, and of the sprite's size until told otherwise. An empty name leaves the sprite to code.
View Picture(const std::string& sprite);
// A picture that keeps its shape within a square.
View Icon(const std::string& sprite, float size);
// Fills its parent with one colour.
View Fill(Color color);

// What `build`, such as `Ref<Row> BuildRow(Node& parent)`, makes.
template <std::invocable<Node&> Build>
View Part(Build build) {
    return View(AsBuilder(build));
}
// The same, hidden, to be copied by Instantiate.
template <std::invocable<Node&> Build>
View Template(Build build) {
    return Part(build).Hidden();
}
// The view is built again for each copy, so it must not hand anything over with Into.
View Template(const View& view);

// make(0), make(1) and so on.
std::vector<View> Repeat(int count, const std::function<View(int index)>& make);

struct Stack {
    float spacing = 0;
    Insets padding;
    Vec2 align = Anchor::Center;
    // The members are as tall as the row, or as wide as the column.
    bool stretch = false;
};

struct Cells {
    int columns = 1;
    Vec2 size{100, 100};
    Vec2 spacing;
    Insets padding;
    Vec2 align = Anchor::Top;
};

View Stacked(std::string name, int axis, const Stack& stack);
View Gridded(const Cells& cells);

// A row or column has the size that it is given; say Fit, FitWidth or FitHeight to take its members'. A grid always
// fits its cells.
View Row(const Stack& stack, const auto&... members) {
    return Stacked("Row", 0, stack).Children(members...);
}
View Column(const Stack& stack, const auto&... members) {
    return Stacked("Column", 1, stack).Children(members...);
}
View Grid(const Cells& cells, const auto&... members) {
    return Gridded(cells).Children(members...);
}

}  // namespace view
