/*
 * Flattens the node tree into one back-to-front list of drawables, which drawing reads forwards
 * and hit testing backwards. Walk descends from the world's root, handing each child its parent's
 * placement, alpha, clip and layer, and stores a sort key beside each item. Collect then sorts by
 * those keys unless tree order already fits. The lists are shared and refilled by each Collect, so
 * a result must be used before the next call.
 */
#include "engine/render/stage.h"

#include "core/statics.h"
#include "engine/application.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace Stage {
namespace {

struct SortKey {
    // 2 * order + 1 for a canvas and 0 for the world, which so lies between the canvases -1 and 0.
    int layer = 0;
    int order = 0;
    float nearness = 0;
    int index = 0;

    // Compares the fields in the order they are declared, so moving one changes what is drawn on
    // top. The index differs for every item and settles ties in tree order.
    auto operator<=>(const SortKey&) const = default;
};

// What a node inherits.
struct Context {
    Placement state;
    Rect clip;
    int layer = 0;
    bool takesHits = true;
};

struct Lists {
    std::vector<Item> found, sorted;
    std::vector<SortKey> keys;
};

Lists& lists = Static<Lists>();

// The context comes by value, so what a node changes reaches its children but not its siblings.
void Walk(const Node& node, Context context) {
    Placement& state = context.state;
    state.toScreen = state.toScreen * node.PlacementIn(state.rect);
    state.rect = node.RectIn(state.rect);

    for (const auto& component : node.Components()) {
        if (component->role == Component::Role::Canvas) {
            const auto& canvas = static_cast<const Canvas&>(*component);
            // Returning here leaves out the node's children too, not just its own drawables.
            if (!canvas.IsEnabled()) return;
            // Canvas layers are odd, so 0 can only mean that no canvas lies above.
            const bool isRoot = context.layer == 0;
            if (isRoot) state.toScreen = node.LocalToWorld();
            if (isRoot || canvas.overrideSorting) {
                context.layer = 2 * canvas.sortingOrder + 1;
                context.clip = {{}, ScreenSize()};
            }
        } else if (component->role == Component::Role::Group && component->IsEnabled()) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            state.alpha *= Clamp01(group.alpha);
            context.takesHits &= group.blocksRaycasts;
        } else if (component->role == Component::Role::Mask && component->IsEnabled()) {
            context.clip = context.clip.Intersect(state.toScreen.Bounds(state.rect));
        }
    }
    // A second pass, so that groups and masks affect this node's own drawables whatever the order
    // of its components.
    for (const auto& component : node.Components()) {
        if (component->role != Component::Role::Drawable || !component->IsEnabled()) continue;
        auto& drawable = static_cast<Drawable&>(*component);
        const int index = static_cast<int>(lists.found.size());
        // Negated, so that larger z is drawn first: at equal order, z 5 gives -5 and comes before
        // z 2 with -2.
        lists.keys.push_back(context.layer == 0 ? SortKey{0, drawable.sortingOrder, -state.toScreen.origin.z, index}
                                                : SortKey{context.layer, 0, 0, index});
        lists.found.push_back({&drawable, state, context.clip, context.takesHits});
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const Node& child = node.Child(i); child.IsActiveSelf()) Walk(child, context);
    }
}

}  // namespace

bool Item::IsHit(Vec2 point) const {
    if (!takesHits || !drawable->raycastTarget || !clip.Contains(point)) return false;
    const Affine& m = state.toScreen;
    // The determinant, for undoing the placement; 0 means it is flattened and cannot be hit. With
    // scale 2 and origin (10, 10), the point (14, 10) gives area 4, d (4, 0) and local (2, 0).
    const float area = m.x.x * m.y.y - m.y.x * m.x.y;
    if (area == 0) return false;
    const Vec2 d = point - m.origin.XY();
    const Vec2 local{(d.x * m.y.y - d.y * m.y.x) / area, (d.y * m.x.x - d.x * m.x.y) / area};
    const Insets& margin = drawable->hitMargin;
    return state.rect.Inset({-margin.left, -margin.top, -margin.right, -margin.bottom}).Contains(local);
}

const std::vector<Item>& Collect() {
    lists.found.clear();
    lists.keys.clear();
    const Ref<Camera> camera = Camera::Main();
    Walk(World::Current().Root(),
         camera ? Context{{camera->WorldToScreen()}, camera->View()} : Context{{}, {{}, ScreenSize()}});
    if (std::ranges::is_sorted(lists.keys)) return lists.found;

    std::ranges::sort(lists.keys, [](const SortKey& a, const SortKey& b) { return a < b; });
    lists.sorted.clear();
    // Indices point into the unsorted list, so that one must keep its order.
    for (const SortKey& key : lists.keys) lists.sorted.push_back(lists.found[key.index]);
    return lists.sorted;
}

void Draw(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    list.Begin(ScreenSize(), camera ? camera->background : Camera().background);
    Rect clip{{}, ScreenSize()};
    for (const Item& item : Collect()) {
        if (item.state.alpha <= 0 || item.clip.IsEmpty()) continue;
        if (item.clip != clip) list.SetClip(clip = item.clip);
        RunContained([&] { item.drawable->Draw(list, item.state); });
    }
}

Ref<Node> HitTest(Vec2 point) {
    return HitTest(Collect(), point);
}

Ref<Node> HitTest(const std::vector<Item>& items, Vec2 point) {
    // Searched from the back, since the last drawn lies on top.
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return item.IsHit(point); });
    return hit == items.rend() ? nullptr : hit->drawable->node;
}

}  // namespace Stage
