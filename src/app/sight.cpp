/*
 * Matches nodes of the scene tree against path-like names, and tests the drawables that the stage
 * collects to tell what is visible and where a press lands. Nodes finds the nodes of a name
 * through Gather; Controls keeps those that are their own press target and has Reach look for a
 * pixel that hits each. The text queries share TextsWhere and differ in the test they hand it.
 */
#include "app/sight.h"

#include "core/format.h"
#include "core/strings.h"
#include "engine/application.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace Sight {
namespace {

using Items = std::vector<Stage::Item>;

// The world's root and the scene's own node are no part of a path.
bool IsInPaths(const Ref<Node>& node) {
    return node && node->Parent() && node->Parent()->Parent();
}

// Counts the active namesakes ahead of the node, so switching one off renumbers those behind it.
// The node must have a parent.
int IndexAmongNamesakes(const Node& node) {
    const Node& parent = *node.Parent();
    int index = 0;
    for (int i = 0; &parent.Child(i) != &node; ++i) {
        index += parent.Child(i).IsActiveSelf() && parent.Child(i).name == node.name;
    }
    return index;
}

// Built upwards from the node, stopping below the scene's own. The first namesake goes without an
// index; the third active Row in List is "List/Row[2]".
std::string PathOf(const Node& node) {
    const int index = IndexAmongNamesakes(node);
    const std::string own = index == 0 ? node.name : Format("{0}[{1}]", node.name, index);
    return IsInPaths(node.Parent()) ? PathOf(*node.Parent()) + "/" + own : own;
}

// Takes the node's own part off the end of the name, if it is there. A node's name may itself hold slashes.
bool TakeOwnPart(const Node& node, std::string_view& name) {
    // Works on a copy: on failure the name must stay as it was, because IsNamed passes over
    // ancestors that do not match.
    std::string_view rest = name;
    if (const std::size_t open = rest.rfind('['); rest.ends_with(']') && open != rest.npos) {
        // A written index must be the node's own. A part without one is not checked, so "Row" fits
        // the third Row too.
        if (TryParseInt(rest.substr(open + 1, rest.size() - open - 2)) != IndexAmongNamesakes(node)) return false;
        rest = rest.substr(0, open);
    }
    if (node.name.empty() || !rest.ends_with(node.name)) return false;
    rest.remove_suffix(node.name.size());
    // What is left must end at a slash, or Close would match "BigClose".
    if (!rest.empty() && !rest.ends_with('/')) return false;
    name = rest.substr(0, rest.empty() ? 0 : rest.size() - 1);
    return true;
}

bool IsNamed(const Node& node, std::string_view name) {
    if (!TakeOwnPart(node, name)) return false;
    // Parts may skip levels. For "Settings/Close", a Window in between leaves "Settings" standing;
    // the Settings above takes it, which empties the name and ends the loop.
    for (Ref<Node> above = node.Parent(); !name.empty() && IsInPaths(above); above = above->Parent()) {
        TakeOwnPart(*above, name);
    }
    return name.empty();
}

void Gather(Node& node, std::string_view name, std::vector<Ref<Node>>& found) {
    // Returning here drops the whole subtree, as a disabled canvas does below.
    if (!node.IsActiveSelf()) return;
    if (const auto canvas = node.Get<Canvas>(); canvas && !canvas->IsEnabled()) return;
    if (IsInPaths(node) && (name.empty() || IsNamed(node, name))) found.emplace_back(node);
    for (int i = 0; i < node.ChildCount(); ++i) Gather(node.Child(i), name, found);
}

bool IsSeen(const Stage::Item& item) {
    // A label may have no box of its own, and then stands around a point.
    const Rect bounds =
        item.state.toScreen.Bounds(item.state.rect).Inset(Insets::All(item.state.rect.IsEmpty() ? -1 : 0));
    // Both alphas count together: 0.2 of 0.2 is 0.04, too faint. The length rules out what is
    // scaled to almost nothing.
    return item.state.alpha * item.drawable->color.a > 0.05f && item.state.toScreen.x.Length() > 0.01f &&
           !bounds.Intersect(item.clip).IsEmpty();
}

std::vector<std::string> TextsWhere(const Items& items, const std::function<bool(Text&)>& isWanted) {
    std::vector<std::string> texts;
    for (const Stage::Item& item : items) {
        auto* label = dynamic_cast<Text*>(item.drawable);
        if (!label || !IsSeen(item) || !isWanted(*label)) continue;
        std::string text = label->format.markup ? StripMarkup(label->text) : label->text;
        if (!text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

// The middle if that is free; otherwise wherever the control peeps out from under what covers it.
std::optional<Vec2> FindHit(const Items& items, const Rect& area, const Ref<Node>& control) {
    // Tries up to 49 points, the whole middle row first. A control that shows just between them
    // counts as out of reach.
    constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.03f, 0.97f};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 at = area.At({x, y}), pixel{std::floor(at.x), std::floor(at.y)};
            if (Input::PressTarget(Stage::HitTest(items, pixel)) == control) return pixel;
        }
    }
    return std::nullopt;
}

bool IsCutOff(const Stage::Item& item) {
    const Rect bounds = item.state.toScreen.Bounds(item.state.rect);
    // Heights alone decide: a clip shorter than the screen counts as a mask, bounds as tall as the
    // screen as a backdrop, and neither is reported. Otherwise a loss of up to one pixel is let
    // pass.
    const bool isMasked = item.clip.Size().y < ScreenSize().y;
    const bool isBackdrop = bounds.Size().y >= ScreenSize().y;
    return !isMasked && !isBackdrop && (bounds.Size() - bounds.Intersect(item.clip).Size()).Length() > 1;
}

std::optional<Control> Reach(const Items& items, const Ref<Node>& node) {
    if (const auto selectable = node->Get<Selectable>(); selectable && !selectable->IsInteractable()) return {};
    for (const Stage::Item& item : items) {
        const Drawable& drawable = *item.drawable;
        if (!item.takesHits || !drawable.raycastTarget || Input::PressTarget(drawable.node) != node) continue;
        const Insets& margin = drawable.hitMargin;
        const Rect area = item.state.toScreen.Bounds(
            item.state.rect.Inset({-margin.left, -margin.top, -margin.right, -margin.bottom}));
        const Rect showing = area.Intersect(item.clip);
        // An item that is covered or clipped away does not end the search, for another drawable of
        // the same control may still be hit.
        if (const auto point = showing.IsEmpty() ? std::nullopt : FindHit(items, showing, node)) {
            const auto isOwn = [&](Text& text) { return Input::PressTarget(text.node) == node; };
            // The point lies in the part that shows, but the size is that of the whole area,
            // margins and clipped parts included.
            return Control{PathOf(*node), TextsWhere(items, isOwn), Flip(*point), area.Size(), IsCutOff(item)};
        }
    }
    return {};
}

std::vector<Ref<Node>> ControlNodes(std::string_view name) {
    std::vector<Ref<Node>> nodes = Nodes(name);
    std::erase_if(nodes, [](const Ref<Node>& node) { return Input::PressTarget(node) != node; });
    return nodes;
}

}  // namespace

