// The three-level log, on standard error. Safe on any thread. With arguments the text is a format (see format.h);
// without, it is written as it stands.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/format.h"

namespace Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level = Level::Info;
    std::string text;
    // The line reports a text, sprite, sound or animator state that the game lacks. Tests fail on these.
    bool isMissingAsset = false;
};

void Write(const Entry& entry);

template <class... Arguments>
void Write(Level level, std::string_view text, const Arguments&... arguments) {
    Write({level, sizeof...(arguments) == 0 ? std::string(text) : Format(text, arguments...)});
}

void Info(std::string_view text, const auto&... arguments) {
    Write(Level::Info, text, arguments...);
}
void Warning(std::string_view text, const auto&... arguments) {
    Write(Level::Warning, text, arguments...);
}
void Error(std::string_view text, const auto&... arguments) {
    Write(Level::Error, text, arguments...);
}

// Missing("sprite", "icon_coin")
void Missing(std::string_view kind, std::string_view name);

// Lines below this level are kept off standard error. Listeners still get them.
void SetPrintLevel(Level level);

// Hears every line for as long as it lives. The callback must not log.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    std::function<void(const Entry&)> callback_;
};

}  // namespace Log
