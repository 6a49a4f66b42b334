/*
 * Gathers what the game needs from this machine and settles which server it plays against. The
 * data folder is locked before anything in it is read, then fonts, sounds and sprites are checked,
 * and a built-in server is started only if no address was given. PlatformWith joins all this with
 * the caller's devices.
 */
#include "app/installation.h"

#include "backend/game_server.h"
#include "core/files.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

std::string DataFolderOf(const GameOptions& options) {
    return options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
}

Installation::Installation(const GameOptions& options, const Clock& clock)
    : Installation(options, clock, DataFolderLock(DataFolderOf(options))) {}

// Members are built in the order of their declaration: facts needs folder, and preferences needs
// facts. The server's seed is the complement of the player's, so the two do not start from the
// same one.
Installation::Installation(const GameOptions& options, const Clock& clock, DataFolderLock held)
    : clock(clock),
      folder(std::move(held)),
      facts(ReadDeviceFacts(folder.Folder())),
      settings(ReadSettings(AssetFolder() + "/settings.toml")),
      preferences(facts.dataFolder),
      serverRandom(~options.seed) {
    // Asked for now, so that a broken build ends in one message instead of one for every picture and label.
    WhiteSprite();
    AudioClips::All();
    CheckFonts();

    // A reference, so that the address chosen below is written back into the settings. The option
    // goes before the settings, and the built-in server comes last.
    std::string& address = settings.values[settings.Flag("server.is_testing") ? "server.test" : "server.production"];
    if (!options.server.empty()) address = options.server;
    if (!address.empty()) return;
    // One player's requests, of which the game sends a few at once.
    const Backend::GameServer::Options builtIn{.database = facts.dataFolder + "/server.db",
                                               .developers = {.everyone = options.developer},
                                               .listener = {.threads = 2}};
    server = std::make_unique<Backend::GameServer>(builtIn, clock, serverRandom);
    address = server->Url();
}

// Here, where GameServer is a complete type, as the unique_ptr needs to delete it.
Installation::~Installation() = default;

Platform Installation::PlatformWith(Display& display, AudioDevice& audio, HttpClient& http,
                                    std::function<void(const std::string&)> openUrl) {
    return {display, audio, http, preferences, clock, facts, settings, std::move(openUrl)};
}
