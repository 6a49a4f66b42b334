/*
 * Keeps the books for guarded requests: connectionList refuses duplicates, and the chain of turns
 * makes requests end in the order they were sent. Accept then checks a reply's header and sets the
 * clock.
 */
#include "server/client/controller_base.h"

#include <algorithm>

#include "foundation/task_custom.h"
#include "foundation/timer.h"
#include "server/client/error_handler.h"

namespace Brightmoor::Controllers {

namespace {

std::string KeyOf(const std::string& address, const Kestrel::Network::FormFields& formFields,
                  const std::vector<std::string>& underWay) {
    // The values are part of the key, so one operation may run twice at once with different
    // fields.
    std::string key = address;
    for (const auto& [name, value] : formFields) key += ", " + name + ":" + value;
    if (std::ranges::count(underWay, key) > 0) throw DuplicateRequest();
    return key;
}

}  // namespace

ControllerBase::Turn::Turn() : earlier(RequestsUnderWay()) {
    // A turn that ends first still holds its place until those before it have ended too.
    latest = WhenAll({earlier, ended_.GetTask()});
    ++turnsUnderWay;
}

// The count drops first, so code that runs on the result no longer counts this turn.
ControllerBase::Turn::~Turn() {
    --turnsUnderWay;
    ended_.SetResult();
}

ControllerBase::Connection::Connection(const std::string& address, const FormFields& formFields)
    : key_(KeyOf(address, formFields, connectionList)) {
    connectionList.push_back(key_);
}

// Keys in the list are unique, so this removes only its own.
ControllerBase::Connection::~Connection() {
    std::erase(connectionList, key_);
}

void ControllerBase::Accept(const MpoBase* record) {
    if (!record) {
        ReportConnectionError();
        throw std::runtime_error("データがNullです");
    }
    if (!record->baseParam) throw std::runtime_error("The reply has no header");
    const BaseParamMpo& header = *record->baseParam;
    if (!header.error.empty()) {
        if (!TaskCustom::IsAppQuit) ErrorHandler::DataConsistencyError();
        throw std::runtime_error("エラー: " + header.error);
    }
    // A default DateTime means that the header gave no time, and the clock is left as it was.
    if (header.server_datetime != DateTime()) Timer::SetNowDateTime(header.server_datetime);
}

void ControllerBase::ReportConnectionError() {
    if (!TaskCustom::IsAppQuit) ErrorHandler::ConnectionError();
}

}  // namespace Brightmoor::Controllers
