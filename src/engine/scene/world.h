// The tree as a whole, and the lists that take its components through a frame. The application and the engine's own
// walks use this; game code uses Scenes.
#pragma once

#include "engine/scene/node.h"

class World {
public:
    static World& Current();

    // Above the active scene and the nodes that are kept across loads.
    Node& Root() { return *root_; }

    // Ends the building of the components at and below the node.
    static void Wake(Node& node);
    // Ends the building of every component that was added since the last call.
    void WakeAll();
    void Start();
    void Update() { Run(updating_, &Component::Update); }
    void Advance() { Run(advancing_, &Component::Advance); }
    void LateUpdate() { Run(lateUpdating_, &Component::LateUpdate); }
    void DestroyDoomed();
    void DestroyNow(Node& node);

    // Every component that is awake on an active node.
    void Broadcast(const std::function<void(Component&)>& call);

private:
    friend class Node;
    friend class Component;

    using Components = std::vector<std::shared_ptr<Component>>;

    void Run(const Components& components, void (Component::*hook)());
    void ForgetDestroyed();

    std::shared_ptr<Node> root_ = std::make_shared<Node>("");
    Components building_, starting_, updating_, advancing_, lateUpdating_, doomedComponents_;
    std::vector<std::pair<Ref<Node>, double>> doomedNodes_;
};
