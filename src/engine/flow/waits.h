// The waits that count frames. Each is first checked at the next flow step, never within the call, and each throws
// Gone when its flow is stopped or its scene is gone (task.h) and Cancelled when its token is.
#pragma once

#include <functional>

#include "engine/flow/task.h"

enum class FrameStep { Update, LateUpdate };

class CancellationToken {
public:
    bool IsCancelled() const { return cancelled_ && *cancelled_; }

private:
    friend class CancellationSource;
    std::shared_ptr<const bool> cancelled_;
};

class CancellationSource {
public:
    void Cancel() { *cancelled_ = true; }
    CancellationToken Token() const {
        CancellationToken token;
        token.cancelled_ = cancelled_;
        return token;
    }

private:
    std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

struct [[nodiscard("co_await the wait")]] FrameWait {
    std::function<bool()> isOver;
    FrameStep step = FrameStep::Update;
    CancellationToken token;
    std::exception_ptr failure;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Enqueue(coroutine.promise().flow);
    }
    void await_resume() const {
        if (failure) std::rethrow_exception(failure);
    }

private:
    void Enqueue(std::shared_ptr<detail::Flow> flow);
};

FrameWait NextFrame(FrameStep step = FrameStep::Update);
FrameWait WaitFrames(int frames, CancellationToken token = {});
// Scaled time.
FrameWait WaitSeconds(float seconds, CancellationToken token = {});
FrameWait WaitRealSeconds(float seconds, CancellationToken token = {});
// What the condition throws fails the wait.
FrameWait WaitUntil(std::function<bool()> condition, FrameStep step = FrameStep::Update, CancellationToken token = {});

// Calls `apply` with the progress from 0 to 1, at once and then every frame, over that much scaled time. The last
// call is with exactly 1.
Task<> Animate(float seconds, std::function<void(float progress)> apply);
