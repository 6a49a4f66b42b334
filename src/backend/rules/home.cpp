/*
 * Runs the home screen: it moves coins from the safe (aggregate_coin) to the player's balance,
 * raises object levels, closes visitor reports and builds the big home reply. The handlers change
 * the turn's account and assets in place and build their reply last, so that it shows the new
 * state. HomeReply also serves other rules; it takes the progress from before a change, which
 * AchievementsOf compares with the current one. The tutorial counter tutorial.normal moves from 4
 * to 5 when slot coins are collected and from 5 to 6 on a level-up, and SupplyTutorial provides
 * what those two steps use up.
 */
#include <algorithm>

#include "backend/rules/rules.h"

namespace Backend::Rules {
namespace {

// Settled reports only fill the list up to the rows that the game shows one by one.
constexpr std::size_t kReportRows = 10;

// Only ever raises the amount, so a safe that holds more than its limit keeps the surplus.
void FillSafe(UserAssetsMpo& assets) {
    assets.aggregate_coin = std::max(assets.aggregate_coin, assets.storage_limit);
}

void Collect(UserAssetsMpo& assets, const BigInt& asked) {
    // A copy is needed because CollectCoin passes aggregate_coin itself as the amount asked, and
    // the next line changes it. Asking for 500 from a safe with 300 moves 300.
    const BigInt taken = std::min(asked, assets.aggregate_coin);
    assets.aggregate_coin -= taken;
    assets.coin += taken;
}

// Whatever happened since, a player who comes back in the middle of the tutorial has what its step needs.
void SupplyTutorial(Turn& turn) {
    // Step 4 needs a full safe to collect from, step 5 the price of the first object's next level.
    // Both top up to a minimum, so running this again adds nothing.
    const int step = turn.account.tutorial.normal;
    if (step == 4) FillSafe(turn.assets);
    if (step == 5) turn.assets.coin = std::max(turn.assets.coin, turn.economy.At(0, turn.account.Level()).price);
}

// Keeps the account's order. Twelve open reports all show, while four open ones followed by twenty
// settled ones give ten rows.
RecordList<CustomerMpo> ReportsToShow(const Account& account) {
    auto shown = RecordList<CustomerMpo>::Empty();
    for (const Shared<CustomerMpo>& report : account.reports) {
        if (!report->checked_flag || shown.size() < kReportRows) shown.push_back(report);
    }
    return shown;
}

}  // namespace

RecordList<CasinoObjectMpo> ObjectsOf(const Economy& economy, const Account& account) {
    RecordList<CasinoObjectMpo> objects;
    for (int index = 0; index < kObjectCount; ++index) {
        CasinoObjectMpo& object = objects.Add();
        object.id = index + 1;
        object.type = static_cast<CasinoObjectType>(object.id);
        object.level = account.objectLevels[index];
        const Economy::Level& current = economy.At(index, object.level);
        const Economy::Level& next = economy.At(index, object.level + 1);
        object.levelup_price = current.price;
        // The gain is multiplied before it is divided: a gain of 50 with a guest bonus of 20
        // percent shows as 50 * 120 / 100 = 60.
        object.add_revenue = (next.revenue - current.revenue) * (100 + GuestBonus(economy, account)) / 100;
        object.add_storage = next.storage - current.storage;
        object.appearance = current.appearance;
    }
    return objects;
}

RecordList<NpcMpo> GuestsOf(const Account& account) {
    RecordList<NpcMpo> guests;
    for (const int rank : account.guestRanks) {
        NpcMpo& guest = guests.Add();
        // Add has already counted the new entry, so ids start at 1, as the shop's guest ids do.
        guest.id = guests.Count();
        guest.value = rank;
    }
    return guests;
}

HomeMpo HomeReply(Turn& turn, const Progress& before) {
    HomeMpo home;
    home.assets = turn.Assets();
    home.loginBonus = DueLoginBonus(turn);
    home.notice = Shared<NoticeMpo>::New();
    home.notice->datas = turn.economy.notices;
    home.objects = ObjectsOf(turn.economy, turn.account);
    home.npcs = GuestsOf(turn.account);
    home.revenue = turn.assets.revenue_total.ToString();
    home.customers = ReportsToShow(turn.account);
    home.presents = turn.Presents();
    home.need_chips = turn.economy.visits.needTickets;
    home.chips_products = TicketOffers(turn);
    home.max_object_level = turn.economy.maxLevel;
    home.achieve = AchievementsOf(turn, before);
    return home;
}

HomeMpo EnterHome(Turn& turn, const Form& form) {
    NoteProgress(turn, form);
    SupplyTutorial(turn);
    // Only here, so that the coins never drop behind the back of a screen that shows them.
    ReceiveHouseVisitors(turn);
    // Must run before the reply is built, whose present list would otherwise lack the prizes
    // settled here.
    SettleUnplayedSpins(turn);
    return HomeReply(turn, ProgressOf(turn.account));
}

UserAssetsMpo CollectCoin(Turn& turn, const Form&) {
    Collect(turn.assets, turn.assets.aggregate_coin);
    return *turn.Assets();
}

UserAssetsMpo CollectSlotsCoin(Turn& turn, const Form& form) {
    Collect(turn.assets, form.Amount("volume"));
    if (turn.account.tutorial.normal == 4) {
        // The step moves first, so that SupplyTutorial sees step 5 and provides the coins for the
        // level-up that follows.
        turn.account.tutorial.normal = 5;
        SupplyTutorial(turn);
    }
    return *turn.Assets();
}

UserAssetsMpo CollectCoinInDebugMode(Turn& turn, const Form& form) {
    turn.RequireDeveloper();
    FillSafe(turn.assets);
    return CollectCoin(turn, form);
}

HomeMpo LevelUp(Turn& turn, const Form& form) {
    const int object = form.Int("object_id", 1, kObjectCount) - 1;
    // Has to be read before the level rises, or the reply could not mark an achievement step that
    // this level-up reaches.
    const Progress before = ProgressOf(turn.account);
    int& level = turn.account.objectLevels[object];
    // The first object is bound by the economy's top level, the others by the account's level. At
    // account level 5, another object may go from 4 to 5 but not on to 6.
    Require(level < (object == 0 ? turn.economy.maxLevel : turn.account.Level()), "The level is at its limit");
    // An entry's price is what it costs to leave that level, so it is read before the increment.
    turn.PayCoins(turn.economy.At(object, level).price);
    ++level;
    if (turn.account.tutorial.normal == 5) turn.account.tutorial.normal = 6;
    return HomeReply(turn, before);
}

UserAssetsMpo ConfirmPayout(Turn& turn, const Form& form) {
    // The newest report that the player was shown. Any that came in since stay open.
    const int newest = form.Int("receipt_id", 1);
    const bool watchedVideo = form.Flag("show_video");
    Require(newest <= turn.account.lastSerial, "Unknown report");

    for (const Shared<CustomerMpo>& report : turn.account.reports) {
        // With newest at 7, open reports 5 and 7 are closed and 8 stays open. Sending the same id
        // again finds nothing to close, so neither the tutorial nor the coins change.
        if (report->checked_flag || report->receipt_id > newest) continue;
        report->checked_flag = true;
        turn.account.tutorial.visit = Tutorial::kVisitEnd;
        // The video wipes out a debt but leaves a positive balance as it is. It counts only when
        // this request closes a report.
        if (watchedVideo && turn.assets.coin < 0) turn.assets.coin = 0;
    }
    return *turn.Assets();
}

NoticeMpo LoadNotice(World& world, const Form&) {
    NoticeMpo notice;
    notice.datas = world.economy.notices;
    return notice;
}

}  // namespace Backend::Rules
