/*
 * Turns screens, events and sales into form posts for web measurement, and passes sales to the
 * attribution service by a separate path. The static manager calls go through one shared client,
 * built on first use from the settings and a stored client id. Its Log methods escape their own
 * values and give them to Send, which puts the common fields before them, lets the extra fields
 * overwrite or extend the result, and posts it. The attribution path uses neither the client nor
 * the collection address.
 */
#include "services/analytics/web_measurement.h"

#include <map>

#include "core/format.h"
#include "core/random.h"
#include "core/strings.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/services/measurement.h"
#include "foundation/preference.h"
#include "server/client/url.h"

namespace Brightmoor::GoogleAnalytics {
namespace {

constexpr const char* kQueueTime = "2500";

// Empty until Client() is first called; the manager's calls then share this one object.
auto& googleAnalytics = Static<std::shared_ptr<GoogleAnalytics>>();

// Values are escaped once as the hit is built, and then again with the rest of the form. The collected data has
// always had that shape, so it stays.
std::string Escape(std::string_view text, std::string_view space = "+") {
    // The percent sign and the plus are in this list, so a second pass escapes what the first one
    // wrote: "Gold Pack" becomes "Gold+Pack" in the first and "Gold%2bPack" in the second. Round
    // brackets are not in it, so "(direct)" passes unchanged.
    constexpr std::string_view kReserved = "@&;:<>=?'/\\!#%+$,{}|^[]\"`";
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string escaped;
    for (const char letter : text) {
        // A plain char may be signed, and a negative value would index outside kDigits. Bytes
        // above 126 are escaped one at a time, so a UTF-8 letter of two bytes becomes two escapes.
        const auto byte = static_cast<unsigned char>(letter);
        if (letter == ' ') {
            escaped += space;
        } else if (byte < 32 || byte > 126 || kReserved.find(letter) != kReserved.npos) {
            // The high four bits come first: a slash is 47, or 2 * 16 + 15, and gives "%2f".
            escaped += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
        } else {
            escaped += letter;
        }
    }
    return escaped;
}

// Finds the first field of that name, or appends one with an empty value. The reference points
// into the vector, so it must be used before another field is added.
std::string& ValueOf(GoogleAnalytics::Fields& fields, const std::string& name) {
    const auto found = std::ranges::find(fields, name, [](const auto& field) { return field.first; });
    return (found == fields.end() ? fields.emplace_back(name, "") : *found).second;
}

std::string CollectionUrl() {
    const std::string address = CurrentPlatform().settings.Text("measurement.collection_address");
    // An empty address has to stay empty, without the path, because Send takes an empty Url as the
    // sign to do nothing.
    return address.empty() ? "" : address + "/collect";
}

const GoogleAnalytics& Client() {
    // The settings and the client id are read only when the client is made; a later change to them
    // does not reach an existing client.
    if (!googleAnalytics) {
        googleAnalytics = std::make_shared<GoogleAnalytics>(CurrentPlatform().settings.Text("measurement.property_id"),
                                                            GoogleAnalyticsManager::ClientId());
    }
    return *googleAnalytics;
}

}  // namespace

GoogleAnalytics::GoogleAnalytics(std::string trackingId, std::string clientId)
    : Url(CollectionUrl()), TrackingId(std::move(trackingId)), ClientId(std::move(clientId)) {}

void GoogleAnalytics::LogScreen(const std::string& screenName, const Fields& extra) const {
    Send("screenview", {{"qt", kQueueTime}, {"cd", Escape(screenName)}}, extra);
}

void GoogleAnalytics::LogEvent(const std::string& eventName, const std::string& description,
                               const Fields& extra) const {
    Send("event", {{"qt", kQueueTime}, {"ec", Escape(eventName)}, {"ea", Escape(description)}}, extra);
}

void GoogleAnalytics::LogPurchase(int productIndex, const std::string& /*productId*/, const std::string& itemName,
                                  const std::string& sku, const std::string& price, const std::string& itemNum,
                                  const std::string& transactionId, const std::string& cu, const Fields& extra) const {
    // The index becomes part of the keys: 0 gives "pr0id", "pr0nm", "pr0pr" and "pr0qt".
    const std::string product = Format("pr{0}", productIndex);
    Fields own{{product + "id", Escape(sku)},   {product + "nm", Escape(itemName)},
               {product + "pr", Escape(price)}, {product + "qt", Escape(itemNum)},
               {"ta", "Google%20Store"},        {"ti", Escape(transactionId)},
               {"tr", Escape(price)},           {"qt", kQueueTime}};
    // Left out when empty. Unlike its neighbours it is escaped only in Send.
    if (!cu.empty()) own.emplace_back("cu", cu);
    Send("transaction", own, extra);
}

void GoogleAnalytics::AddDictionary(Fields& fields, const Fields& extra) {
    struct Campaign {
        std::string key, whenEmpty;
    };
    // The second text stands in for an empty value. The last two have none, so an empty "utm_term"
    // is sent as an empty "ck".
    static const std::map<std::string, Campaign> kCampaigns = {{"utm_source", {"cs", "(direct)"}},
                                                               {"utm_medium", {"cm", "(none)"}},
                                                               {"utm_campaign", {"cn", "(not set)"}},
                                                               {"utm_term", {"ck"}},
                                                               {"utm_content", {"cc"}}};
    for (const auto& [name, value] : extra) {
        const Campaign campaign = kCampaigns.contains(name) ? kCampaigns.at(name) : Campaign{name};
        // Assigning replaces what the hit already has under that key, and of two extras with the
        // same key the later wins. An empty "utm_source" ends up as "cs" with "(direct)".
        ValueOf(fields, campaign.key) = Escape(value.empty() ? campaign.whenEmpty : value);
    }
}

GoogleAnalytics::Fields GoogleAnalytics::ToDictionary(const Fields& collection) {
    Fields fields;
    for (const auto& [name, value] : collection) {
        std::string& values = ValueOf(fields, name);
        // The fields keep the order in which their names first appear: a=1, b=2, a=3 gives
        // a="1,3", b="2". No comma is written while the collected value is still empty.
        values += (values.empty() ? "" : ",") + value;
    }
    return fields;
}

void GoogleAnalytics::Send(const char* type, const Fields& own, const Fields& extra) const {
    if (Url.empty()) return;
    const DeviceFacts& facts = CurrentPlatform().facts;
    Fields fields{{"v", "1"},
                  {"ul", Escape(DeviceLanguageName())},
                  {"t", type},
                  {"sr", Format("{0}x{1}", static_cast<int>(ScreenSize().x), static_cast<int>(ScreenSize().y))},
                  {"an", Escape(facts.productName)},
                  {"tid", TrackingId},
                  {"aid", facts.identifier},
                  {"cid", Escape(ClientId)},
                  {"av", facts.appVersion}};
    // Appended without a look for equal names, so the type's own fields must not repeat a common
    // one. Only the extra fields, added next, replace by name.
    fields.insert(fields.end(), own.begin(), own.end());
    AddDictionary(fields, extra);

    std::vector<std::string> pairs;
    // This is the second pass over values that were escaped above or in the Log methods, and the
    // only one for the rest. Here a space becomes "%20", not a plus.
    for (const auto& [name, value] : fields) pairs.push_back(Escape(name, "%20") + "=" + Escape(value, "%20"));
    CurrentPlatform().http.Post({.url = Url, .body = Join(pairs, "&"), .timeoutSeconds = 0},
                                [](const HttpResponse&) {});
}

std::string GoogleAnalyticsManager::ClientId() {
    // The id is made at the first call and then read back from the preferences, so later runs
    // report the same client. Under a different key the stored id would not be found and a new one
    // would be made.
    constexpr Preference<std::string> kClientId{ClientIdKey};
    if (kClientId().empty()) kClientId.Set(Random::NewGuid());
    return kClientId();
}

void GoogleAnalyticsManager::LogScreen(const std::string& screenName) {
    Client().LogScreen(screenName);
}

void GoogleAnalyticsManager::LogPurchase(int productIndex, const std::string& productId, const std::string& itemName,
                                         const std::string& sku, const std::string& price, const std::string& itemNum,
                                         const std::string& transactionId, const std::string& cu) {
    Client().LogPurchase(productIndex, productId, itemName, sku, price, itemNum, transactionId, cu);
}

void GoogleAnalyticsLogScreen::LogActiveScene() {
    GoogleAnalyticsManager::LogScreen(Scenes::ActiveName());
}

}  // namespace Brightmoor::GoogleAnalytics

void AdjustManager::Purchase(double price, const std::string& transactionId, const std::string& currency) {
    const std::string token = CurrentPlatform().settings.Text("measurement.purchase_event_token");
    // Tracked even when there is no collection address and the measurement hit for the same sale
    // is dropped.
    Application::Service<AttributionService>().Track({token, price, currency, transactionId});
}
