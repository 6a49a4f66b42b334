// The game as it is installed on this machine: what stays the same from one start to the next, with a window or
// without.
#pragma once

#include <memory>

#include "app/options.h"
#include "core/random.h"
#include "platform/desktop/preferences_file.h"

namespace Backend {
class GameServer;
}

class Installation {
public:
    // Throws when the data folder cannot be made or the baked assets are missing.
    Installation(const GameOptions& options, const Clock& clock);
    ~Installation();

    Platform PlatformWith(Display& display, AudioDevice& audio, HttpClient& http,
                          std::function<void(const std::string&)> openUrl);

    const Clock& clock;
    DeviceFacts facts;
    Settings settings;
    PreferencesFile preferences;
    SeededRandom serverRandom;
    // Null when the options or the settings name a server.
    std::unique_ptr<Backend::GameServer> server;
};
