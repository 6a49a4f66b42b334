// The replies about who the player is: registration, the title's login, and account takeover.
#pragma once

#include "server/records/ad_records.h"
#include "server/records/user_assets.h"

namespace Brightmoor::WebApi::ServerShared::Initialize {

struct UserMpo : MpoBase {
    RecordText generate_id;  // the credential
    RecordText public_id;
    int play_time = 0;  // seconds
    RecordText firebase_data;
    int boot_count = 0;

    WIRE_MEMBERS(baseParam, generate_id, public_id, play_time, firebase_data, boot_count)

    int id = 0;
};

// One row of settings. Row 1: int1 to int3 time the review prompt. Row 2: string1 holds the bet steps.
struct GeneralMpo : MpoBase {
    int id = 0;
    int int1 = 0, int2 = 0, int3 = 0, int4 = 0, int5 = 0;
    RecordText string1, string2, string3, string4, string5;
    DateTime start, end;

    WIRE_MEMBERS(baseParam, id, int1, int2, int3, int4, int5, string1, string2, string3, string4, string5, start, end)
};

struct InitializeMpo : MpoBase {
    using MpoBase::MpoBase;

    Shared<UserMpo> user;
    Shared<AdInfoesMpo> ad;
    RecordList<GeneralMpo> generals;
    Shared<UserAssetsMpo> assets;
    RecordText takeover_id;

    WIRE_MEMBERS(baseParam, user, ad, generals, assets, takeover_id)
};

}  // namespace Brightmoor::WebApi::ServerShared::Initialize

using namespace Brightmoor::WebApi::ServerShared::Initialize;

namespace Brightmoor::WebApi::ServerShared::Takeover {

struct TakeoverMpo : MpoBase {
    using MpoBase::MpoBase;

    RecordText takeover_id, password;
    int status = 0;  // above 0 is a refusal
    Shared<UserMpo> user;

    WIRE_MEMBERS(baseParam, takeover_id, password, status, user)

    int user_id = 0;
};

}  // namespace Brightmoor::WebApi::ServerShared::Takeover

using namespace Brightmoor::WebApi::ServerShared::Takeover;
