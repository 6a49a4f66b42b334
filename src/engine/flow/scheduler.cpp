/*
 * Keeps the running flows and resumes them on the frame's steps. A waiting flow is queued under
 * its step, and Step resumes it once its wait is over; when it ends, its frame is freed and its
 * awaiters go on. Other threads reach the main one through a locked queue, which RunPosted
 * empties.
 */
#include "engine/flow/scheduler.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "core/statics.h"
#include "engine/flow/threads.h"
#include "engine/scene/time.h"

using detail::Flow;

struct MainThread::Queue {
    // The work is swapped out under the lock but run without it, so it may post more, which then
    // waits for the next round.
    std::vector<std::function<void()>> Take(bool close) {
        const std::scoped_lock lock(mutex);
        closed = close;
        return std::exchange(work, {});
    }

    std::mutex mutex;
    std::vector<std::function<void()>> work;
    bool closed = false;
};

namespace {

struct Waiter {
    std::shared_ptr<Flow> flow;
    // Lives in the flow's coroutine frame.
    FrameWait* wait;
};

struct State {
    std::unordered_set<Flow*> running;
    std::vector<Waiter> waiters[2];
    std::shared_ptr<MainThread::Queue> queue = std::make_shared<MainThread::Queue>();
    std::vector<std::future<void>> workers;
};

State& state = Static<State>();

void Free(Flow& flow) {
    state.running.erase(&flow);
    flow.owner = nullptr;
    // The handle is cleared before the frame is destroyed, so Finish won't resume this flow if a
    // destructor leads there. Callers hold a reference, since the frame may own the last other
    // one.
    std::exchange(flow.handle, nullptr).destroy();
}

bool IsOver(const Waiter& waiter) {
    FrameWait& wait = *waiter.wait;
    try {
        if (waiter.flow->IsAbandoned()) throw Gone();
        if (wait.token.IsCancelled()) throw Cancelled();
        return wait.isOver();
    } catch (...) {
        // A failure counts as the end of the wait, so that the flow is resumed and can find it
        // there.
        wait.failure = std::current_exception();
        return true;
    }
}

}  // namespace

Flow::~Flow() {
    if (failure && !failureTaken) ReportUnhandled(failure);
}

void Flow::Begin(std::coroutine_handle<> coroutine) {
    handle = coroutine;
    state.running.insert(this);
}

void Flow::Finish() {
    done = true;
    for (const auto& awaiter : std::exchange(awaiters, {})) {
        if (awaiter->handle) awaiter->handle.resume();
    }
}

// The nearest flow up the chain that has a component decides whether the scene is gone; a stop counts at any height.
bool Flow::IsAbandoned(bool ownerDecides) const {
    if (stopped) return true;
    if (ownerDecides && !outlivesOwner && owner && owner->IsDestroyed()) return true;
    const bool askAbove = ownerDecides && !outlivesOwner && !owner;
    // Without awaiters all_of would be true, and a flow that nobody awaits would count as
    // abandoned. With several, one that still wants the result is enough to keep it.
    return !awaiters.empty() &&
           std::ranges::all_of(awaiters, [&](const auto& awaiter) { return awaiter->IsAbandoned(askAbove); });
}

void detail::FinalAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
    // Freeing destroys the coroutine frame, this awaiter with it, so from then on only this local
    // reference may be used.
    const std::shared_ptr<Flow> ended = flow->shared_from_this();
    Free(*ended);
    ended->Finish();
}

void FrameWait::Enqueue(std::shared_ptr<Flow> flow) {
    state.waiters[static_cast<int>(step)].push_back({std::move(flow), this});
}

MainThread::MainThread() : queue_(state.queue) {}

void MainThread::Post(std::function<void()> work) const {
    const std::scoped_lock lock(queue_->mutex);
    if (!queue_->closed) queue_->work.push_back(std::move(work));
}

Task<> RunOnWorker(std::function<void()> work) {
    // Destroying a future from std::async waits for its thread, so only finished ones are dropped
    // here.
    std::erase_if(state.workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const TaskSource<> source;
    state.workers.push_back(std::async(std::launch::async, [source, work = std::move(work)] {
        try {
            work();
            source.SetResult();
        } catch (...) {
            source.SetFailure(std::current_exception());
        }
    }));
    return source.GetTask();
}

void Scheduler::RunPosted() {
    for (const auto& work : state.queue->Take(false)) RunContained(work);
}

void Scheduler::Step(FrameStep step) {
    std::vector<Waiter>& waiters = state.waiters[static_cast<int>(step)];
    // Flows that wait again while being resumed join the fresh list, so they are not looked at
    // before the next such step.
    for (Waiter& waiter : std::exchange(waiters, {})) {
        if (IsOver(waiter)) {
            waiter.flow->handle.resume();
        } else {
            waiters.push_back(std::move(waiter));
        }
    }
}

void Scheduler::Shutdown() {
    // Waits for the workers to end. What they post until then is discarded by the next line, which
    // also closes the queue.
    state.workers.clear();
    state.queue->Take(true);
    // One at a time, because a guard may start or end other flows.
    while (!state.running.empty()) {
        const std::shared_ptr<Flow> flow = (*state.running.begin())->shared_from_this();
        flow->done = true;
        // Nobody is resumed, unlike in Finish: the awaiters are forgotten, and the flow's frame is
        // simply destroyed.
        flow->awaiters.clear();
        Free(*flow);
    }
    // These still point to waits inside the destroyed frames, so no step may see them.
    for (auto& waiters : state.waiters) waiters.clear();
}

int Scheduler::FlowCount() {
    return static_cast<int>(state.running.size());
}
