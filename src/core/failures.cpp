/*
 * Rethrows a stored failure to learn its type, drops the two harmless endings, and logs the rest.
 */
#include "core/failures.h"

#include "core/log.h"
#include "core/statics.h"

namespace {
auto& unhandledListener = Static<std::function<void(const std::exception&)>>();
}

void SetUnhandledListener(std::function<void(const std::exception&)> listener) {
    unhandledListener = std::move(listener);
}

void ReportUnhandled(const std::exception_ptr& failure) noexcept {
    try {
        std::rethrow_exception(failure);
    } catch (const Gone&) {
    } catch (const Cancelled&) {
    } catch (const std::exception& exception) {
        Log::Error("Unhandled exception: {0}", exception);
        // The listener must not throw: an exception that leaves this noexcept function ends the
        // program.
        if (unhandledListener) unhandledListener(exception);
    } catch (...) {
        Log::Error("Unhandled exception of an unknown type");
    }
}
