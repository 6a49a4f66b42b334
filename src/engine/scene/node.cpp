/*
 * Keeps the tree of nodes, their poses and their components. Children and components are held by
 * shared pointers, while `parent_` is a plain pointer that Detach clears. Each change of switch or
 * parent goes through RefreshActive, which updates the cached `activeInHierarchy_` down the tree
 * and then lets the components call their hooks. Destroy only queues a node with the World;
 * DestroyNow does the taking apart.
 */
#include "engine/scene/node.h"

#include <stdexcept>
#include <utility>

#include "core/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

Node& Node::AddChild(std::string childName) {
    Node& child = *children_.emplace_back(std::make_shared<Node>(std::move(childName)));
    child.parent_ = this;
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

Ref<Node> Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        // For "a/b" this looks for a child "a" and then for "b" in it. If the first "a" has no
        // "b", the search goes on to the next child named "a".
        if (child->name != path.substr(0, slash)) continue;
        if (auto found = child->Find(slash == path.npos ? "" : path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    // The world's root and the scene's own node are left out.
    const bool isTop = !parent_ || !parent_->parent_ || !parent_->parent_->parent_;
    return isTop ? name : parent_->Path() + "/" + name;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::shared_ptr<Node> Node::Detach() {
    auto self = std::static_pointer_cast<Node>(shared_from_this());
    // `self` keeps the node alive once the parent's list has let go of it.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
    return self;
}

void Node::SetParent(Node& parent, bool keepWorldPose) {
    if (parent.IsWithin(*this)) throw std::logic_error(name + " cannot be put under itself");
    // Measured before Detach, since all four depend on the old parent.
    const Vec3 position = Position(), angles = EulerAngles(), scale = WorldScale();
    const Vec2 size = Size();

    auto self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;

    if (keepWorldPose) {
        const Vec3 parentScale = parent.WorldScale();
        for (int axis : {0, 1, 2}) {
            // A world scale of 2 under a parent of scale 4 becomes a local 0.5. On an axis where
            // the parent's scale is 0, the local scale stays as it was.
            if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
        }
        for (int axis : {0, 1}) SetSize(axis, size[axis]);
        SetEulerAngles(angles);
        SetPosition(position);
    }
    RefreshActive();
    for (const auto& component : GetAllInChildren<Component>()) {
        if (component->awake_) RunContained([&] { component->OnParentChanged(); });
    }
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* parent = parent_;
    auto self = Detach();
    // The index counts places after the node is taken out: moving A to 1 in A, B, C gives B, A, C.
    // The node must have a parent.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    parent_ = parent;
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void Node::RefreshActive() {
    const auto shouldBeActive = [](const Node& node) {
        return node.activeSelf_ && (!node.parent_ || node.parent_->activeInHierarchy_);
    };
    // If this node's state stays the same, so does that of all below it. Switching on a node under
    // an inactive parent thus only records `activeSelf_`, which counts once the parent is active.
    if (shouldBeActive(*this) == activeInHierarchy_) return;
    // All switches first, so that no hook sees a tree that is half switched.
    std::vector<std::shared_ptr<Component>> changed;
    // Visit reaches a parent before its children, so each child reads a flag that is already up to
    // date.
    Visit([&](Node& each) {
        const bool active = shouldBeActive(each);
        if (std::exchange(each.activeInHierarchy_, active) == active) return;
        changed.insert(changed.end(), each.components_.begin(), each.components_.end());
    });
    for (const auto& component : changed) component->Sync();
}

void Node::Destroy(float delay) {
    World::Current().doomedNodes_.emplace_back(this, Time::time + delay);
}

void Node::DestroyChildren() {
    // Destroy only queues, so `children_` does not change during this walk.
    for (const auto& child : children_) child->Destroy();
}

void Node::DestroyNow() {
    // Every OnDisable still finds the whole tree alive.
    SetActive(false);
    // Counted by index because OnDestroy may add components. Each child then removes itself from
    // `children_` through its own Detach, which is what ends the loop below.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->DestroyNow();
    while (!children_.empty()) children_.back()->DestroyNow();
    MarkDestroyed();
    components_.clear();
    // Must come last: the parent's pointer may be the only one left, and the node is then freed as
    // this returns.
    Detach();
}

void Node::Attach(Component* component, FrameHooks hooks) {
    const std::shared_ptr<Component> owned(component);
    component->node = this;
    components_.push_back(owned);

    World& world = World::Current();
    world.building_.push_back(owned);
    if (hooks.update) world.updating_.push_back(owned);
    if (hooks.advance) world.advancing_.push_back(owned);
    if (hooks.late) world.lateUpdating_.push_back(owned);
    // Called last, when the component has its node and can be found through Get.
    component->OnAttached();
}

void Node::Visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    // By index, because the visitor may add children, which would invalidate iterators; those
    // added here are visited too.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visitor);
}

void Node::OnMessage(std::string message, Action receiver) {
    OnTextMessage(std::move(message), [receiver = std::move(receiver)](const std::string&) { receiver(); });
}

void Node::OnTextMessage(std::string message, std::function<void(const std::string&)> receiver) {
    receivers_.emplace_back(std::move(message), std::move(receiver));
}

void Node::SendMessage(std::string_view message, const std::string& text) {
    // Receivers are called after the loop, so one that registers another does not change
    // `receivers_` during the walk.
    Signal<const std::string&> addressed;
    for (const auto& [accepted, receiver] : receivers_) {
        if (accepted == message) addressed.Connect(receiver);
    }
    if (!addressed.IsConnected()) Log::Missing("message receiver", Format("{0} on {1}", message, Path()));
    addressed(text);
}

void Node::Stretch(Insets margins) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = -margins.Total();
    // In a parent 100 wide, with a left margin of 10, margins totalling 40 and a pivot of 0.5,
    // `sizeDelta` is -40 and this gives 10 - 20 = -10. The pivot lands at 40 and the width is 60,
    // so the left edge is at 10.
    anchoredPosition = Vec2{margins.left, margins.bottom} + sizeDelta * pivot;
}

void Node::SetLocalPosition(Vec3 position) {
    anchoredPosition = position.XY() - AnchorIn(ParentRect());
    localZ = position.z;
}

Vec3 Node::EulerAngles() const {
    return parent_ ? parent_->EulerAngles() + localEulerAngles : localEulerAngles;
}
Vec3 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale : localScale;
}

Node& Spawn(const Node::Builder& builder, Node& parent) {
    Node& node = builder(parent);
    // Stored before Wake, so an Awake can already use the node as a template.
    node.builder = builder;
    World::Wake(node);
    return node;
}

Ref<Node> Instantiate(const Node& original, Node& parent) {
    if (!original.builder) throw std::logic_error(original.Path() + " is not a template");
    Node& copy = original.builder(parent);
    copy.builder = original.builder;
    copy.name = original.name;
    static_cast<Pose&>(copy) = original;
    // Switched before Wake, so the copy of an inactive template is already off when its components
    // are woken.
    copy.SetActive(original.IsActiveSelf());
    World::Wake(copy);
    return copy;
}
