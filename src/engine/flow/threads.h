// The ways back to the main thread, and between flows. Everything here is made on the main thread.
#pragma once

#include <atomic>
#include <deque>
#include <functional>

#include "engine/flow/task.h"

// A handle that any thread may post work through. The work runs early in the next frame; once the application has
// ended it is dropped.
class MainThread {
public:
    MainThread();
    void Post(std::function<void()> work) const;

    struct Queue;

private:
    std::shared_ptr<Queue> queue_;
};

// Wraps a callback for a service that calls back on a thread of its own: each call switches to the main thread.
template <class Callback>
auto OnMainThread(Callback callback) {
    return [main = MainThread(), callback](auto... arguments) { main.Post([=] { callback(arguments...); }); };
}

// A task that a callback completes, from any thread; its awaiters resume in the next frame. The first outcome counts.
// When the last copy is dropped without one, the awaiters get Gone.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(shared_->flow); }

    void SetResult(detail::Stored<T> result = {}) const { shared_->Settle(std::move(result), nullptr); }
    void SetFailure(std::exception_ptr failure) const { shared_->Settle(std::nullopt, std::move(failure)); }

private:
    struct Shared {
        ~Shared() { Settle(std::nullopt, std::make_exception_ptr(Gone())); }

        void Settle(std::optional<detail::Stored<T>> result, std::exception_ptr failure) {
            if (settled.exchange(true)) return;
            main.Post([flow = flow, result = std::move(result), failure = std::move(failure)]() mutable {
                flow->result = std::move(result);
                flow->failure = failure;
                flow->Finish();
            });
        }

        std::shared_ptr<detail::FlowOf<T>> flow = std::make_shared<detail::FlowOf<T>>();
        MainThread main;
        std::atomic<bool> settled = false;
    };

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// Runs the work on another thread, where it must leave the scene alone. The application waits for it before it ends.
Task<> RunOnWorker(std::function<void()> work);

// Lets flows take turns, first come first served.
class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int permits = 1) : permits_(permits) {}

    Task<> Acquire();
    void Release();

private:
    int permits_;
    std::deque<TaskSource<>> waiting_;
};
