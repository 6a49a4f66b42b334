// The whole server as one object: it serves from when it is made until it is destroyed. The game runs one on a
// loopback port when no address is set, and brightmoor-server runs one on its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "backend/api.h"
#include "backend/http_listener.h"

namespace Backend {

class GameServer {
public:
    struct Options {
        std::string database;  // the file; its folder must exist
        std::string economy;   // empty for the one in the assets
        std::string address = "127.0.0.1";
        int port = 0;  // 0 takes a free one
        Developers developers;
        // From all addresses together, beside the 30 an hour from one: past it a registration is answered as busy.
        int newAccountsPerMinute = 600;
        HttpListener::Limits listener;
    };

    // The clock and the random source must outlive the server, and nobody else may draw from that source.
    GameServer(const Options& options, const Clock& clock, RandomSource& random);

    // Without a trailing slash.
    const std::string& Url() const { return url_; }
    const Economy& GetEconomy() const { return world_.economy; }
    // One request, without the network.
    Reply Handle(std::string_view path, std::string_view body) { return api_.Handle(path, body); }
    void SetVersions(RecordList<VersionMpo> versions) { api_.SetVersions(std::move(versions)); }

    // The back door, for tools and tests. A player is named by public id; without one it is whoever last registered
    // or made a request. Turn has the means to grant items, presents and visitors' reports:
    //
    //     server.Arrange([](Backend::Turn& turn) { turn.assets.coin = 5000; turn.account.tutorial.normal = 4; });
    void Arrange(const World::Rule& change, const std::string& publicId = {});
    Account Inspect(const std::string& publicId = {});
    UserAssetsMpo Assets(const std::string& publicId = {}) { return Inspect(publicId).assets; }
    RecordList<PresentDataMpo> Presents(const std::string& publicId = {});
    Shared<UserMpo> Register(const std::string& name);

private:
    World world_;
    Api api_;
    HttpListener listener_;
    std::string url_;
};

}  // namespace Backend
