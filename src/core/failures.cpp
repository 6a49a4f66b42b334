#include "core/failures.h"

#include "core/log.h"

void ReportUnhandled(const std::exception_ptr& failure) noexcept {
    try {
        std::rethrow_exception(failure);
    } catch (const Gone&) {
    } catch (const Cancelled&) {
    } catch (const std::exception& exception) {
        Log::Error("Unhandled exception: {0}", exception);
    } catch (...) {
        Log::Error("Unhandled exception of an unknown type");
    }
}
