/*
 * Turns the game's TOML file into the Economy structure that the server works from. Load parses
 * the file, wraps its root in an Entry and passes that, or tables inside it, to the Read
 * functions, which fill one Economy between them. Entry carries its path down through the lookups,
 * so a value that is absent or of the wrong type stops the loading with its place in the message.
 * The casino's amounts are worked out here for each object and level, which leaves At a plain
 * lookup. Those rows run up to maxLevel, so it has to be read before the objects.
 */
#include "backend/economy.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/format.h"
#include "core/strings.h"

namespace Backend {
namespace {

// A place in the file that knows its own name, so that a mistake can be pointed at.
class Entry {
public:
    Entry(toml::node_view<const toml::node> node, std::string name) : node_(node), name_(std::move(name)) {}

    // An absent key does not fail here but gives an Entry without a node. Exists can then ask
    // about it, and a chain such as ["text"]["jp"] fails only when it is read, with its full name.
    Entry operator[](std::string_view key) const { return {node_[key], Format("{0}/{1}", name_, key)}; }
    bool Exists() const { return static_cast<bool>(node_); }

    int Int() const { return Value<int>(); }
    double Real() const { return Value<double>(); }
    bool Flag() const { return Value<bool>(); }
    // Read through 64 bits, so an amount in the file is bounded by that even though BigInt is not.
    BigInt Big() const { return Value<std::int64_t>(); }
    std::string Text() const { return Value<std::string>(); }
    // Only an absent entry gives the empty text; one that is present but is not a string still
    // throws.
    std::string TextOrEmpty() const { return Exists() ? Text() : ""; }
    Bilingual Texts() const { return {(*this)["jp"].Text(), (*this)["en"].Text()}; }
    Prize Item() const { return Prize::Parse(Text()); }
    Interval Range() const {
        // The count of 2 makes both ends compulsory, so the two indexes below are always valid.
        const std::vector<int> ends = List(&Entry::Int, 2);
        return {ends[0], ends[1]};
    }

    // Reads each entry of an array, which must not be empty, and must have `count` entries when that is given.
    template <class Read>
    std::vector<std::invoke_result_t<Read, const Entry&>> List(Read read, std::size_t count = 0) const {
        const toml::array* array = node_.as_array();
        // A missing entry and one that is not an array both give a null pointer here. An empty
        // array fails even when no count is asked for, so callers may rely on at least one value.
        if (!array || array->empty() || (count != 0 && array->size() != count)) Fail();
        std::vector<std::invoke_result_t<Read, const Entry&>> values;
        for (std::size_t i = 0; i < array->size(); ++i) {
            // The index goes into the name, counted from 0, so a mistake in the second object is
            // reported under "objects[1]".
            values.push_back(std::invoke(read, Entry(node_[i], Format("{0}[{1}]", name_, i))));
        }
        return values;
    }

    // Readers also call this themselves, for a value of the right type that they cannot accept,
    // such as a max_level of 1.
    [[noreturn]] void Fail() const { throw std::runtime_error(name_ + " is missing or malformed"); }

private:
    template <class T>
    T Value() const {
        // The value comes back empty for a missing node, for one of another type and for a number
        // that T cannot hold, so all three end in Fail.
        const std::optional<T> value = node_.value<T>();
        if (!value) Fail();
        return *value;
    }

