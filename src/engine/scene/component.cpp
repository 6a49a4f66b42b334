/*
 * Calls a component's hooks when its state changes. SetEnabled, node activation and DestroyNow all
 * lead to Sync, which compares the wanted state with the flags and calls hooks only for the
 * difference.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/world.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Sync();
}

Routine Component::StartRoutine(Task<> flow) {
    std::erase_if(routines_, [](const Task<>& routine) { return routine.IsDone(); });
    if (dying_ || !node->IsActiveInHierarchy()) flow.Stop();
    if (!flow.IsDone()) routines_.push_back(flow);
    return {std::move(flow)};
}

void Component::StopAllRoutines() {
    // The list is emptied first, so a routine that starts another while it stops does not disturb
    // the walk.
    for (const Task<>& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::Destroy() {
    World::Current().doomedComponents_.push_back(std::static_pointer_cast<Component>(shared_from_this()));
}

void Component::Sync() {
    const auto isActive = [this] { return !dying_ && node->IsActiveInHierarchy(); };
    // `enabled_` plays no part here: a disabled component keeps its routines.
    if (!isActive()) StopAllRoutines();
    if (building_) return;
    if (isActive() && !std::exchange(awake_, true)) RunContained([this] { Awake(); });

    // Asked only now, because Awake may have switched the component or its node off.
    const bool shouldRun = isActive() && enabled_;
    // The flag changes before the hook runs, so a hook that calls SetEnabled re-enters Sync with
    // `running_` up to date.
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (shouldRun && !started_) {
        World::Current().starting_.push_back(std::static_pointer_cast<Component>(shared_from_this()));
    }
    RunContained([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::DestroyNow() {
    if (std::exchange(dying_, true)) return;
    Sync();
    if (awake_) RunContained([this] { OnDestroy(); });
    MarkDestroyed();
}
