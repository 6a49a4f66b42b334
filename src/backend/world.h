// What the rules run in. A rule gets a Turn: one player's account, brought up to the present, inside one
// transaction. It checks, changes the account and builds its reply; it refuses by throwing, which undoes everything.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "backend/database.h"
#include "backend/form.h"
#include "backend/throttle.h"
#include "core/clock.h"
#include "core/random.h"

namespace Backend {

// The most presents that the box holds, which keeps every reply small. Paid spins that would overfill it wait
// unplayed, and come in at later entries of the home screen as presents are taken.
constexpr int kPresentBoxSize = 100;

struct Turn {
    const Economy& economy;
    Database& database;
    RandomSource& random;
    const DateTime now;
    Account& account;
    UserAssetsMpo& assets = account.assets;
    // By the server's options rather than by the account.
    const bool isNamedDeveloper = false;

    // Accrues coins and tickets, and starts a new day or piggy bank when one is due.
    void CatchUp();
    // Works out the assets that follow from the rest of the account.
    void Derive();
    // The assets as they now stand, for a reply.
    Shared<UserAssetsMpo> Assets();

    void Grant(const Prize& prize);
    void AddChips(std::int64_t count);
    void AddInsurance(TimeSpan span);
    void PayCoins(const BigInt& price);
    void PayDiamonds(std::int64_t price);
    void AddPresent(const std::string& title, const Prize& prize);
    // The present box, newest first.
    RecordList<PresentDataMpo> Presents() { return database.Presents(account.id, kPresentBoxSize); }
    // Somebody played in this casino: it pays the win, unless insured at the time, and gets a report.
    void ReceiveVisitor(const std::string& name, const BigInt& win, int chips, DateTime time);
    void RequireDeveloper() const { Require(assets.debug, "Only for developers"); }

    int Draw(Interval interval) { return random.Range(interval.min, interval.max + 1); }
    bool Chance(int percent) { return random.Range(0, 100) < percent; }
    int DrawWeighted(const std::vector<int>& weights);

    // The same moment, for another player.
    Turn For(Account& other) const { return {economy, database, random, now, other}; }
};

// Revenue a minute before the guests' bonus, and that bonus in percent.
BigInt BaseRevenue(const Economy& economy, const Account& account);
int GuestBonus(const Economy& economy, const Account& account);
// What the guest's next rank costs. `guest` counts from 0.
BigInt GuestPrice(const Economy& economy, const Account& account, int guest);

struct Developers {
    std::vector<std::string> publicIds;
    bool everyone = false;
};

class World {
public:
    using Rule = std::function<void(Turn&)>;

    // The server makes at most `newAccountsPerMinute`, from all addresses together.
    World(Economy economy, const std::string& databasePath, Developers developers, int newAccountsPerMinute,
          const Clock& clock, RandomSource& random);

    // Each runs the rule in a transaction of its own and saves the account.
    void AsPlayer(const Form& form, const Rule& rule);
    void AsNewPlayer(const Rule& rule);
    // Refuses when `find` finds nobody.
    void As(const std::function<std::optional<Account>(Database&)>& find, const Rule& rule);

    // Whoever last registered or made a request.
    AccountId LatestPlayer() const { return latestPlayer_; }

    const Economy economy;
    const Clock& clock;
    // By the caller's address.
    Throttle registrations;
    Throttle takeoverTries;
    // From everybody.
    RateLimit newAccounts;

private:
    Database database_;
    const Developers developers_;
    RandomSource& random_;  // used only inside transactions, which never overlap
    std::atomic<AccountId> latestPlayer_ = 0;
};

}  // namespace Backend
