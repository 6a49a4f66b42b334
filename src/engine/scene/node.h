// The scene is a tree of nodes. Each has a pose, which is both a transform and a rectangle: its anchors mark a part of
// the parent's rectangle, its size is that part's plus `sizeDelta`, and its pivot stands `anchoredPosition` away from
// the anchors. Outside the UI all rectangles are empty, and `anchoredPosition` is simply the local position.
//
// Under a canvas, world units are screen pixels. Elsewhere they are the camera's.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/math/affine.h"
#include "engine/scene/component.h"

struct Pose {
    Vec2 anchoredPosition;
    float localZ = 0;
    Vec3 localEulerAngles;
    Vec3 localScale{1, 1, 1};

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;

    // Added to the position. Layout leaves it alone, so bobbing and shaking go here.
    Vec2 offset;
    // In a row or column: this node's share of the room that the others leave. 0 keeps its own size.
    float flexible = 0;
    bool ignoreLayout = false;

    // The rectangle around the pivot, and the placement, inside a parent with that rectangle.
    Rect RectIn(const Rect& parent) const {
        const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
        return {-size * pivot, size - size * pivot};
    }
    Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }
    Affine PlacementIn(const Rect& parent) const {
        return Affine::FromPose({AnchorIn(parent) + anchoredPosition + offset, localZ}, localEulerAngles, localScale);
    }
};

class Node final : public Object, public Pose {
public:
    // Builds a node under the parent and returns it.
    using Builder = std::function<Node&(Node& parent)>;

    explicit Node(std::string name) : name(std::move(name)) {}

    // --- The tree

    Node& AddChild(std::string childName);
    Ref<Node> Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    std::vector<Ref<Node>> Children() const;
    // By names joined with "/"; the empty path is this node.
    Ref<Node> Find(std::string_view path);
    // From the top of the scene down to this node.
    std::string Path() const;
    bool IsWithin(const Node& ancestor) const;

    // With `keepWorldPose` the node stays where it is on screen, and as large.
    void SetParent(Node& parent, bool keepWorldPose = true);
    // Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The node and all below it end with the frame, or with the one in which that much scaled time has passed.
    void Destroy(float delay = 0);
    void DestroyChildren();

    // --- Components

    template <std::derived_from<Component> T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) {
        // A hook that T does not override still has Component's type; one that it hides or overrides does not.
        using Hook = void (Component::*)();
        constexpr bool update = !requires { requires std::same_as<decltype(&T::Update), Hook>; };
        constexpr bool advance = !requires { requires std::same_as<decltype(&T::Advance), Hook>; };
        constexpr bool late = !requires { requires std::same_as<decltype(&T::LateUpdate), Hook>; };
        T* component = new T(std::forward<Arguments>(arguments)...);
        Attach(component, {update, advance, late});
        return component;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    // These three search this node too, and inactive nodes as well.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParent<T>();
    }

    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren() {
        std::vector<Ref<T>> all;
        Visit([&](Node& each) {
            for (const auto& component : each.components_) {
                if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
        });
        return all;
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    // This node and then all below it, depth first.
    void Visit(const std::function<void(Node&)>& visitor);

    // --- Named messages, as animation events and plug-ins send them

    void OnMessage(std::string message, Action receiver);
    void OnTextMessage(std::string message, std::function<void(const std::string& text)> receiver);
    // A message without a receiver is reported as missing.
    void SendMessage(std::string_view message, const std::string& text = {});

    // --- Where it is

    // Around the pivot, in the node's own units.
    Rect LocalRect() const { return RectIn(ParentRect()); }
    Vec2 Size() const { return LocalRect().Size(); }
    // Whatever the anchors.
    void SetSize(int axis, float size) { sizeDelta[axis] += size - Size()[axis]; }
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    // Fills the parent, less the margins.
    void Stretch(Insets margins = {});

    Vec3 LocalPosition() const { return {AnchorIn(ParentRect()) + anchoredPosition, localZ}; }
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const { return ParentToWorld().Point(LocalPosition()); }
    void SetPosition(Vec3 position) { SetLocalPosition(ParentToWorld().Inverse().Point(position)); }
    // The sum of the angles up the tree, which is exact while they turn about one axis.
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 angles) { localEulerAngles += angles - EulerAngles(); }
    Vec3 WorldScale() const;
    Affine LocalToWorld() const { return ParentToWorld() * PlacementIn(ParentRect()); }

    std::string name;
    // What makes the node a template; see Instantiate.
    Builder builder;

private:
    friend class Component;
    friend class World;

    struct FrameHooks {
        bool update, advance, late;
    };

    // Takes ownership.
    void Attach(Component* component, FrameHooks hooks);
    void RefreshActive();
    void DestroyNow();
    std::shared_ptr<Node> Detach();
    Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
    Affine ParentToWorld() const { return parent_ ? parent_->LocalToWorld() : Affine{}; }

    Node* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> receivers_;
};

// From the node's place to the target's, in the units of the node's parent.
inline Vec2 WayTo(const Node& node, const Node& target) {
    return (node.Parent()->LocalToWorld().Inverse().Point(target.Position()) - node.LocalPosition()).XY();
}

// The node of whatever a build function returns.
inline Node& NodeOf(Node& node) {
    return node;
}
inline Node& NodeOf(const Component& component) {
    return *component.node;
}
template <class T>
Node& NodeOf(const Ref<T>& ref) {
    return NodeOf(*ref);
}

// A build function, `Ref<Row> BuildRow(Node& parent)`, as a Builder.
template <std::invocable<Node&> Build>
Node::Builder AsBuilder(Build build) {
    return [build](Node& parent) -> Node& { return NodeOf(build(parent)); };
}

// Builds under the parent and wakes the new components. The node remembers the builder, so it can serve as a template.
Node& Spawn(const Node::Builder& builder, Node& parent);

// Runs the template's builder again, under `parent`, and gives the copy the template's name, pose and active switch.
// Nothing else that was done to the template since it was built is copied.
Ref<Node> Instantiate(const Node& original, Node& parent);

template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Node& parent) {
    return Instantiate(*original.node, parent)->template Get<T>();
}
