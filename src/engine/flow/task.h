// Flows are coroutines that return a Task. The rules:
//
// - A flow starts at once, on the main thread, and always resumes there.
// - A flow that is a member of a component keeps the component's memory alive, so `this` stays usable; its Refs
//   still go false with the scene.
// - Once that component is destroyed, the flow's frame waits (waits.h) throw Gone, and so do those of the flows that
//   it awaits: nothing polls for ever on a scene that is gone. A request that is under way still comes back to it.
//   A flow that must go on waiting without its scene says `co_await OutliveScene()` first.
// - Gone and Cancelled unwind a flow quietly, running its guards. Any other failure reaches whoever awaits the flow,
//   or else the log.
// - Take parameters by value, and never make a capturing lambda a coroutine: both would dangle.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/ref.h"

namespace detail {

// What a task's holders, its coroutine and the scheduler share.
struct Flow : std::enable_shared_from_this<Flow> {
    ~Flow();

    void Begin(std::coroutine_handle<> coroutine);
    // Marks the flow done and resumes the flows that await it.
    void Finish();
    // Whether a frame wait of this flow has nobody left to wait for.
    bool IsAbandoned(bool ownerDecides = true) const;

    // Null for a task without a coroutine, and once the coroutine has ended.
    std::coroutine_handle<> handle;
    std::vector<std::shared_ptr<Flow>> awaiters;
    std::exception_ptr failure;
    // The promise keeps this alive for as long as `handle` is set.
    const Object* owner = nullptr;
    bool outlivesOwner = false;
    bool done = false;
    bool stopped = false;
    bool failureTaken = false;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct FlowOf : Flow {
    std::optional<Stored<T>> result;
};

// Frees the coroutine before its awaiters run, so that its guards have all run by then.
struct FinalAwaiter {
    Flow* flow;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const noexcept;
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
    std::shared_ptr<FlowOf<T>> flow = std::make_shared<FlowOf<T>>();
    std::shared_ptr<const void> keptAlive;
};

template <class T>
struct Returning : PromiseBase<T> {
    void return_value(T value) { this->flow->result.emplace(std::move(value)); }
};

template <>
struct Returning<void> : PromiseBase<void> {
    void return_void() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard("co_await the task, or let it run with Forget()")]] Task {
public:
    struct promise_type : detail::Returning<T> {
        promise_type() = default;
        // For a member function, `self` is its object.
        template <class Self, class... Rest>
            requires requires(Self& self) { self.weak_from_this(); }
        explicit promise_type(Self& self, Rest&...) {
            this->keptAlive = self.weak_from_this().lock();
            if constexpr (std::is_base_of_v<Object, Self>) this->flow->owner = &self;
        }

        Task get_return_object() {
            this->flow->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->flow);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {this->flow.get()}; }
        void unhandled_exception() { this->flow->failure = std::current_exception(); }
    };

    // Stands for no flow: it is done, and stopping it does nothing.
    Task() = default;
    explicit Task(std::shared_ptr<detail::FlowOf<T>> flow) : flow_(std::move(flow)) {}

    bool IsDone() const { return !flow_ || flow_->done; }
    // The flow takes no further step: its present wait throws Gone.
    void Stop() const {
        if (flow_) flow_->stopped = true;
    }
    // Says that nobody will await this flow. It runs on regardless.
    void Forget() const {}

    // Of a task that is done; throws what the flow failed with.
    T Result() const {
        if (flow_ && flow_->failure) {
            flow_->failureTaken = true;
            std::rethrow_exception(flow_->failure);
        }
        if constexpr (!std::is_void_v<T>) return flow_->result.value();
    }

    auto operator co_await() const { return Awaiter{*this}; }

private:
    struct Awaiter {
        Task task;
        const detail::Flow* awaiting = nullptr;

        bool await_ready() const { return task.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) {
            awaiting = coroutine.promise().flow.get();
            task.flow_->awaiters.push_back(coroutine.promise().flow);
        }
        T await_resume() const {
            if (awaiting && awaiting->stopped) throw Gone();
            return task.Result();
        }
    };

    std::shared_ptr<detail::FlowOf<T>> flow_;
};

// `co_await OutliveScene();` lets this flow's frame waits go on after its component has been destroyed.
struct OutliveScene {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
        coroutine.promise().flow->outlivesOwner = true;
        return false;
    }
    void await_resume() const noexcept {}
};

// Waits for all of them, and then fails with the first failure if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);
