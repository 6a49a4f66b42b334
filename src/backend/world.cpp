/*
 * Carries out the rules of the game on one account at a time. World finds the account inside a
 * database transaction, wraps it in a Turn, brings it up to date, runs the rule and saves. Turn
 * offers rules the shared steps, such as paying, granting and receiving visitors, and works out
 * the figures that follow from the account and the economy. AsPlayer and AsNewPlayer differ mainly
 * in where the account comes from.
 */
#include "backend/world.h"

#include <algorithm>
#include <numeric>

#include "backend/secrets.h"
#include "core/format.h"

namespace Backend {
namespace {

constexpr std::size_t kReportsKept = 30;
constexpr int kFullVoltage = 100;

// Added as BigInt and then clamped, so a large grant stops at the int limit instead of wrapping
// round.
int SaturatedSum(int held, std::int64_t more) {
    return (BigInt(held) + more).ClampToInt();
}

}  // namespace

// The sum over the objects at their levels, without the guests' bonus, which Derive adds
// separately.
BigInt BaseRevenue(const Economy& economy, const Account& account) {
    BigInt revenue;
    for (int object = 0; object < kObjectCount; ++object) {
        revenue += economy.At(object, account.objectLevels[object]).revenue;
    }
    return revenue;
}

int GuestBonus(const Economy& economy, const Account& account) {
    const int ranks = std::accumulate(account.guestRanks.begin(), account.guestRanks.end(), 0);
    // Rank 1 earns nothing, so one rank for each guest is taken off. Three ranks above that in
    // total, at 5 percent each, give 15.
    return (ranks - kGuestCount) * economy.guests.percentPerRank;
}

BigInt GuestPrice(const Economy& economy, const Account& account, int guest) {
    // The price is that of the next rank: rank 1 reads entry 0. The cap keeps a guest at the top
    // rank within the list, at the price of the last step.
    const int rank = std::min(account.guestRanks[guest], kTopRank - 1);
    return economy.guests.rankPrices.at(rank - 1) * economy.guests.priceFactors[guest];
}

// Brings the account to the present before a rule sees it. The daily and piggy bank resets come
// first, then the derived limits, then the coins and tickets that built up.
void Turn::CatchUp() {
    if (account.allowanceDay < now.Date()) {
        account.allowanceDay = now.Date();
        assets.SetLoginBonusStatus();
        assets.voltage = assets.fever = 0;
    }
    if (assets.bank_reset_datetime <= now) {
        assets.ResetBank();
        // Counted from now and not from the missed date, so a long absence causes one reset and
        // not several.
        assets.bank_reset_datetime = now.AddDays(economy.piggyBank.resetDays);
    }
    // Needed before the lines below, which compare with storage_limit and max_chips_recovery.
    Derive();

    // Time spent full earns nothing later, so a full safe or purse keeps its clock at the present.
    assets.UpdateAggregateCoin(now);
    if (assets.aggregate_coin >= assets.storage_limit) assets.aggregate_datetime = now;
    assets.UpdateChips(now);
    if (assets.chips >= assets.max_chips_recovery) assets.chips_datetime = now;
}

// Fills in what follows from the account, the economy and the time. Sums start again from zero, so
// it can run several times in a turn, and should after a change of level, rank or coins.
void Turn::Derive() {
    const Tutorial& tutorial = account.tutorial;
    assets.tutorial_state = Format("{0}_{1}_{2}", tutorial.normal, tutorial.visit, tutorial.shop);
    // Tops a tutorial player up so that Decision cannot turn them away: 3 tickets become 10 if 10
    // are needed.
    if (!tutorial.IsNormalOver()) assets.chips = std::max(assets.chips, economy.visits.needTickets);
    assets.debug = account.isDeveloper || isNamedDeveloper;
    assets.level = account.Level();

    assets.revenue = BaseRevenue(economy, account);
    assets.advertise_count = 1;
    // Has to precede reward_value below, which multiplies revenue_total.
    assets.SetRevenueTotal(GuestBonus(economy, account));
    assets.storage_limit = 0;
    for (int object = 0; object < kObjectCount; ++object) {
        assets.storage_limit += economy.At(object, account.objectLevels[object]).storage;
    }
    assets.can_purchase_npc = false;
    for (int guest = 0; guest < kGuestCount; ++guest) {
        // One guest below the top rank whose next rank is affordable is enough.
        if (account.guestRanks[guest] < kTopRank && assets.coin >= GuestPrice(economy, account, guest)) {
            assets.can_purchase_npc = true;
        }
    }

    assets.chips_recovery_time = economy.tickets.recoveryMinutes;
    assets.max_chips_recovery = economy.tickets.recoveryCap;
    assets.reward_max_count = economy.rewards.coinClaims;
    assets.reward_interval = economy.rewards.coinIntervalMinutes;
    assets.reward_value = assets.revenue_total * economy.rewards.coinMinutes;
    assets.CanRewardGet = assets.reward_get_count < assets.reward_max_count &&
                          now >= assets.reward_get_datetime.AddMinutes(assets.reward_interval);
    assets.chips_reward_limit = economy.rewards.ticketClaims;
    assets.chips_reward_volume = economy.rewards.tickets;
    assets.free_roulette_limit = economy.roulette.freeSpins;
    assets.paid_roulette_sell = economy.roulette.paidSpins;
    assets.bank_need = economy.piggyBank.need;
    assets.bank_limit = economy.piggyBank.limit;
}

Shared<UserAssetsMpo> Turn::Assets() {
    // The rule may have changed coins or levels since CatchUp, so the figures are worked out
    // again. Call this after the last change, or the reply shows old balances.
    Derive();
    return Share(assets);
}

void Turn::Grant(const Prize& prize) {
    switch (prize.category) {
        case ItemCategory::Diamond: assets.free_diamond = SaturatedSum(assets.free_diamond, prize.amount); break;
        case ItemCategory::Coin: assets.coin += prize.amount; break;
        // The amount counts units of revenue: 30 at a revenue_total of 500 gives 15,000 coins.
        case ItemCategory::RevenuedCoin: assets.coin += assets.revenue_total * prize.amount; break;
        case ItemCategory::Chips: AddChips(prize.amount); break;
        case ItemCategory::Insuarance: AddInsurance(TimeSpan::FromHours(prize.amount)); break;
        // Ids start at 1, and the amount is the new rank itself, not a number of ranks to add.
        case ItemCategory::NPC: account.guestRanks.at(prize.id - 1) = prize.amount; break;
        case ItemCategory::Missing: break;
    }
}

void Turn::AddChips(std::int64_t count) {
    // A negative count takes tickets away, and the balance stops at 0.
    assets.chips = std::max(SaturatedSum(assets.chips, count), 0);
}

void Turn::AddInsurance(TimeSpan span) {
    // Extends cover that still runs and otherwise starts from now. At 13:00 another hour makes an
    // end of 14:00 into 15:00, and one that lapsed at noon into 14:00.
    if (span.ticks > 0) assets.insurance_datetime = std::max(assets.insurance_datetime, now) + span;
}

void Turn::PayCoins(const BigInt& price) {
    // What is free stays free for a player in debt.
    Require(price == 0 || assets.coin >= price, "Not enough coins");
    assets.coin -= price;
}

void Turn::PayDiamonds(std::int64_t price) {
    Require(assets.diamond() >= price, "Not enough diamonds");
    assets.PaymentDiamond(static_cast<int>(price), Kestrel::Platform::Android);
}

void Turn::AddPresent(const std::string& title, const Prize& prize) {
    PresentDataMpo present;
    // Presents and visit reports draw on the same serial, so their ids do not collide within an
    // account.
    present.id = ++account.lastSerial;
    present.title = title;
    present.item_data = prize.ToString();
    present.insert_datetime = now;
    database.AddPresent(account.id, present);
}

// Records a visit to this casino and takes the win from it. An insured owner loses no coins but
// still sees the win in the report; an uninsured one can fall below zero.
void Turn::ReceiveVisitor(const std::string& name, const BigInt& win, int chips, DateTime time) {
    CustomerMpo report;
    report.receipt_id = ++account.lastSerial;
    report.name = name;
    report.payout = win.ToString();
    report.chips = chips;
    // Judged at the time of the visit, which for house visitors can lie before now.
    report.insurance = assets.insurance_datetime > time;
    report.update_datetime = time;
    // Newest first, so the one dropped below is the oldest.
    account.reports.insert(account.reports.begin(), Share(report));
    if (account.reports.size() > kReportsKept) account.reports.pop_back();

    if (!report.insurance) assets.coin -= win;
    // Each ticket played adds one: 80 and 35 more stop at 100.
    assets.voltage = std::min(SaturatedSum(assets.voltage, chips), kFullVoltage);
}

// Takes weights off the roll until it falls inside one. With 70, 25 and 5, a roll of 80 leaves 10
// after the first and lands on index 1. The index cannot pass the last entry, and an empty list
// gives 0.
int Turn::DrawWeighted(const std::vector<int>& weights) {
    int roll = random.Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int index = 0;
    while (index + 1 < std::ssize(weights) && roll >= weights[index]) roll -= weights[index++];
    return index;
}

World::World(Economy economy, const std::string& databasePath, Developers developers, int newAccountsPerMinute,
             const Clock& clock, RandomSource& random)
    : economy(std::move(economy)),
      clock(clock),
      newAccounts(newAccountsPerMinute, TimeSpan::FromMinutes(1)),
      database_(databasePath),
      developers_(std::move(developers)),
      random_(random) {}

// The search, the rule and the save share one transaction, so the rule works on the account as it
// was just read. A rule that throws skips the save. The Turn refers to the local account and must
// not outlive the call.
void World::As(const std::function<std::optional<Account>(Database&)>& find, const Rule& rule) {
    database_.Transact([&] {
        std::optional<Account> account = find(database_);
        Require(account.has_value(), kUnknownPlayerError);
        const bool isNamed = developers_.everyone || std::ranges::count(developers_.publicIds, account->publicId) > 0;
        Turn turn{economy, database_, random_, clock.UtcNow(), *account, account->assets, isNamed};
        turn.CatchUp();
        rule(turn);
        database_.Save(*account);
    });
}

void World::AsPlayer(const Form& form, const Rule& rule) {
    // The database is searched by hash, so the credential itself does not go into the query.
    const std::string hash = Secrets::HashCredential(form.Text("generate_id"));
    As([&](Database& database) { return database.FindByCredential(hash); },
       [&](Turn& turn) {
           latestPlayer_ = turn.account.id;
           rule(turn);
       });
}

void World::AsNewPlayer(const Rule& rule) {
    const auto create = [&](Database& database) {
        Account account;
        do {
            // Drawn again while another player has it. The search and the insert are in the same
            // transaction.
            account.publicId = Secrets::NewPublicId();
        } while (database.FindByPublicId(account.publicId));
        UserAssetsMpo& assets = account.assets;
        // The clocks start at the present because CatchUp reckons from them straight after the
        // insert.
        assets.insert_datetime = assets.chips_datetime = assets.aggregate_datetime = clock.UtcNow();
        database.Insert(account);
        return account;
    };
    As(create, [&](Turn& turn) {
        rule(turn);
        // Set after the rule, unlike in AsPlayer, so a new player whose rule throws is not noted
        // as the latest.
        latestPlayer_ = turn.account.id;
    });
}

}  // namespace Backend
