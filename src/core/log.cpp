/*
 * Prints entries to standard error and passes them to the listeners. One mutex guards the list and
 * the print level and is held during the callbacks, so a callback must not log or create or
 * destroy a Listener: it would lock the mutex again.
 */
#include "core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

std::mutex mutex;
std::vector<const std::function<void(const Entry&)>*> listeners;
Level printLevel = Level::Info;

}  // namespace

void Write(const Entry& entry) {
    constexpr const char* kPrefixes[] = {"info: ", "warning: ", "error: "};
    const std::scoped_lock lock(mutex);
    if (entry.level >= printLevel) {
        const std::string line = kPrefixes[static_cast<int>(entry.level)] + entry.text + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // Listeners also hear entries below the print level.
    for (const auto* listener : listeners) (*listener)(entry);
}

void Missing(std::string_view kind, std::string_view name) {
    Write({Level::Warning, Format("Missing {0}: {1}", kind, name), true});
}

void SetPrintLevel(Level level) {
    const std::scoped_lock lock(mutex);
    printLevel = level;
}

Listener::Listener(std::function<void(const Entry&)> callback) : callback_(std::move(callback)) {
    const std::scoped_lock lock(mutex);
    // The list keeps the member's address, by which the destructor removes it.
    listeners.push_back(&callback_);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(listeners, &callback_);
}

}  // namespace Log