    // A view, not a copy: the parsed table must outlive every Entry made from it.
    toml::node_view<const toml::node> node_;
    std::string name_;
};

// Rounded to three digits, which is all that the screens show of a large amount.
BigInt Grown(double first, double growth, int level) {
    // Level 1 gets the first amount itself, since growth is then raised to the power 0.
    const double exact = first * std::pow(growth, level - 1);
    // The number of digits to turn into zeros: 123456 has a logarithm of about 5.09, so 3 are
    // dropped and the result is 123000. Amounts below 1000 are only rounded to a whole number;
    // without that case, zero would have no usable logarithm and small amounts would get a
    // negative power.
    const int dropped = exact < 1000 ? 0 : static_cast<int>(std::log10(exact)) - 2;
    return BigInt::FromDouble(std::round(exact / std::pow(10, dropped))) * BigInt::Pow(10, dropped);
}

void ReadCasino(const Entry& casino, Economy& economy) {
    economy.maxLevel = casino["max_level"].Int();
    // With a maxLevel below 1 the objects would have no levels, and At would clamp to a range
    // whose ends are reversed.
    if (economy.maxLevel < 2) casino["max_level"].Fail();
    const auto readObject = [&](const Entry& object) {
        const std::vector<int> looks = object["looks"].List(&Entry::Int);
        std::vector<Economy::Level> levels;
        for (int level = 1; level <= economy.maxLevel; ++level) {
            // Each entry of looks is a level from which the appearance is one higher. With looks
            // of 5 and 10, levels 1 to 4 get appearance 1, levels 5 to 9 get 2 and later ones 3.
            // The order of the entries does not matter.
            const auto changes = std::ranges::count_if(looks, [&](int from) { return from <= level; });
            levels.push_back({.revenue = Grown(object["revenue"].Real(), casino["revenue_growth"].Real(), level),
                              .storage = Grown(object["storage"].Real(), casino["storage_growth"].Real(), level),
                              .price = Grown(object["price"].Real(), casino["price_growth"].Real(), level),
                              .appearance = 1 + static_cast<int>(changes)});
        }
        return levels;
    };
    economy.objects = casino["objects"].List(readObject, kObjectCount);
}

void ReadVisits(const Entry& visits, const Entry& house, Economy& economy) {
    economy.visits = {.needTickets = visits["need_tickets"].Int(),
                      .tutorialTickets = visits["tutorial_tickets"].Int(),
                      .betSteps = visits["bet_steps"].List(&Entry::Int),
                      .settingWeights = visits["setting_weights"].List(&Entry::Int, 5),
                      .changePriceMinutes = visits["change_price_minutes"].Int(),
                      .saleVolume = visits["sale_volume"].Int(),
                      .salePrice = visits["sale_price"].Int(),
                      .fullVoltageMagnification = visits["full_voltage_magnification"].Real(),
                      .playerPercent = visits["player_percent"].Int(),
                      .levelReach = visits["level_reach"].Int(),
                      .highestRate = visits["highest_rate"].Int(),
                      .mostInsuranceMinutes = visits["most_insurance_minutes"].Int(),
                      .mostSpinsPerTicket = visits["most_spins_per_ticket"].Int()};
    economy.house = {.firstVisitMinutes = house["first_visit_minutes"].Int(),
                     .mostVisitsWhileAway = house["most_visits_while_away"].Int(),
                     .losePercent = house["lose_percent"].Int(),
                     .visitGapMinutes = house["visit_gap_minutes"].Range(),
                     .visitTickets = house["visit_tickets"].Range(),
                     .winMinutes = house["win_minutes"].Range(),
                     .names = house["names"].List(&Entry::Texts)};
}

RecordList<RouletteDataMpo> ReadWheel(const Entry& wheel, int firstId) {
    return wheel.List([&](const Entry& entry) {
        const auto field = Shared<RouletteDataMpo>::New();
        // The ids run on from firstId in file order, so moving an entry changes the ids of those
        // around it.
        field->id = firstId++;
        // Parsed and written out again rather than copied, so that an item which Parse refuses
        // stops the loading instead of reaching a wheel.
        field->item = entry["item"].Item().ToString();
        field->weight = entry["weight"].Int();
        return field;
    });
}

Economy::Achievement ReadAchievement(const Entry& entry) {
    const auto readStep = [](const Entry& step) {
        return Economy::Achievement::Step{step["need"].Int(), step["reward"].Item()};
    };
    return {entry["title"].Texts(), entry["description"].Texts(), entry["steps"].List(readStep)};
}

void ReadRewards(const Entry& file, Economy& economy) {
    const Entry rewards = file["rewards"], roulette = file["roulette"], bank = file["piggy_bank"];
    economy.rewards = {.coinMinutes = rewards["coin_minutes"].Int(),
                       .coinClaims = rewards["coin_claims"].Int(),
                       .coinIntervalMinutes = rewards["coin_interval_minutes"].Int(),
                       .tickets = rewards["tickets"].Int(),
                       .ticketClaims = rewards["ticket_claims"].Int(),
                       .loginBonus = rewards["login_bonus"].List(&Entry::Item)};
    // The paid wheel's ids start at 101, so the two wheels share none as long as the free one has
    // at most 100 entries.
    economy.roulette = {roulette["free_spins"].Int(), roulette["paid_spins"].Int(), ReadWheel(roulette["free"], 1),
                        ReadWheel(roulette["paid"], 101)};
    // Filled by position: these are all ints, so the order must be that of the struct's members,
    // and the compiler would not notice a swap.
    economy.piggyBank = {bank["percent_of_spent"].Int(), bank["need"].Int(), bank["limit"].Int(),
                         bank["reset_days"].Int()};
    economy.achievements = file["achievements"].List(ReadAchievement, kAchievementCount);
}

void ReadShops(const Entry& file, Economy& economy) {
    const Entry guests = file["guests"], shop = file["shop"];
    // Exactly kTopRank - 1 prices, which is 7 for a top rank of 8, and one price factor per guest.
    economy.guests = {guests["percent_per_rank"].Int(), guests["rank_prices"].List(&Entry::Big, kTopRank - 1),
                      guests["price_factors"].List(&Entry::Int, kGuestCount)};
    const auto readProduct = [](const Entry& product) {
        return Economy::Product{product["id"].Int(), product["item"].Item(), product["diamonds"].Int()};
    };
    economy.shop = {shop["products"].List(readProduct), shop["tutorial_insurance"].Int(), shop["ticket_offer"].Int()};

    // Numbers the store products from 1 in file order, across all categories, so their order in
    // the file sets their sort_id.
    int order = 0;
    economy.storeProducts = file["store"]["products"].List([&](const Entry& entry) {
        const auto product = Shared<ProductMpo>::New();
        product->id = entry["id"].Int();
        product->product_id = entry["product_id"].Text();
        product->paid_volume = entry["paid"].Int();
        product->free_volume = entry["free"].Int();
        product->volume = product->paid_volume + product->free_volume;
        product->sort_id = ++order;
        product->sprite_name = entry["sprite"].Text();
        product->category = static_cast<ProductCategory>(entry["category"].Int());
        return product;
    });
}

Shared<NoticeDataMpo> ReadNotice(const Entry& entry) {
    const auto notice = Shared<NoticeDataMpo>::New();
    notice->id = entry["id"].Int();
    notice->type = entry["type"].Int();
    notice->title_jp = entry["title"]["jp"].Text();
    notice->title_en = entry["title"]["en"].Text();
    notice->text_jp = entry["text"]["jp"].Text();
    notice->text_en = entry["text"]["en"].Text();
    notice->image = entry["image"].TextOrEmpty();
    // The date must be written as a quoted string, since Text does not take TOML's own date type.
    // It is parsed while loading, so a bad one fails here under its name.
    const std::optional<DateTime> date = DateTime::TryParse(entry["date"].Text());
    if (!date) entry["date"].Fail();
    notice->insert_datetime = *date;
    return notice;
}

Shared<VersionMpo> ReadVersion(const Entry& entry) {
    const auto version = Shared<VersionMpo>::New();
    // Either bound may be left out and is then empty; force and both texts are required.
    version->min_ver = entry["min"].TextOrEmpty();
    version->max_ver = entry["max"].TextOrEmpty();
    version->force = entry["force"].Flag();
    version->text_jp = entry["text"]["jp"].Text();
    version->text_en = entry["text"]["en"].Text();
    return version;
}

// What the server only passes on to the game.
void ReadClientSettings(const Entry& file, Economy& economy) {
    const std::vector<int> times = file["review"]["times"].List(&Entry::Int, 3);
    GeneralMpo& review = economy.generals.Add();
    review.id = 1;
    review.int1 = times[0];
    review.int2 = times[1];
    review.int3 = times[2];

    GeneralMpo& bets = economy.generals.Add();
    bets.id = 2;
    // Made from the same entry as visits.betSteps, so the client and the server work from the same
    // steps: 1, 5 and 10 become "1_5_10".
    bets.string1 = Join(file["visits"]["bet_steps"].List([](const Entry& bet) { return ToText(bet.Int()); }), "_");

    const auto readRow = [](const Entry& row) {
        return Share(AdInfoMpo{row["spot"].Int(), row["type"].Int(), row["percent"].Int()});
    };
    economy.ads = Share(AdInfoesMpo{file["ads"]["rows"].List(readRow), file["ads"]["ver"].Int()});
    // The notices may be left out altogether, but an array that is present must not be empty,
    // because List refuses that. The same holds for the versions.
    economy.notices = file["notices"].Exists() ? file["notices"].List(ReadNotice) : RecordList<NoticeDataMpo>::Empty();
    if (file["versions"].Exists()) economy.versions = file["versions"].List(ReadVersion);
}

}  // namespace

Prize Prize::Parse(const std::string& text) {
    std::vector<int> numbers;
    // A part that is no number becomes -1, which the checks of id and amount below turn away.
    for (const std::string& part : Split(text, "_")) numbers.push_back(TryParseInt(part).value_or(-1));
    using enum ItemCategory;
    // Only these categories can be granted; any other ends in the exception, whatever its id and
    // amount. An id of 0 is accepted, an amount of 0 is not.
    for (const ItemCategory category : {Diamond, Coin, Chips, Insuarance, RevenuedCoin}) {
        if (numbers.size() == 3 && numbers[0] == static_cast<int>(category) && numbers[1] >= 0 && numbers[2] > 0) {
            return {category, numbers[1], numbers[2]};
        }
    }
    throw std::invalid_argument("Not an item that can be granted: " + text);
}

std::string Prize::ToString() const {
    return Format("{0}_{1}_{2}", category, id, amount);
}

const Economy::Level& Economy::At(int object, int level) const {
    // The level is clamped but the object is not: with a maxLevel of 50, level 53 reads index 49
    // and level 0 reads index 0, while an object outside the list throws std::out_of_range.
    return objects.at(object).at(std::clamp(level, 1, maxLevel) - 1);
}

Economy Economy::Load(const std::string& path) {
    // Has to stay alive until the last Read function returns, because the entries only point into
    // it. The finished Economy holds values of its own.
    const toml::table table = toml::parse_file(path);
    const Entry file(toml::node_view<const toml::node>(table), path + ":");
    const Entry start = file["start"];
    const auto readGift = [](const Entry& gift) { return Gift{gift.Texts(), gift["item"].Item()}; };

    Economy economy{};
    economy.start = {start["coins"].Int(), start["diamonds"].Int(), start["tickets"].Int(),
                     start["presents"].List(readGift)};
    economy.tickets = {file["tickets"]["recovery_minutes"].Int(), file["tickets"]["recovery_cap"].Int()};
    economy.takeover = {file["takeover"]["attempts"].Int(), file["takeover"]["lock_minutes"].Int()};
    ReadCasino(file["casino"], economy);
    ReadVisits(file["visits"], file["house"], economy);
    ReadRewards(file, economy);
    ReadShops(file, economy);
    ReadClientSettings(file, economy);
    return economy;
}

}  // namespace Backend
