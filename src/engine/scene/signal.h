// Callbacks that are safe to keep. Bind ties an operation to an object and does nothing once that is gone; a Signal
// calls everything that was connected to it.
//
//     button->onClick.Connect(self, &ShopManager::ChangeTab, 2);
//     AdVideo::Show(Loading::Close, Bind(this, &LoginBonusDialog::ReceiveDoubled), nullptr);
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"

using Action = std::function<void()>;

// The callback passes `bound` and then its own arguments. An operation that is a flow is started and left to run.
template <class Target, class Method, class... Bound>
auto Bind(Target&& target, Method method, Bound... bound) {
    return [object = Ref(target), method, bound...](auto&&... arguments) {
        if (object) (void)std::invoke(method, *object, bound..., std::forward<decltype(arguments)>(arguments)...);
    };
}

template <class... Arguments>
class Signal {
public:
    using Slot = std::function<void(Arguments...)>;

    // An empty slot is left out.
    void Connect(Slot slot) {
        if (slot) slots_.push_back(std::move(slot));
    }
    template <class Target, class Method, class... Bound>
    void Connect(Target&& target, Method method, Bound... bound) {
        Connect(Bind(target, method, bound...));
    }

    void Clear() { slots_.clear(); }
    bool IsConnected() const { return !slots_.empty(); }

    // A slot that fails is reported, and the others are still called.
    void operator()(Arguments... arguments) const {
        // A copy, because a slot may connect, clear or destroy this signal.
        for (const Slot& slot : std::vector<Slot>(slots_)) RunContained([&] { slot(arguments...); });
    }

private:
    std::vector<Slot> slots_;
};
