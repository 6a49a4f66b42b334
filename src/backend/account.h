// All that the server knows of one player. It is stored as one record in the wire's own form, so a new member goes
// at the end of its list and reads as its default from older rows.
#pragma once

#include <cstdint>
#include <vector>

#include "backend/economy.h"

namespace Backend {

using AccountId = std::int64_t;

struct Tutorial {
    static constexpr int kNormalEnd = 8, kVisitEnd = 2, kShopEnd = 3;

    int normal = 1, visit = 0, shop = 1;

    static Tutorial Finished() { return {kNormalEnd, kVisitEnd, kShopEnd}; }
    bool IsNormalOver() const { return normal >= kNormalEnd; }

    WIRE_MEMBERS(normal, visit, shop)
};

// The casino on offer. It stays until it has been played or the player pays for another.
struct Offer {
    AccountId owner = 0;  // 0 is a house player
    Shared<CasinoDataMpo> casino;

    WIRE_MEMBERS(owner, casino)
};

// The casino last entered, on the terms of that moment.
struct Visit {
    Offer offer;
    int broughtChips = 0, saleVolume = 0, salePrice = 0;
    float magnification = 1;
    Shared<VisitResultMpo> answer;  // present once it is settled

    WIRE_MEMBERS(offer, broughtChips, saleVolume, salePrice, magnification, answer)
};

struct Takeover {
    RecordText id, passwordHash;
    int failures = 0;
    DateTime lockedUntil;

    WIRE_MEMBERS(id, passwordHash, failures, lockedUntil)
};

struct Account {
    AccountId id = 0;
    RecordText publicId;
    bool isDeveloper = false;
    RecordText language, model, appVersion;
    // Kept for the device that takes the account over.
    int playTime = 0, bootCount = 0;
    RecordText analytics;
    Takeover takeover;

    // Of these, what follows from the rest (level, revenue, limits, tutorial_state, debug) is worked out anew for
    // every reply.
    UserAssetsMpo assets;
    Tutorial tutorial;
    std::vector<int> objectLevels = std::vector<int>(kObjectCount, 1);
    std::vector<int> guestRanks = std::vector<int>(kGuestCount, 1);
    std::vector<int> collectedSteps = std::vector<int>(kAchievementCount, 0);
    DateTime allowanceDay;

    // Newest first. They and the presents, which have a table of their own, are numbered from one counter.
    RecordList<CustomerMpo> reports = RecordList<CustomerMpo>::Empty();
    // The presents of a record from before that table. Opening the database moves them there.
    RecordList<PresentDataMpo> formerPresents = RecordList<PresentDataMpo>::Empty();
    int lastSerial = 0;

    Offer offer;
    Visit visit;

    WIRE_MEMBERS(publicId, isDeveloper, language, model, appVersion, playTime, bootCount, analytics, takeover, assets,
                 assets.insert_datetime, assets.login_bonus_count, assets.login_bonus_datetime, assets.visitor_datetime,
                 tutorial, objectLevels, guestRanks, collectedSteps, allowanceDay, reports, formerPresents, lastSerial,
                 offer, visit)

    int Level() const { return objectLevels.front(); }
    const std::string& InOwnLanguage(const Bilingual& text) const { return language == "Japanese" ? text.jp : text.en; }
};

}  // namespace Backend
