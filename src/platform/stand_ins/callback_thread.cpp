/*
 * Chains each callback behind the one posted before it through a shared future, and has a task
 * wait for it in LateUpdate, where an exception from the callback comes out again.
 */
#include "platform/stand_ins/callback_thread.h"

#include <utility>

#include "engine/flow/waits.h"

namespace {

Task<> JoinAtEndOfFrame(std::shared_future<void> callback) {
    co_await NextFrame(FrameStep::LateUpdate);
    callback.get();
}

}  // namespace

CallbackThread::~CallbackThread() {
    if (last_.valid()) last_.wait();
}

void CallbackThread::Post(std::function<void()> callback) {
    last_ = std::async(std::launch::async, [before = last_, callback = std::move(callback)]() mutable {
        if (before.valid()) std::exchange(before, {}).wait();
        // The callback's captures are destroyed here, before the future is ready, so whoever
        // waited finds them gone.
        std::exchange(callback, nullptr)();
    });
    JoinAtEndOfFrame(last_).Forget();
}
