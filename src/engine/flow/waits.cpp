/*
 * Builds the frame waits and the flows on top of them. The factories capture frame counts and end
 * times when they are called, not when the result is awaited, and the returned condition is then
 * checked at flow steps. Animate loops over such waits, while WhenAll and the semaphore rest on
 * tasks being finished.
 */
#include "engine/flow/waits.h"

#include "engine/flow/threads.h"
#include "engine/scene/time.h"

namespace {

// Also waits for the next frame, so that a loop of empty waits still lets frames pass.
FrameWait WaitOn(const double& clock, float seconds, CancellationToken token) {
    // The clock is held by reference so that each check reads its current value, and it must
    // therefore outlive the wait.
    const auto isOver = [&clock, end = clock + seconds, frame = Time::frameCount] {
        return Time::frameCount > frame && clock >= end;
    };
    return {isOver, FrameStep::Update, std::move(token)};
}

}  // namespace

FrameWait NextFrame(FrameStep step) {
    return {[frame = Time::frameCount] { return Time::frameCount > frame; }, step};
}

FrameWait WaitFrames(int frames, CancellationToken token) {
    // With 0 or fewer frames this is over at its first check.
    return {[end = Time::frameCount + frames] { return Time::frameCount >= end; }, FrameStep::Update, std::move(token)};
}

FrameWait WaitSeconds(float seconds, CancellationToken token) {
    return WaitOn(Time::time, seconds, std::move(token));
}

FrameWait WaitRealSeconds(float seconds, CancellationToken token) {
    return WaitOn(Time::unscaledTime, seconds, std::move(token));
}

FrameWait WaitUntil(std::function<bool()> condition, FrameStep step, CancellationToken token) {
    return {std::move(condition), step, std::move(token)};
}

Task<> Animate(float seconds, std::function<void(float)> apply) {
    // A duration of 0 skips the loop, so nothing divides by it and only the last call is made. The
    // time step is added after the wait, so it is that of the frame just begun.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::deltaTime) {
        apply(elapsed / seconds);
        co_await NextFrame();
    }
    apply(1);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    // The tasks already run, so awaiting them in turn costs no time. A failure is kept while the
    // rest are still awaited.
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<> AsyncSemaphore::Acquire() {
    if (permits_ == 0) return waiting_.emplace_back().GetTask();
    --permits_;
    return {};
}

void AsyncSemaphore::Release() {
    if (waiting_.empty()) {
        ++permits_;
        return;
    }
    // The permit passes straight to the longest waiter without being counted, so that a later
    // Acquire cannot overtake it.
    waiting_.front().SetResult();
    waiting_.pop_front();
}
