/*
 * Hands out what players get outside the shop: the daily login bonus, coin and ticket rewards,
 * presents and roulette prizes. A handler first checks that something is due, then moves the
 * counter or date that limits it, and reads the assets for its reply after the grant. Presents and
 * wheel fields carry their prize as text, which Prize::Parse turns back into something to grant.
 * Paid spins are counted up by a purchase and used up here, either by PlayRoulette or, if left
 * unplayed, by SettleUnplayedSpins.
 */
#include "backend/rules/rules.h"

namespace Backend::Rules {
namespace {

Shared<LoginBonusMpo> Calendar(const Economy& economy, int today) {
    LoginBonusMpo calendar;
    // Not wrapped to the length of the list: with seven prizes and eight bonuses taken, this is 9.
    calendar.login = today;
    for (const Prize& prize : economy.rewards.loginBonus) {
        LoginBonusDataMpo& entry = calendar.datas.Add();
        entry.item_data = prize.ToString();
        entry.day = calendar.datas.Count();
    }
    return Share(calendar);
}

bool HasFreeSpin(const UserAssetsMpo& assets) {
    return assets.free_roulette_play < assets.free_roulette_limit;
}

Shared<RouletteDataMpo> Spin(Turn& turn, const RecordList<RouletteDataMpo>& wheel) {
    std::vector<int> weights;
    // The weights keep the wheel's order, because the index drawn from them is used on the wheel
    // itself.
    for (const Shared<RouletteDataMpo>& field : wheel) weights.push_back(field->weight);
    return wheel[turn.DrawWeighted(weights)];
}

}  // namespace

Shared<LoginBonusMpo> DueLoginBonus(Turn& turn) {
    // Compares with the start of today: a bonus taken at 00:05 today blocks another, one taken at
    // 23:59 yesterday does not.
    if (turn.assets.login_bonus_datetime >= turn.now.Date()) return nullptr;
    return Calendar(turn.economy, turn.assets.login_bonus_count + 1);
}

HomeMpo GetLoginBonus(Turn& turn, const Form& form) {
    const bool watchedVideo = form.Flag("show_video");
    const Progress before = ProgressOf(turn.account);
    // Fetched before the count and date change. Afterwards nothing is due, so HomeReply leaves the
    // calendar out and it is put back into the reply below.
    const Shared<LoginBonusMpo> calendar = DueLoginBonus(turn);
    Require(static_cast<bool>(calendar), "Today's bonus has been taken");

    const std::vector<Prize>& prizes = turn.economy.rewards.loginBonus;
    // The count before the increment picks the prize and wraps round: with seven prizes, counts 0
    // and 7 both pick the first. The prize is a copy, so doubling it leaves the economy's list
    // alone.
    Prize prize = prizes[turn.assets.login_bonus_count++ % prizes.size()];
    if (watchedVideo) prize.amount *= 2;
    turn.Grant(prize);
    turn.assets.login_bonus_datetime = turn.now;

    HomeMpo reply = HomeReply(turn, before);
    reply.loginBonus = calendar;
    return reply;
}

UserAssetsMpo GetRevenueReward(Turn& turn, const Form&) {
    UserAssetsMpo& assets = turn.assets;
    Require(assets.CanRewardGet, "No coin reward is on offer");
    ++assets.reward_get_count;
    assets.reward_get_datetime = turn.now;
    assets.coin += assets.reward_value;
    return *turn.Assets();
}

UserAssetsMpo GetChipsReward(Turn& turn, const Form&) {
    Require(turn.assets.chips_reward_count < turn.assets.chips_reward_limit, "No ticket reward is left");
    ++turn.assets.chips_reward_count;
    turn.AddChips(turn.assets.chips_reward_volume);
    return *turn.Assets();
}

PresentMpo LoadPresentData(Turn& turn, const Form&) {
    PresentMpo reply;
    reply.presents = turn.Presents();
    reply.assets = turn.Assets();
    return reply;
}

PresentMpo GetPresent(Turn& turn, const Form& form) {
    const Shared<PresentDataMpo> present = turn.database.TakePresent(turn.account.id, form.Int("present_id"));
    Require(static_cast<bool>(present), "Unknown present");
    turn.Grant(Prize::Parse(present->item_data));
    return LoadPresentData(turn, form);
}

PresentMpo GetAllPresent(Turn& turn, const Form& form) {
    for (const Shared<PresentDataMpo>& present : turn.Presents()) {
        // The ids come from the player's own list, read just before, whereas GetPresent has to
        // check an id from the form.
        turn.Grant(Prize::Parse(turn.database.TakePresent(turn.account.id, present->id)->item_data));
    }
    return LoadPresentData(turn, form);
}

RouletteMpo LoadRoulette(Turn& turn, const Form&) {
    RouletteMpo reply;
    reply.assets = turn.Assets();
    reply.items = HasFreeSpin(turn.assets) ? turn.economy.roulette.free : turn.economy.roulette.paid;
    return reply;
}

RouletteMpo PlayRoulette(Turn& turn, const Form&) {
    // A spin just paid for goes first, even if midnight has brought a free one since.
    const bool isPaid = turn.assets.paid_roulette_count > 0;
    Require(isPaid || HasFreeSpin(turn.assets), "No spin is left");
    // The two counters run in opposite directions: paid spins count down to zero, free plays count
    // up to their limit.
    isPaid ? --turn.assets.paid_roulette_count : ++turn.assets.free_roulette_play;

    RouletteMpo reply;
    reply.items = isPaid ? turn.economy.roulette.paid : turn.economy.roulette.free;
    // Drawn from the wheel that the reply carries, so the prize is one of the fields the game
    // receives.
    reply.get_item = Spin(turn, reply.items);
    turn.Grant(Prize::Parse(reply.get_item->item));
    reply.assets = turn.Assets();
    return reply;
}

void SettleUnplayedSpins(Turn& turn) {
    const Bilingual title{"ルーレットの賞品", "Your roulette prize"};
    int room = kPresentBoxSize - turn.database.CountPresents(turn.account.id);
    // The counter is a reference, so each settled spin is taken off the account's assets. With
    // five spins and room for three presents, three are settled and two wait for a later visit. A
    // full box settles none.
    for (int& spins = turn.assets.paid_roulette_count; spins > 0 && room > 0; --spins, --room) {
        turn.AddPresent(turn.account.InOwnLanguage(title), Prize::Parse(Spin(turn, turn.economy.roulette.paid)->item));
    }
}

UserAssetsMpo ResetRoulette(Turn& turn, const Form&) {
    turn.RequireDeveloper();
    // Paid spins still waiting in paid_roulette_count are kept.
    turn.assets.free_roulette_play = turn.assets.paid_roulette_buy = 0;
    return *turn.Assets();
}

}  // namespace Backend::Rules
