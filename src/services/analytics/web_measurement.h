// Screen views and sales, as hits of the web measurement protocol, and sales for the attribution service. Nothing
// waits for either, and a hit that cannot be sent is lost. Without a collection address in the settings none is sent.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Brightmoor::GoogleAnalytics {

class GoogleAnalytics {
public:
    // Names and values, in order.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    GoogleAnalytics(std::string trackingId, std::string clientId);

    void LogScreen(const std::string& screenName, const Fields& extra = {}) const;
    void LogEvent(const std::string& eventName, const std::string& description, const Fields& extra = {}) const;
    void LogPurchase(int productIndex, const std::string& productId, const std::string& itemName,
                     const std::string& sku, const std::string& price, const std::string& itemNum,
                     const std::string& transactionId, const std::string& cu, const Fields& extra = {}) const;

    // Adds the extra fields to a hit's, under the protocol's keys where they are campaign names.
    static void AddDictionary(Fields& fields, const Fields& extra);
    // Makes one field of all that have the same name, with commas between their values.
    static Fields ToDictionary(const Fields& collection);

    const std::string Url, TrackingId, ClientId;

private:
    void Send(const char* type, const Fields& own, const Fields& extra) const;
};

struct GoogleAnalyticsManager {
    static constexpr const char* ClientIdKey = "TEGgKUFwIl6G7PTiKCEaGTpTeImNxcrz";

    static std::string ClientId();
    static void LogScreen(const std::string& screenName);
    static void LogPurchase(int productIndex, const std::string& productId, const std::string& itemName,
                            const std::string& sku, const std::string& price, const std::string& itemNum,
                            const std::string& transactionId, const std::string& cu);
};

// Reports its scene when it starts.
class GoogleAnalyticsLogScreen : public Component {
public:
    static void LogActiveScene();
    void Start() override { LogActiveScene(); }
};

}  // namespace Brightmoor::GoogleAnalytics

using Brightmoor::GoogleAnalytics::GoogleAnalyticsLogScreen;
using Brightmoor::GoogleAnalytics::GoogleAnalyticsManager;

struct AdjustManager {
    static void Purchase(double price, const std::string& transactionId, const std::string& currency);
};
