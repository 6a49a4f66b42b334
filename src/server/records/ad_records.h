// The ad placement table: which kind of ad client may show at a spot, and how often.
#pragma once

#include "server/records/members.h"

namespace Kestrel::Ad {

template <class T>
concept IAdInfo = requires(T row) {
    row.spot;
    row.type;
    row.percent;
    row.language;
    row.ver;
    row.app_ver;
};

template <class T>
concept IAdInfoes = IAdInfo<EntryOf<decltype(T::AdInfoes)>> && requires(T table) { table.ver; };

}  // namespace Kestrel::Ad

namespace Kestrel::Ad::Mpo {

struct AdInfoMpo {
    int spot = 0;  // 1 rewarded video, 2 banner, 3 interstitial
    int type = 0;
    int percent = 0;

    WIRE_MEMBERS(spot, type, percent)

    int ver = 0;
    RecordText app_ver, language;
};

struct AdInfoesMpo {
    RecordList<AdInfoMpo> AdInfoes;
    int ver = 0;

    WIRE_MEMBERS(AdInfoes, ver)
};

}  // namespace Kestrel::Ad::Mpo

using namespace Kestrel::Ad::Mpo;
