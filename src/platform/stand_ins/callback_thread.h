#pragma once

#include <functional>
#include <future>
#include <memory>

// Calls back from another thread, in order, as the real services do. The frame in which a callback was posted does
// not end before it has run, so that a game on a manual clock plays the same however busy the machine is.
class CallbackThread {
public:
    ~CallbackThread();

    // On the main thread.
    void Post(std::function<void()> callback);

private:
    std::shared_future<void> last_;
};
