/*
 * Tests a server record rule by rule, stopping at the first that fails, so that later rules and
 * the callers can dereference what earlier ones have established.
 */
#include "home/home_record.h"

#include <algorithm>

#include "server/client/error_handler.h"

namespace {

// Counts the types by the value of the last one, so a type added after Fountain must replace it
// here.
constexpr int kObjectTypes = static_cast<int>(CasinoObjectType::Fountain);

void Require(bool holds, const char* what) {
    if (holds) return;
    ErrorHandler::DataConsistencyError();
    throw std::runtime_error(std::string("The home record has no sound ") + what);
}

template <class T>
bool HasNoGaps(const RecordList<T>& list) {
    return std::ranges::all_of(list, [](const Shared<T>& entry) { return static_cast<bool>(entry); });
}

template <class T>
bool IsWhole(const RecordList<T>& list) {
    return !list.IsAbsent() && HasNoGaps(list);
}

bool HasTutorialState(const UserAssetsMpo& assets) {
    try {
        // Called only for its exception. Turning that into false lets Require report the bad state
        // like other faults in the record; other exceptions pass through.
        assets.GetTutorialState();
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace

void RequireSoundCasino(const HomeMpo& home) {
    Require(static_cast<bool>(home.assets), "assets");
    Require(home.achieve && IsWhole(home.achieve->datas), "achievements");
    Require(IsWhole(home.objects) && home.objects.Count() == kObjectTypes, "objects");
    for (int id = 1; const Shared<CasinoObjectMpo>& object : home.objects) {
        // Ids and types both count from 1 in list order, so objects[0] must have id 1 and type 1.
        Require(object->id == id && static_cast<int>(object->type) == id, "order of objects");
        ++id;
    }
}

void RequireSoundHome(const HomeMpo& home) {
    RequireSoundCasino(home);
    Require(HasTutorialState(*home.assets), "tutorial state");
    Require(IsWhole(home.npcs), "guests");
    Require(IsWhole(home.presents), "presents");
    Require(home.notice && IsWhole(home.notice->datas), "notices");
    // No list of visits means that there were none.
    Require(HasNoGaps(home.customers), "visits");
}
