/*
 * Describes a tree of nodes as a maker and a list of steps, and touches no node until it is built.
 * Each chained call adds a step; BuildIn makes the node under its parent and runs the steps in the
 * order they were added. Children are steps too, so one view can be built many times. The
 * functions in `view` put common pieces together from these calls.
 */
#include "engine/ui/view.h"

View::View(std::string name)
    : make_([name = std::move(name)](Node& parent) -> Node& { return parent.AddChild(name); }) {}

View::View(Node::Builder builder)
    : make_([builder = std::move(builder)](Node& parent) -> Node& {
          Node& node = builder(parent);
          // The node carries the builder that made it, set before any step runs.
          node.builder = builder;
          return node;
      }) {}

Node& View::BuildIn(Node& parent) const {
    return ApplyTo(make_(parent));
}

Node& View::ApplyTo(Node& node) const {
    // Later steps win: a size of 10 by 10 followed by a width of 20 ends as 20 by 10.
    for (const Step& step : steps_) step(node);
    return node;
}

// Returns this same view, so a chain begun on a temporary has to be copied before its expression
// ends, as the functions below do by returning a View by value.
View& View::Do(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

void View::AddChildren(const View& child) {
    // Shared, so that copying a view does not copy all that is below it.
    Do([shared = std::make_shared<const View>(child)](Node& node) { shared->BuildIn(node); });
}

void View::AddChildren(const std::vector<View>& children) {
    for (const View& child : children) AddChildren(child);
}

// clang-format off
View& View::Named(std::string name) { return Do([name = std::move(name)](Node& node) { node.name = name; }); }
// The node and its children are still built, only inactive.
View& View::Hidden() { return Do([](Node& node) { node.SetActive(false); }); }
View& View::At(float x, float y) { return Do([=](Node& node) { node.anchoredPosition = {x, y}; }); }
View& View::Pin(Vec2 anchor, float x, float y) { return Do([=](Node& node) { node.SetAnchor(anchor); }).At(x, y); }
// The pivot equals the anchor, so a corner is placed against the same corner: anchor (1, 1) with
// -10, -10 sits 10 in from the parent's top right.
View& View::Dock(Vec2 anchor, float x, float y) { return Pivot(anchor).Pin(anchor, x, y); }
View& View::Pivot(Vec2 pivot) { return Do([=](Node& node) { node.pivot = pivot; }); }
View& View::Depth(float z) { return Do([=](Node& node) { node.localZ = z; }); }
View& View::Size(float width, float height) { return Do([=](Node& node) { node.sizeDelta = {width, height}; }); }
View& View::Width(float width) { return Do([=](Node& node) { node.sizeDelta.x = width; }); }
View& View::Height(float height) { return Do([=](Node& node) { node.sizeDelta.y = height; }); }
View& View::Stretch(Insets margins) { return Do([=](Node& node) { node.Stretch(margins); }); }
View& View::Scale(float scale) { return Do([=](Node& node) { node.localScale = Vec3::All(scale); }); }
View& View::Rotate(float degrees) { return Do([=](Node& node) { node.localEulerAngles.z = degrees; }); }
View& View::Flexible(float share) { return Do([=](Node& node) { node.flexible = share; }); }
View& View::IgnoreLayout() { return Do([](Node& node) { node.ignoreLayout = true; }); }
View& View::FitWidth() { return With<ContentSizeFitter>(true, false); }
View& View::FitHeight() { return With<ContentSizeFitter>(false, true); }
View& View::Fit() { return With<ContentSizeFitter>(true, true); }
View& View::Tint(Color color) { return Edit<Drawable>([=](Drawable& drawable) { drawable.color = color; }); }
View& View::Additive() { return Edit<Image>([](Image& image) { image.blend = Blend::Additive; }); }
// clang-format on

View& View::StretchX(float left, float right) {
    // Leaves the vertical side alone. Margins of 20 and 10 with pivot 0.5 give a size delta of -30
    // and a position of 5. The pivot is read when the step runs, so it must be set earlier in the
    // chain.
    return Do([=](Node& node) {
        node.anchorMin.x = 0;
        node.anchorMax.x = 1;
        node.sizeDelta.x = -left - right;
        node.anchoredPosition.x = left + node.sizeDelta.x * node.pivot.x;
    });
}

View& View::TakesHits() {
    return Do([](Node& node) {
        // Adds a HitArea only when nothing drawable is there yet, so this belongs after the step
        // that adds a picture or text.
        if (!node.Get<Drawable>()) node.Add<HitArea>();
        node.Get<Drawable>()->raycastTarget = true;
    });
}

namespace view {

// Square, so that it works in a row as well as in a column.
View Gap(float size) {
    return View("Gap").Size(size, size);
}
View Spacer() {
    return View("Spacer").Flexible();
}

View Picture(const std::string& sprite) {
    // The sprite is looked up at each build, not when the view is described.
    return View(sprite.empty() ? "Picture" : sprite).Do([sprite](Node& node) {
        node.Add<Image>(FindSprite(sprite))->SetNativeSize();
    });
}

View Icon(const std::string& sprite, float size) {
    // The size has to follow Picture, whose own step sets the native size.
    return Picture(sprite).Size(size, size).Edit<Image>([](Image& image) { image.preserveAspect = true; });
}

View Fill(Color color) {
    // The white sprite takes on the tint as its colour.
    return View("Fill").With<Image>(&WhiteSprite()).Tint(color).Stretch();
}

View Template(const View& view) {
    // The lambda holds its own copy of the view and builds all of it on every call.
    return Template([view](Node& parent) -> Node& { return view.BuildIn(parent); });
}

std::vector<View> Repeat(int count, const std::function<View(int)>& make) {
    std::vector<View> views;
    // `make` gets 0 to count - 1; a count of 0 or less gives no views.
    for (int i = 0; i < count; ++i) views.push_back(make(i));
    return views;
}

View Stacked(std::string name, int axis, const Stack& stack) {
    // Axis 0 makes a row and 1 a column. The options are captured by value, so the caller's
    // `stack` need not outlive the call.
    return View(std::move(name)).Do([=](Node& node) {
        const auto layout = node.Add<StackLayout>(axis);
        layout->spacing = stack.spacing;
        layout->padding = stack.padding;
        layout->alignment = stack.align;
        layout->stretch = stack.stretch;
    });
}

View Gridded(const Cells& cells) {
    const auto addLayout = [cells](Node& node) {
        const auto layout = node.Add<GridLayout>();
        layout->columns = cells.columns;
        layout->cellSize = cells.size;
        layout->spacing = cells.spacing;
        layout->padding = cells.padding;
        layout->alignment = cells.align;
    };
    // The fitter gives the node the size of its cells, gaps and padding, so it grows by a row as
    // children are added.
    return View("Grid").Do(addLayout).Fit();
}

}  // namespace view
