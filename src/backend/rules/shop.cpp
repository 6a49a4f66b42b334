/*
 * Builds the shop's wares from the economy and the account on each request, and sells from that
 * same list. A Ware pairs the record that the game displays with the prize that Buy grants, so the
 * price shown and the price charged come from one calculation. Buy charges first, then grants,
 * then moves the tutorial, and only then builds its reply, whose list is fresh and shows the next
 * rank and price. The counter tutorial.shop decides which wares are free.
 */
#include <algorithm>

#include "backend/rules/rules.h"

namespace Backend::Rules {
namespace {

constexpr int kPig = 1;
// The limit that MakeWare gives each ware; GuestWare replaces it with a real one.
constexpr int kNoLimit = 1'000'000;

// The shop's tabs.
enum Category { kGuests = 1, kInsurance, kPacks };

struct Ware {
    Prize prize;
    Shared<ShopProductMpo> product;
};

Ware MakeWare(int id, Category category, const Prize& prize, ShopCurrencyType currency, const BigInt& price) {
    ShopProductMpo product;
    product.id = id;
    product.category = category;
    product.item_data = prize.ToString();
    product.buy_limit = kNoLimit;
    product.currency = currency;
    product.price = price;
    return {prize, Share(product)};
}

// Each guest is one product, which sells that guest's next rank.
Ware GuestWare(const Turn& turn, int guest) {
    const int id = guest + 1;
    const int rank = turn.account.guestRanks[guest];
    const bool isFree = id == kPig && turn.account.tutorial.shop == 1;
    // The prize's amount is the rank to reach, not a number of ranks: a guest at rank 3 is offered
    // rank 4. At the top rank the offer stays there, and the limit below stops the sale.
    Ware ware = MakeWare(id, kGuests, {ItemCategory::NPC, id, std::min(rank + 1, kTopRank)}, ShopCurrencyType::Coin,
                         isFree ? BigInt() : GuestPrice(turn.economy, turn.account, guest));
    // Guests begin at rank 1, so the ranks bought are one fewer than the rank. If the top rank
    // were 5, a guest at rank 5 would show 4 of 4 and count as sold out.
    ware.product->buy_limit = kTopRank - 1;
    ware.product->buy_count = rank - 1;
    return ware;
}

Ware ListedWare(const Turn& turn, const Economy::Product& listed) {
    // Free through the whole shop tutorial, including the steps before the one that asks for it.
    const bool isFree =
        listed.id == turn.economy.shop.tutorialInsurance && turn.account.tutorial.shop < Tutorial::kShopEnd;
    return MakeWare(listed.id, listed.prize.category == ItemCategory::Insuarance ? kInsurance : kPacks, listed.prize,
                    ShopCurrencyType::Diamond, isFree ? 0 : listed.diamonds);
}

std::vector<Ware> Wares(const Turn& turn) {
    std::vector<Ware> wares;
    for (int guest = 0; guest < kGuestCount; ++guest) wares.push_back(GuestWare(turn, guest));
    // Listed ids must differ from the guests' ids, which run from 1 to kGuestCount, because Buy
    // takes the first match.
    for (const Economy::Product& listed : turn.economy.shop.products) wares.push_back(ListedWare(turn, listed));
    return wares;
}

ShopMpo ShopReply(Turn& turn, const Progress& before) {
    ShopMpo reply;
    for (const Ware& ware : Wares(turn)) reply.products.push_back(ware.product);
    reply.assets = turn.Assets();
    reply.achieve = AchievementsOf(turn, before);
    return reply;
}

}  // namespace

ShopMpo LoadShopData(Turn& turn, const Form& form) {
    NoteProgress(turn, form);
    return ShopReply(turn, ProgressOf(turn.account));
}

ShopMpo Buy(Turn& turn, const Form& form) {
    const int id = form.Int("shop_id");
    const Progress before = ProgressOf(turn.account);
    // Kept until the end, since the ware and product used below point into it. They go on
    // describing the offer as it was before the purchase, even after the rank or the tutorial has
    // moved.
    const std::vector<Ware> wares = Wares(turn);
    const auto ware = std::ranges::find(wares, id, [](const Ware& each) { return each.product->id; });
    Require(ware != wares.end(), "Unknown product");
    const ShopProductMpo& product = *ware->product;
    Require(product.buy_count < product.buy_limit, "Sold out");

    if (product.currency == ShopCurrencyType::Coin) {
        turn.PayCoins(product.price);
    } else {
        turn.PayDiamonds(product.price.ClampToInt());
    }
    int& step = turn.account.tutorial.shop;
    if (step == 1 && id == turn.economy.shop.tutorialInsurance) {
        // Taken ahead of its step it stays free, so it must not add up.
        const DateTime end = turn.now + TimeSpan::FromHours(ware->prize.amount);
        // With 24 hours of cover, buying at 10:00 and again at 11:00 ends at 11:00 the next day,
        // not 48 hours after the first purchase. Longer cover that is already running is kept.
        turn.assets.insurance_datetime = std::max(turn.assets.insurance_datetime, end);
    } else {
        turn.Grant(ware->prize);
    }
    // Moves on only for the purchase that the current step asks for: the pig takes 1 to 2, the
    // insurance 2 to 3. Insurance bought during step 1 leaves the step alone.
    if ((step == 1 && id == kPig) || (step == 2 && id == turn.economy.shop.tutorialInsurance)) ++step;

    ShopMpo reply = ShopReply(turn, before);
    if (product.category == kGuests) reply.npc_increase_revenue = turn.economy.guests.percentPerRank;
    return reply;
}

RecordList<ShopProductMpo> TicketOffers(Turn& turn) {
    auto offers = RecordList<ShopProductMpo>::Empty();
    for (const Economy::Product& listed : turn.economy.shop.products) {
        // Goes through ListedWare so that the home screen quotes the same price as the shop.
        if (listed.id == turn.economy.shop.ticketOffer) offers.push_back(ListedWare(turn, listed).product);
    }
    return offers;
}

}  // namespace Backend::Rules
