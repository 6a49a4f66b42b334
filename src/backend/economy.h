// The numbers and texts of the game, as assets/server/economy.toml gives them. That file explains each.
#pragma once

#include <string>
#include <vector>

#include "server/records/records.h"

namespace Backend {

constexpr int kObjectCount = 6;
constexpr int kGuestCount = 5;
constexpr int kTopRank = 8;
constexpr int kAchievementCount = 3;

struct Bilingual {
    std::string jp, en;
};

// Both ends included.
struct Interval {
    int min = 0, max = 0;
};

struct Prize {
    ItemCategory category = ItemCategory::Missing;
    int id = 0;
    int amount = 0;

    // Throws std::invalid_argument unless the text is an item that the server can grant.
    static Prize Parse(const std::string& text);
    std::string ToString() const;
};

struct Economy {
    // Throws std::runtime_error, naming the entry, when the file is unreadable or incomplete.
    static Economy Load(const std::string& path);

    struct Gift {
        Bilingual title;
        Prize prize;
    };
    struct {
        int coins, diamonds, tickets;
        std::vector<Gift> presents;
    } start;

    struct {
        int recoveryMinutes, recoveryCap;
    } tickets;

    struct Level {
        BigInt revenue, storage;
        BigInt price;  // of the next level
        int appearance = 1;
    };
    int maxLevel;
    std::vector<std::vector<Level>> objects;
    // `object` counts from 0 and `level` from 1. Levels past the last are like the last.
    const Level& At(int object, int level) const;

    struct {
        int percentPerRank;
        std::vector<BigInt> rankPrices;
        std::vector<int> priceFactors;
    } guests;

    struct {
        int needTickets, tutorialTickets;
        std::vector<int> betSteps, settingWeights;
        int changePriceMinutes, saleVolume, salePrice;
        double fullVoltageMagnification;
        int playerPercent, levelReach;
        int highestRate, mostInsuranceMinutes, mostSpinsPerTicket;
    } visits;

    struct {
        int firstVisitMinutes, mostVisitsWhileAway, losePercent;
        Interval visitGapMinutes, visitTickets, winMinutes;
        std::vector<Bilingual> names;
    } house;

    struct {
        int coinMinutes, coinClaims, coinIntervalMinutes, tickets, ticketClaims;
        std::vector<Prize> loginBonus;
    } rewards;

    struct Product {
        int id;
        Prize prize;
        int diamonds;
    };
    struct {
        std::vector<Product> products;
        int tutorialInsurance, ticketOffer;
    } shop;

    struct {
        int freeSpins, paidSpins;
        RecordList<RouletteDataMpo> free, paid;
    } roulette;

    struct {
        int percentOfSpent, need, limit, resetDays;
    } piggyBank;

    struct {
        int attempts, lockMinutes;
    } takeover;

    struct Achievement {
        struct Step {
            int need;
            Prize reward;
        };
        Bilingual title, description;
        std::vector<Step> steps;
    };
    std::vector<Achievement> achievements;

    // These go into replies as they are, shared between threads: never change them in place.
    RecordList<ProductMpo> storeProducts;
    RecordList<GeneralMpo> generals;
    Shared<AdInfoesMpo> ads;
    RecordList<NoticeDataMpo> notices;
    RecordList<VersionMpo> versions;
};

}  // namespace Backend
