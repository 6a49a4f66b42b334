// Visiting. The game draws the spins itself and reports only totals, so the server cannot know what happened; it
// holds the totals to what could have.
#include <algorithm>
#include <cmath>

#include "backend/rules/rules.h"

namespace Backend::Rules {
namespace {

// Result adds no more than what is left up to this: with 97 held and 5 reported, 2 are added.
constexpr int kMostFevers = 99;

// Derive comes first because level and revenue_total are worked out there, and an invented house
// player has not been through CatchUp. The setting is passed in, since it belongs to the offer and
// not to the owner.
Shared<CasinoDataMpo> CasinoOf(Turn owner, int setting) {
    owner.Derive();
    CasinoDataMpo casino;
    casino.name = owner.assets.name;
    casino.level = owner.assets.level;
    casino.icon = owner.assets.icon;
    casino.revenue = owner.assets.revenue_total;
    casino.objects = ObjectsOf(owner.economy, owner.account);
    casino.npcs = GuestsOf(owner.account);
    casino.setting = setting;
    casino.voltage = owner.assets.voltage;
    casino.fever = owner.assets.fever;
    casino.coin = owner.assets.coin;
    return Share(casino);
}

// The upper bound is size - 1, so that the number drawn can serve as an index into the names.
int DrawHousePlayer(Turn& turn) {
    return turn.Draw({0, static_cast<int>(turn.economy.house.names.size()) - 1});
}

// A house player is made up on the spot, about the visitor's own size.
Account InventHousePlayer(Turn& turn) {
    const bool isBeginner = !turn.account.tutorial.IsNormalOver();
    // A beginner meets a house of exactly their own level. Later it lies from one below to two
    // above, and the clamp keeps a level 1 player who draws -1 at 1.
    const int level =
        std::clamp(turn.account.Level() + (isBeginner ? 0 : turn.Draw({-1, 2})), 1, turn.economy.maxLevel);
    Account house;
    // Objects trail the level by up to two but stay at 1 or more. The first is then set to the
    // level itself, so at least one object stands at it.
    for (int& objectLevel : house.objectLevels) objectLevel = std::max(level - turn.Draw({0, 2}), 1);
    house.objectLevels.front() = level;
    // Level 12 gives rank 2 or 3. At level 3 the division gives 0, and the clamp makes either draw
    // 1.
    for (int& rank : house.guestRanks) rank = std::clamp(level / 5 + turn.Draw({0, 1}), 1, kTopRank);

    const int who = DrawHousePlayer(turn);
    house.assets.name = turn.account.InOwnLanguage(turn.economy.house.names.at(who));
    // Taken from the same draw as the name, so a house player keeps one face: index 7 has icon 3.
    house.assets.icon = 1 + who % 5;
    // Without voltage, Magnification comes to exactly 1 for a beginner.
    house.assets.voltage = isBeginner ? 0 : turn.Draw({0, 100});
    house.assets.coin = BaseRevenue(turn.economy, house) * turn.Draw({200, 900});
    return house;
}

// A real player's casino is tried only after the normal tutorial and by chance; when FindCasino
// gives none, the house fills in. A house account is never inserted, so its id stays the default
// one, and ChargeOwner counts on finding nobody under it.
Offer DrawOffer(Turn& turn) {
    const auto& visits = turn.economy.visits;
    const int setting = 1 + turn.DrawWeighted(visits.settingWeights);
    std::optional<Account> owner;
    if (turn.account.tutorial.IsNormalOver() && turn.Chance(visits.playerPercent)) {
        // At level 4 with a reach of 5 this is 1 to 9. The lower end is held at 1.
        const Interval levels{std::max(turn.account.Level() - visits.levelReach, 1),
                              turn.account.Level() + visits.levelReach};
        const int startLevel = turn.Draw(levels);
        owner = turn.database.FindCasino(levels, startLevel, turn.random.Range(0.0F, 1.0F), turn.account.id,
                                         turn.account.offer.owner);
    }
    if (!owner) owner = InventHousePlayer(turn);
    return {owner->id, CasinoOf(turn.For(*owner), setting)};
}

// In tenths, so that the paytable shows round figures.
float Magnification(const Economy& economy, const CasinoDataMpo& casino) {
    // Rounded down: a full magnification of 1.5 at voltage 50 gives an extra of 0.25, which
    // becomes 0.2, and so 1.2.
    const double extra = (economy.visits.fullVoltageMagnification - 1) * casino.voltage / 100;
    return static_cast<float>(1 + std::floor(extra * 10) / 10);
}

// The game's own claims for one visit. Nothing may act on them until RequirePossible has passed.
struct Totals {
    BigInt win;
    int usedChips, spins, purchases, insuranceMinutes, fevers;
};

Totals ReadTotals(const Form& form) {
    // These may be left out of the form, and what they hold does not reach Totals.
    for (const char* unused : {"voltage", "fever", "add_voltage", "fever_count", "play_time", "win_chips"}) {
        if (form.Has(unused)) form.Int(unused);
    }
    // The order must follow the members of Totals. Five of them are plain ints, so a swap would
    // still compile.
    return {form.Amount("get_coin"), form.Int("use_chips"),     form.Int("play_count"),
            form.Int("buy_count"),   form.Int("get_insurance"), form.Int("add_fever")};
}

// Measures the totals against the terms Decision stored in the visit, not against the economy's
// present sale or the owner's present revenue. It has to run before Result changes anything.
void RequirePossible(const Economy& economy, const Visit& visit, const Totals& totals) {
    const auto& limits = economy.visits;
    // With 50 brought and 2 purchases of 100, up to 250 may be used. The sum is in 64 bits so that
    // a large purchase count cannot overflow an int.
    Require(totals.usedChips <= visit.broughtChips + std::int64_t{totals.purchases} * visit.saleVolume,
            "More tickets used than held");

    // Free spins follow only from paid ones.
    const std::int64_t spins =
        std::min<std::int64_t>(totals.spins, std::int64_t{totals.usedChips} * limits.mostSpinsPerTicket);
    // Rounded up so that a fraction never counts against the player: a rate of 1.25 at
    // magnification 1.5 is 187.5 and becomes 188. From here on the sum is in whole numbers.
    const BigInt percent = BigInt::FromDouble(std::ceil(100.0 * limits.highestRate * visit.magnification));
    // The division comes last, so that only the final figure loses a fraction.
    const BigInt mostPerSpin = percent * std::ranges::max(limits.betSteps) * visit.offer.casino->revenue / 100;
    Require(totals.win <= mostPerSpin * spins && totals.insuranceMinutes <= spins * limits.mostInsuranceMinutes,
            "More won than those spins could pay");
}

void FeedPiggyBank(Turn& turn, int usedChips) {
    if (turn.assets.bank_buy != 0) return;
    // The share is cut to whole units at each visit: 5 percent of 230 tickets saves 11, and of 19
    // saves nothing.
    const BigInt saved = BigInt(usedChips) * turn.economy.piggyBank.percentOfSpent / 100 + turn.assets.bank_volume;
    turn.assets.bank_volume = std::min(saved.ClampToInt(), turn.assets.bank_limit);
}

// Gives the casino as the visit leaves it. The house also stands in for an owner who has deleted the account, or
// whose account cannot be read.
Shared<CasinoDataMpo> ChargeOwner(Turn& turn, const Offer& offer, const Totals& totals) {
    std::optional<Account> owner = turn.database.FindOther(offer.owner);
    if (!owner) {
        // A copy, since the account's offer can share the same casino object.
        const Shared<CasinoDataMpo> casino = Share(*offer.casino);
        casino->coin -= totals.win;
        return casino;
    }
    Turn ownersTurn = turn.For(*owner);
    // Must come before the visitor: the first CatchUp of a day sets voltage to 0, and run later it
    // would wipe out what this visit adds.
    ownersTurn.CatchUp();
    ownersTurn.ReceiveVisitor(turn.assets.name, totals.win, totals.usedChips, turn.now);
    // World::As saves only the account whose turn it is, so the owner's has to be saved here.
    turn.database.Save(*owner);
    return CasinoOf(ownersTurn, offer.casino->setting);
}

}  // namespace

VisitCasinoMpo LoadCasinoData(Turn& turn, const Form& form) {
    const bool wantsAnother = form.Flag("change_casino");
    NoteProgress(turn, form);
    Offer& offer = turn.account.offer;
    // Priced in the visitor's own revenue: 500 a minute at 3 minutes costs 1,500.
    const BigInt changePrice = turn.assets.revenue_total * turn.economy.visits.changePriceMinutes;
    // A visitor may have taken the coins since the game last looked. The game repeats a refused change at every
    // later entry, so the player is shown the same casino instead.
    if (offer.casino && wantsAnother && turn.assets.coin >= changePrice) {
        turn.PayCoins(changePrice);
        offer = DrawOffer(turn);
    } else if (!offer.casino) {
        // The first casino, and the one after a finished visit, is drawn without paying.
        offer = DrawOffer(turn);
    } else if (std::optional<Account> owner = turn.database.FindOther(offer.owner)) {
        // Shows the owner's present figures but keeps the setting, or each entry would be a free
        // new draw of it. A house casino has no owner to find and stays as it was.
        offer.casino = CasinoOf(turn.For(*owner), offer.casino->setting);
    }
    int& step = turn.account.tutorial.normal;
    // The tutorial holds two visits. This takes step 1 to 2 and 6 to 7, and Decision carries on
    // from 2 and 7.
    if (step == 1 || step == 6) ++step;

    VisitCasinoMpo reply;
    reply.voltage = offer.casino->voltage;
    reply.setting_value = offer.casino->setting;
    reply.need_chips = turn.economy.visits.needTickets;
    reply.change_price = changePrice;
    reply.user_assets = turn.Assets();
    reply.casino_data = offer.casino;
    return reply;
}

VisitSlotMpo Decision(Turn& turn, const Form& form) {
    NoteProgress(turn, form);
    const auto& terms = turn.economy.visits;
    Account& account = turn.account;
    Require(static_cast<bool>(account.offer.casino), "No casino has been shown");
    Require(turn.assets.chips >= terms.needTickets, "Not enough tickets");

    int& step = account.tutorial.normal;
    // Sets the clock that ReceiveHouseVisitors waits for. It must run before the step moves on, or
    // 7 would already be 8.
    if (step == 7) turn.assets.visitor_datetime = turn.now.AddMinutes(turn.economy.house.firstVisitMinutes);
    if (step == 2 || step == 7) ++step;

    const CasinoDataMpo& casino = *account.offer.casino;
    // Tests the step after the increase above, so a player who came in at 2 counts as being at 3.
    // Tickets are only noted as brought here; Result takes them.
    const int brought = step == 3 ? std::min(turn.assets.chips, terms.tutorialTickets) : turn.assets.chips;
    // Replacing the whole visit also drops the answer of the one before, so that Result works out
    // a new one.
    account.visit = {account.offer, brought, terms.saleVolume, terms.salePrice, Magnification(turn.economy, casino)};

    VisitSlotMpo reply;
    reply.voltage = casino.voltage;
    reply.revenue = casino.revenue;
    reply.setting_value = casino.setting;
    reply.assets = turn.Assets();
    reply.continue_price = reply.chips_sale_price = terms.salePrice;
    reply.fever = casino.fever;
    reply.bring_chips = brought;
    reply.chips_sale_volume = terms.saleVolume;
    reply.magnification = account.visit.magnification;
    return reply;
}

// Settles the open visit once. All checks on the totals come before the first change, and the
// stored answer makes a repeated request harmless to the balances.
VisitResultMpo Result(Turn& turn, const Form& form) {
    const Totals totals = ReadTotals(form);
    Visit& visit = turn.account.visit;
    // A repeat gets the first reply again and pays out nothing more.
    if (visit.answer) return *visit.answer;
    Require(static_cast<bool>(visit.offer.casino), "No visit is open");
    RequirePossible(turn.economy, visit, totals);

    turn.PayDiamonds(std::int64_t{totals.purchases} * visit.salePrice);
    // Bought and used tickets go in as one sum because AddChips stops at 0. With 40 held, 100
    // bought and 130 used, 10 remain; taking the 130 first would leave 100.
    turn.AddChips(std::int64_t{totals.purchases} * visit.saleVolume - totals.usedChips);
    turn.assets.coin += totals.win;
    turn.AddInsurance(TimeSpan::FromMinutes(totals.insuranceMinutes));
    turn.assets.fever += std::min(totals.fevers, kMostFevers - turn.assets.fever);
    FeedPiggyBank(turn, totals.usedChips);
    if (turn.account.tutorial.normal == 3) {
        turn.account.tutorial.normal = 4;
        // The first tutorial visit ends with a full safe to collect from.
        turn.assets.aggregate_coin = turn.assets.storage_limit;
    }

    VisitResultMpo reply;
    reply.baseParam->server_datetime = turn.now;
    reply.casinoData = ChargeOwner(turn, visit.offer, totals);
    reply.assets = turn.Assets();
    // With no offer left, the next LoadCasinoData draws a new one. Both resets come after
    // ChargeOwner, which still reads the visit's offer.
    turn.account.offer = {};
    visit = {.answer = Share(reply)};
    return reply;
}

// Plays out the house visits that fell due since the last call. The due time is a reference into
// the assets, so the loop moves the stored clock on.
void ReceiveHouseVisitors(Turn& turn) {
    const auto& house = turn.economy.house;
    DateTime& next = turn.assets.visitor_datetime;
    // The default date means that house visits have not begun; Decision sets the first.
    if (next == DateTime()) return;

    // However long the player was away, only the last few came.
    const double longestAway = static_cast<double>(house.visitGapMinutes.min) * house.mostVisitsWhileAway;
    // The 1 keeps the count exact. With a shortest gap of 30 and at most 4 visits, the first is
    // 119 minutes ago and then 89, 59 and 29; starting at 120 would let a fifth in at the present
    // minute.
    next = std::max(next, turn.now.AddMinutes(1 - longestAway));
    while (next <= turn.now) {
        const std::string& name = turn.account.InOwnLanguage(house.names.at(DrawHousePlayer(turn)));
        // A visitor who loses wins 0 minutes of revenue but still leaves a report and tickets.
        const int minutes = turn.Chance(house.losePercent) ? 0 : turn.Draw(house.winMinutes);
        turn.ReceiveVisitor(name, turn.assets.revenue_total * minutes, turn.Draw(house.visitTickets), next);
        // At least a minute, or a gap of 0 would keep the loop from ending.
        next = next.AddMinutes(std::max(turn.Draw(house.visitGapMinutes), 1));
    }
}

}  // namespace Backend::Rules
