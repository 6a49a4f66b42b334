// Behaviour lives in components, each attached to one node. A component runs while it is enabled and its node is
// active. Its life, all on the main thread:
//
//     Awake, once, when its node is first active      Start, once, before its first Update
//     OnEnable and OnDisable, as it starts and stops  Update and LateUpdate, every frame while it runs
//     OnDestroy, once, if it was ever awake
//
// A new component sleeps until the building is over (the scene, resource or template that it is part of has been
// built, or else the present step of the frame has ended), so Awake sees the fields that its view filled in.
// What a hook throws is logged, and the frame goes on.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/flow/task.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

class Node;

class Component : public Object {
public:
    // What the engine's walks over the tree need to know without a cast.
    enum class Role : std::uint8_t { None, Canvas, Group, Mask, Drawable, Layout };

    explicit Component(Role role = Role::None) : role(role) {}

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return running_; }

    // Makes the flow a routine of this component: it stops when the node is deactivated or the component destroyed.
    // The task that comes back may be dropped, awaited or stopped.
    struct Routine : Task<> {};
    Routine StartRoutine(Task<> flow);
    void StopAllRoutines();

    // Removes this component from its node at the end of the frame.
    void Destroy();

    // Within Node::Add, before anybody has filled a field.
    virtual void OnAttached() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    // Between the flows and LateUpdate; for the engine's animators and particles.
    virtual void Advance() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The node, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    Ref<Node> node;
    const Role role;

private:
    friend class Node;
    friend class World;

    // Calls the hooks that bring the component in line with its switches.
    void Sync();
    void DestroyNow();

    bool enabled_ = true;
    bool building_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    std::vector<Task<>> routines_;
};

using Routine = Component::Routine;
