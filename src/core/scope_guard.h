#pragma once

#include <utility>

#include "core/failures.h"

// Runs an action when its scope is left, however that happens:
//
//     const ScopeGuard closeOverlay([] { Loading::Close(); });
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action_(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { RunContained(action_); }

private:
    Action action_;
};
