// The server's addresses, with no network in it: a path and a form go in, a status and a record come out.
// A refusal is the header's `error` where the record has a header, and status 400 where it has none.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "backend/world.h"

namespace Backend {

struct Reply {
    int status = 200;
    std::string body;
};

class Api {
public:
    explicit Api(World& world) : world_(world), versions_(world.economy.versions) {}

    // `path` is "/Android/<controller>/<function>"; `caller` is the peer's address. Never throws; any thread may call
    // it. A request that would wait too long for a busy part of the server is answered at once with 503.
    Reply Handle(std::string_view path, std::string_view body, std::string_view caller = {});

    // Replaces the version windows that every header carries.
    void SetVersions(RecordList<VersionMpo> versions);

private:
    World& world_;
    std::mutex mutex_;
    RecordList<VersionMpo> versions_;
};

}  // namespace Backend
