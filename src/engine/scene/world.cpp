/*
 * Takes components through waking, starting, the frame hooks and destruction. Each hook pass first
 * calls Start, which itself wakes what is being built, so new components are ready before older
 * ones run. The lists are emptied by exchange before they are walked, which lets callbacks add to
 * them.
 */
#include "engine/scene/world.h"

#include <utility>

#include "core/statics.h"
#include "engine/scene/time.h"

World& World::Current() {
    static World& world = Static<World>();
    return world;
}

void World::Wake(Node& node) {
    Components woken;
    node.Visit([&](Node& each) {
        for (const auto& component : each.components_) {
            if (std::exchange(component->building_, false)) woken.push_back(component);
        }
    });
    // Syncing waits until the whole subtree has its flags cleared. WakeAll later skips these
    // components because of the same flag.
    for (const auto& component : woken) component->Sync();
}

void World::WakeAll() {
    while (!building_.empty()) {
        for (const auto& component : std::exchange(building_, {})) {
            if (std::exchange(component->building_, false)) component->Sync();
        }
    }
}

void World::Start() {
    for (WakeAll(); !starting_.empty(); WakeAll()) {
        for (const auto& component : std::exchange(starting_, {})) {
            // The flag is set before the call, so a Start that throws is not run again.
            if (component->running_ && !std::exchange(component->started_, true)) {
                RunContained([&] { component->Start(); });
            }
        }
    }
}

void World::Run(const Components& components, void (Component::*hook)()) {
    Start();
    // By index, because a hook may add components.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        // This refers to the component, not to its slot in the list, so it stays valid when a hook
        // makes the list grow.
        Component& component = *components[i];
        if (component.running_ && component.started_) RunContained([&] { (component.*hook)(); });
    }
}

void World::DestroyDoomed() {
    if (doomedNodes_.empty() && doomedComponents_.empty()) return;
    for (const auto& component : std::exchange(doomedComponents_, {})) {
        if (component->IsDestroyed()) continue;
        const Ref<Node> node = component->node;
        component->DestroyNow();
        std::erase(node->components_, component);
    }
    for (auto& [node, when] : std::exchange(doomedNodes_, {})) {
        if (node && when <= Time::time) node->DestroyNow();
        // A node just destroyed reads as empty here. One due at 5.0 when the time is 4.9 goes back
        // on the list.
        if (node) doomedNodes_.emplace_back(node, when);
    }
    ForgetDestroyed();
}

void World::DestroyNow(Node& node) {
    node.DestroyNow();
    ForgetDestroyed();
}

void World::ForgetDestroyed() {
    for (Components* list : {&updating_, &advancing_, &lateUpdating_}) {
        std::erase_if(*list, [](const auto& component) { return component->dying_; });
    }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    for (const Ref<Component>& component : root_->GetAllInChildren<Component>()) {
        if (component && component->awake_ && component->node->IsActiveInHierarchy()) {
            RunContained([&] { call(*component); });
        }
    }
}
