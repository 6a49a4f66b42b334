// Two ways for work to end that are nobody's fault. Neither is a std::exception, so a handler that shows or logs
// failures lets them pass.
#pragma once

#include <exception>
#include <functional>

// What the work was about has been destroyed.
struct Gone {};

// The work's cancellation token was cancelled.
struct Cancelled {};

// Logs a failure that nobody will handle, unless it is one of the two above.
void ReportUnhandled(const std::exception_ptr& failure) noexcept;

// Hears of each exception that ReportUnhandled logs, on whichever thread that was, until the application ends.
void SetUnhandledListener(std::function<void(const std::exception&)> listener);

// Runs the action and reports what it throws, so that one part's failure does not stop the rest.
template <class Action>
void RunContained(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}
