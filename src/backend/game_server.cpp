/*
 * Puts the world, the request handler and the network listener together in one object, and gives
 * tools a way into a player's turn that skips the network. Inspect and Presents copy what they
 * need out of a rule run through Arrange, while Register goes through the registration rule
 * itself.
 */
#include "backend/game_server.h"

#include "backend/rules/rules.h"
#include "core/files.h"
#include "core/format.h"
#include "core/strings.h"

namespace Backend {

// The listener binds while it is built, so the URL is made after it and shows the real port even
// when 0 was asked for.
GameServer::GameServer(const Options& options, const Clock& clock, RandomSource& random)
    : world_(Economy::Load(options.economy.empty() ? AssetFolder() + "/server/economy.toml" : options.economy),
             options.database, options.developers, options.newAccountsPerMinute, clock, random),
      api_(world_),
      listener_(api_, options.address, options.port, options.listener),
      url_(Format(options.address.find(':') == std::string::npos ? "http://{0}:{1}" : "http://[{0}]:{1}",
                  options.address, listener_.Port())) {}

void GameServer::Arrange(const World::Rule& change, const std::string& publicId) {
    const auto find = [&](Database& database) {
        return publicId.empty() ? database.Find(world_.LatestPlayer()) : database.FindByPublicId(publicId);
    };
    world_.As(find, change);
}

Account GameServer::Inspect(const std::string& publicId) {
    Account account;
    Arrange([&](Turn& turn) { account = turn.account; }, publicId);
    return account;
}

RecordList<PresentDataMpo> GameServer::Presents(const std::string& publicId) {
    RecordList<PresentDataMpo> presents;
    Arrange([&](Turn& turn) { presents = turn.Presents(); }, publicId);
    return presents;
}

Shared<UserMpo> GameServer::Register(const std::string& name) {
    return Rules::Register(world_, Form("icon=1&language=English&name=" + EscapeUri(name))).user;
}

}  // namespace Backend
