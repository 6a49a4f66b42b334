// The game as it is installed on this machine: what stays the same from one start to the next, with a window or
// without.
#pragma once

#include "app/options.h"
#include "platform/desktop/preferences_file.h"

class Installation {
public:
    // Throws when the data folder cannot be made or the baked assets are missing.
    Installation(const GameOptions& options, const Clock& clock);

    Platform PlatformWith(Display& display, AudioDevice& audio, HttpClient& http,
                          std::function<void(const std::string&)> openUrl);

    const Clock& clock;
    DeviceFacts facts;
    Settings settings;
    PreferencesFile preferences;
};
