/*
 * Ends a wait on either its predicate or the shared quit flag, and returns that flag.
 */
#include "foundation/task_custom.h"

#include "engine/scene/scenes.h"

void TaskCustom::TaskObject::Create() {
    Obj = CreateKept<TaskObject>("TaskObject");
}

Task<bool> TaskCustom::WaitUntilStopByAppQuit(std::function<bool()> predicate, FrameStep timing,
                                              CancellationToken cancellationToken) {
    if (IsAppQuit) co_return true;
    try {
        // Capturing by reference works because predicate lives in this coroutine's frame until the
        // wait is over.
        co_await WaitUntil([&predicate] { return IsAppQuit || predicate(); }, timing, cancellationToken);
    } catch (const Cancelled&) {
        IsAppQuit = true;
    }
    co_return IsAppQuit;
}
