/*
 * Keeps the placement table in force and draws from it which ad type a spot gets. SetAd must run
 * first, since without a table each draw gives kNoAd. It takes the given table or the one cached
 * in the preferences, and falls back to a built-in default.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/random.h"
#include "core/statics.h"
#include "core/strings.h"
#include "foundation/preference.h"

namespace Kestrel::Ad {
namespace {

constexpr Preference<std::string> kCache{AdManager::cacheKey};
constexpr Preference<int> kDataVer{AdManager::dataVerKey};
constexpr std::string_view kSeparator{&AdManager::CacheSplitKey, 1};

auto& tableInForce = Static<Shared<AdInfoesMpo>>();

RecordList<AdInfoMpo> DefaultAdInfoMpoes() {
    return RecordList<AdInfoMpo>::Entries{Share(AdInfoMpo{.spot = 1, .type = 0, .percent = 100})};
}

std::vector<AdInfoMpo> RowsOf(int spot) {
    // Keeps the table's order, which Draw depends on, and skips null rows.
    std::vector<AdInfoMpo> rows;
    if (!tableInForce) return rows;
    for (const Shared<AdInfoMpo>& row : tableInForce->AdInfoes) {
        if (row && row->spot == spot) rows.push_back(*row);
    }
    return rows;
}

}  // namespace

int AdManager::DataVer() {
    return kDataVer();
}

void AdManager::SetAd(const Shared<AdInfoesMpo>& adInfoesMpo) {
    if (adInfoesMpo && adInfoesMpo->ver > DataVer()) {
        tableInForce = adInfoesMpo;
        kDataVer.Set(adInfoesMpo->ver);
        SetCache(*adInfoesMpo);
        return;
    }
    // Also reached for a null table or one of the same version. The kept version does not change
    // here.
    const Shared<AdInfoesMpo> cached = Cache();
    tableInForce = cached ? cached : Share(AdInfoesMpo{DefaultAdInfoMpoes()});
}

int AdManager::ForceGetAdType(int spot) {
    std::int64_t sum = 0;
    for (const AdInfoMpo& row : RowsOf(spot)) sum += row.percent;
    return Draw(spot, sum);
}

// Tries the rows in turn, taking each one's percent off the bound. With rows of 30 and 50 and a
// bound of 100, the first has 30 in 100 and the second 50 in the remaining 70, which is 50
// overall; 20 are left for kNoAd. With their sum of 80 as the bound, the second row is certain
// once the first has missed.
int AdManager::Draw(int spot, std::int64_t bound) {
    for (const AdInfoMpo& row : RowsOf(spot)) {
        if (Random::Range(0, static_cast<int>(std::clamp<std::int64_t>(bound, 0, INT_MAX))) < row.percent)
            return row.type;
        bound -= row.percent;
    }
    return kNoAd;
}

// The table's bytes as decimal numbers: "146,145,147,1,0,100,3".
Shared<AdInfoesMpo> AdManager::Cache() try {
    if (kCache().empty()) return nullptr;
    std::string bytes;
    for (const std::string& part : Split(kCache(), kSeparator)) {
        // Text that is no number becomes -1 and is refused by the same range check as 256.
        const int byte = TryParseInt(part).value_or(-1);
        if (!std::in_range<std::uint8_t>(byte)) throw std::invalid_argument("The cached ad table is damaged");
        bytes += static_cast<char>(byte);
    }
    return MessagePack::Deserialize<AdInfoesMpo>(bytes);
} catch (const std::exception&) {
    // With the entry gone, the next SetAd finds an empty cache and can use the default instead of
    // throwing again.
    Preferences::DeleteKey(cacheKey);
    throw;
}

void AdManager::SetCache(const AdInfoesMpo& table) {
    std::vector<std::string> numbers;
    // The byte must be unsigned: as a signed char 146 would be written as -110, which Cache
    // refuses.
    for (const unsigned char byte : MessagePack::Serialize(table)) numbers.push_back(std::to_string(byte));
    kCache.Set(Join(numbers, kSeparator));
}

Task<Shared<AdInfoesMpo>> AdController::GetAdList(int ver, const RecordText& app_ver,
                                                  const RecordText& language) const {
    // The method's own name is passed on through __func__, so renaming it changes the request.
    return PostAsync<AdInfoesMpo>(__func__, {{"ver", ver}, {"app_ver", app_ver}, {"language", language}});
}

}  // namespace Kestrel::Ad