std::string Control::Label() const {
    return Join(texts, " ");
}

std::vector<Control> Controls(std::string_view name) {
    std::vector<Control> controls;
    const std::vector<Ref<Node>> nodes = ControlNodes(name);
    if (nodes.empty()) return controls;
    const Items& items = Stage::Collect();
    for (const Ref<Node>& node : nodes) {
        if (auto control = Reach(items, node)) controls.push_back(std::move(*control));
    }
    return controls;
}

bool IsControl(std::string_view name) {
    return !ControlNodes(name).empty();
}

std::vector<Ref<Node>> Nodes(std::string_view name) {
    std::vector<Ref<Node>> found;
    Gather(World::Current().Root(), name, found);
    if (name.empty()) return found;
    // A name that is one node's whole path beats partial matches: "Menu" picks the Menu at the top
    // over "Shop/Menu".
    const auto whole = std::ranges::find(found, name, [](const Ref<Node>& node) { return PathOf(*node); });
    return whole == found.end() ? found : std::vector{*whole};
}

bool Shows(const Node& node) {
    return std::ranges::any_of(
        Stage::Collect(), [&](const Stage::Item& item) { return item.drawable->node->IsWithin(node) && IsSeen(item); });
}

std::vector<std::string> Texts(const Node* within) {
    return TextsWhere(Stage::Collect(), [within](Text& text) { return !within || text.node->IsWithin(*within); });
}

std::vector<std::string> OverflowingTexts() {
    return TextsWhere(Stage::Collect(), [](Text& text) { return text.Layout().overflows; });
}

std::vector<std::string> TextsSmallerThan(float size) {
    return TextsWhere(Stage::Collect(), [size](Text& text) { return text.Layout().fontSize < size; });
}

Vec2 Flip(Vec2 point) {
    // Rows run from 0 to the height less 1: at a height of 1080, row 0 becomes 1079, and flipping
    // again gives 0.
    return {point.x, ScreenSize().y - 1 - point.y};
}

}  // namespace Sight
