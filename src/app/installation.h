// The game as it is installed on this machine: what stays the same from one start to the next, with a window or
// without.
#pragma once

#include <memory>

#include "app/options.h"
#include "core/random.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/preferences_file.h"

namespace Backend {
class GameServer;
}

// --data, or else $XDG_DATA_HOME/brightmoor.
std::string DataFolderOf(const GameOptions& options);

class Installation {
public:
    // Throws when the data folder cannot be made, another copy of the game holds it (DataFolderInUse), or the baked
    // assets are missing.
    Installation(const GameOptions& options, const Clock& clock);
    // On a data folder that this process holds already.
    Installation(const GameOptions& options, const Clock& clock, DataFolderLock held);
    ~Installation();

    Platform PlatformWith(Display& display, AudioDevice& audio, HttpClient& http,
                          std::function<void(const std::string&)> openUrl);

    const Clock& clock;
    DataFolderLock folder;
    DeviceFacts facts;
    Settings settings;
    PreferencesFile preferences;
    SeededRandom serverRandom;
    // Null when the options or the settings name a server.
    std::unique_ptr<Backend::GameServer> server;
};
