// The header that every reply of the game's own operations starts with. Records nested in a reply have the slot
// too, but nobody reads theirs.
#pragma once

#include <string>

#include "core/date_time.h"
#include "server/records/members.h"

namespace Brightmoor::WebApi::ServerShared::Main {

struct VersionMpo;

// The error for a `generate_id` that belongs to no account.
inline constexpr const char* kUnknownPlayerError = "Unknown player";

struct BaseParamMpo {
    DateTime server_datetime;  // the default means that the reply carries no time
    RecordText error;          // empty on success
    RecordList<VersionMpo> versions;

    WIRE_MEMBERS(server_datetime, error, versions)
};

struct MpoBase {
    MpoBase() = default;
    explicit MpoBase(std::string error) { baseParam->error = std::move(error); }

    Shared<BaseParamMpo> baseParam = Shared<BaseParamMpo>::New();

    WIRE_MEMBERS(baseParam)
};

// Asks the application versions from min_ver to max_ver to update.
struct VersionMpo : MpoBase {
    RecordText max_ver, min_ver;
    bool force = false;
    RecordText text_jp, text_en;

    WIRE_MEMBERS(baseParam, max_ver, min_ver, force, text_jp, text_en)
};

}  // namespace Brightmoor::WebApi::ServerShared::Main

using namespace Brightmoor::WebApi::ServerShared::Main;
