#include "app/installation.h"

#include "core/files.h"
#include "engine/render/sprite.h"
#include "platform/desktop/machine.h"

Installation::Installation(const GameOptions& options, const Clock& clock)
    : clock(clock),
      facts(ReadDeviceFacts(options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder)),
      settings(ReadSettings(AssetFolder() + "/settings.toml")),
      preferences(facts.dataFolder) {
    // Asked for now, so that a broken build ends in one message instead of one for every picture.
    WhiteSprite();
    CreateDataFolder(facts.dataFolder);
    if (!options.server.empty()) {
        settings.values["server.production"] = settings.values["server.test"] = options.server;
    }
}

Platform Installation::PlatformWith(Display& display, AudioDevice& audio, HttpClient& http,
                                    std::function<void(const std::string&)> openUrl) {
    return {display, audio, http, preferences, clock, facts, settings, std::move(openUrl)};
}
