// The placement table: which type of ad client shows at a spot, and how often. The newest table that a login has
// brought is kept in the preferences; without one, videos always show and nothing else does.
#pragma once

#include "server/client/web_request.h"
#include "server/records/ad_records.h"

namespace Kestrel::Ad {

class AdManager {
public:
    static constexpr const char* cacheKey = "GplK9pQZFwAIPyi3zOZHxd4m6zh7pzlu";
    static constexpr const char* dataVerKey = "6C8UnIby50w0dsxY9o5lOwl1TbrGuW0E";
    static constexpr char CacheSplitKey = ',';
    static constexpr int kNoAd = -1;

    static int DataVer();
    // Adopts the table if it is newer than the kept one, and else that. A damaged cache is deleted, and this throws.
    static void SetAd(const Shared<AdInfoesMpo>& adInfoesMpo);

    // Each row of the spot has its percent's chance, and what is left over gives kNoAd.
    static int GetAdType(int spot) { return Draw(spot, 100); }
    // The rows of the spot share all the chance.
    static int ForceGetAdType(int spot);

private:
    static int Draw(int spot, std::int64_t bound);
    static Shared<AdInfoesMpo> Cache();
    static void SetCache(const AdInfoesMpo& table);
};

template <class T>
concept IAdController = IAdInfoes<Network::ReplyOf<decltype(std::declval<T>().GetAdList(0, "", ""))>>;

class AdController : public Network::ControllerBase {
public:
    explicit AdController(const std::string& url) : ControllerBase(url, "Ad") {}

    Task<Shared<AdInfoesMpo>> GetAdList(int ver, const RecordText& app_ver, const RecordText& language) const;
};
static_assert(IAdController<AdController>);

}  // namespace Kestrel::Ad

using Kestrel::Ad::AdManager;
