/*
 * Turns a path and a form into a status and a serialized record. Operations maps names to rules
 * that Serve has wrapped, so that rules of different shapes share one signature. Handle looks the
 * name up, puts the version windows into the header, runs the wrapper and turns what it throws
 * into a status. The mutex guards the version list alone.
 */
#include "backend/api.h"

#include <map>

#include "backend/rules/rules.h"
#include "backend/secrets.h"
#include "core/log.h"
#include "server/records/codec.h"

namespace Backend {
namespace {

constexpr std::string_view kPlatformPrefix = "/Android/";

struct Call {
    World& world;
    const Form& form;
    BaseParamMpo header;
};

using Operation = std::function<std::string(Call&)>;

// The rule's first parameter picks the overload. A rule that takes the World runs without a
// player's turn.
template <class Record>
Record Apply(Record (*rule)(World&, const Form&), const Call& call) {
    return rule(call.world, call.form);
}

template <class Record>
Record Apply(Record (*rule)(Turn&, const Form&), const Call& call) {
    Record record;
    call.world.AsPlayer(call.form, [&](Turn& turn) { record = rule(turn, call.form); });
    return record;
}

template <class Record, class Scope>
Operation Serve(Record (*rule)(Scope&, const Form&)) {
    return [rule](Call& call) {
        if constexpr (std::is_base_of_v<MpoBase, Record>) {
            // Stands outside the try, so that a refusal still has a record to send: a default one,
            // with the reason in its header and status 200.
            Record record;
            try {
                record = Apply(rule, call);
            } catch (const Refusal& refusal) {
                call.header.error = refusal.what();
            }
            // An answer that is given again keeps its time.
            const DateTime given = record.baseParam->server_datetime;
            // An unset time takes the clock's. The header must be complete before it goes into the
            // record that is serialized.
            call.header.server_datetime = given == DateTime() ? call.world.clock.UtcNow() : given;
            record.baseParam = Share(call.header);
            return MessagePack::Serialize(record);
        } else {
            // There is no header to hold a refusal, so it passes on to Handle and becomes a 400.
            return MessagePack::Serialize(Apply(rule, call));
        }
    };
}

// For rules with nothing to tell: success is a 200 with an empty body.
Operation Serve(void (*rule)(Turn&, const Form&)) {
    return [rule](Call& call) {
        call.world.AsPlayer(call.form, [&](Turn& turn) { rule(turn, call.form); });
        return std::string();
    };
}

const std::map<std::string_view, Operation>& Operations() {
    using namespace Rules;
    // Built once, at the first call, and only read after that, so lookups from several threads
    // need no lock. The keys view literals, which last as long as the program. An operation
    // without a line here gets 404.
    static const std::map<std::string_view, Operation> operations = {
        {"Initialize/Register", Serve(Register)},
        {"Initialize/Login", Serve(Login)},
        {"Home/Login", Serve(EnterHome)},
        {"Home/CollectCoin", Serve(CollectCoin)},
        {"Home/CollectSlotsCoin", Serve(CollectSlotsCoin)},
        {"Home/CollectCoinInDebugMode", Serve(CollectCoinInDebugMode)},
        {"Home/UpdateUserInfo", Serve(UpdateUserInfo)},
        {"Home/GetLoginBonus", Serve(GetLoginBonus)},
        {"Home/ConfirmPayout", Serve(ConfirmPayout)},
        {"Home/LoadNotice", Serve(LoadNotice)},
        {"Home/LevelUp", Serve(LevelUp)},
        {"Home/GetRevenueReward", Serve(GetRevenueReward)},
        {"Home/GetChipsReward", Serve(GetChipsReward)},
        {"Home/RequestDeleteAccount", Serve(DeleteAccount)},
        {"Visit/LoadCasinoData", Serve(LoadCasinoData)},
        {"Visit/Decision", Serve(Decision)},
        {"Visit/Result", Serve(Result)},
        {"Shop/LoadShopData", Serve(LoadShopData)},
        {"Shop/Buy", Serve(Buy)},
        {"Present/LoadPresentData", Serve(LoadPresentData)},
        {"Present/GetPresent", Serve(GetPresent)},
        {"Present/GetAllPresent", Serve(GetAllPresent)},
        {"Roulette/LoadData", Serve(LoadRoulette)},
        {"Roulette/Play", Serve(PlayRoulette)},
        {"Roulette/Reset", Serve(ResetRoulette)},
        {"Achieve/Collect", Serve(CollectAchievement)},
        {"Achieve/CollectAll", Serve(CollectAllAchievements)},
        {"Achieve/Reset", Serve(ResetAchievement)},
        {"Achieve/ResetAll", Serve(ResetAllAchievements)},
        {"Takeover/Register", Serve(RegisterTakeover)},
        {"Takeover/ChangePassword", Serve(ChangePassword)},
        {"Takeover/Load", Serve(LoadTakeover)},
        {"Purchase/GetProductList", Serve(GetProducts)},
        {"Purchase/GetProducts", Serve(GetProducts)},
        {"Purchase/GetPurchaseProductStatus", Serve(GetPurchaseStatus)},
        {"Purchase/ApplyPurchaseProduct", Serve(ApplyPurchase)},
        {"Purchase/DebugApplyPurchaseProduct", Serve(DebugApplyPurchase)},
        {"Purchase/GetPurchaseSubscriptionUserStatus", Serve(GetSubscriptions)},
        {"Ad/GetAdList", Serve(GetAdList)},
        {"Feedback/InsertFeedback", Serve(InsertFeedback)},
        {"InstallReferrer/InsertInstallReferrerHistory", Serve(InsertReferrer)},
    };
    return operations;
}

}  // namespace

Reply Api::Handle(std::string_view path, std::string_view body, std::string_view caller) {
    // "/Android/Shop/Buy" is looked up as "Shop/Buy". A path without the prefix becomes the empty
    // name, which is not in the table, and so gets 404 too.
    const auto found =
        Operations().find(path.starts_with(kPlatformPrefix) ? path.substr(kPlatformPrefix.size()) : std::string_view());
    if (found == Operations().end()) return {404, "Unknown operation"};
    try {
        const Form form(body, std::string(caller));
        Call call{world_, form};
        {
            // Held for this assignment alone. The rule runs after the release, so a slow one does
            // not keep other requests waiting here.
            const std::scoped_lock lock(mutex_);
            call.header.versions = versions_;
        }
        return {200, found->second(call)};
    } catch (const Refusal& refusal) {
        return {400, refusal.what()};
    } catch (const Secrets::Busy& busy) {
        return {503, busy.what()};
    } catch (const std::exception& failure) {
        // Handlers are tried in order, so this general one must stay last. The caller gets a fixed
        // text, and the cause goes to the log.
        Log::Error("The server failed at {0}: {1}", found->first, failure);
        return {500, "The server failed"};
    }
}

void Api::SetVersions(RecordList<VersionMpo> versions) {
    // The same lock as in Handle, so that no request reads the list while it is being replaced.
    const std::scoped_lock lock(mutex_);
    versions_ = std::move(versions);
}

}  // namespace Backend
