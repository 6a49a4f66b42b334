#pragma once

#include "core/statics.h"
#include "engine/flow/threads.h"
#include "server/client/web_request.h"

namespace Brightmoor::Controllers {

// An identical request is under way.
struct DuplicateRequest : std::runtime_error {
    DuplicateRequest() : std::runtime_error("同じ通信が走ってます") {}
};

// The base of the game's own controllers. A guarded request:
//
//   - fails at once, and shows nothing, while an identical one is under way;
//   - on any other failure, an `error` in the header included, opens the error dialog and then fails;
//   - on success sets the game clock, and gives a record that is present and has a header;
//   - succeeds only after the requests that were sent before it have ended. Each reply replaces the player's assets,
//     so a slow one that came last would put an old balance back.
class ControllerBase : public Kestrel::Network::ControllerBase {
public:
    // A place in the order of the guarded requests, held for as long as it lives: those sent after it wait until it
    // ends. Another request whose reply replaces the player's assets takes one too.
    class Turn {
    public:
        Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn();

        // Done once every turn before this one has ended.
        Task<> earlier;

    private:
        TaskSource<> ended_;
    };

    // Done once the guarded requests that are under way now have ended.
    static Task<> RequestsUnderWay() { return turnsUnderWay == 0 ? Task<>() : latest; }

protected:
    using Kestrel::Network::ControllerBase::ControllerBase;
    using FormFields = Kestrel::Network::FormFields;

    template <class T>
    Task<Shared<T>> AutoErrorDetectPostAsync(const std::string& functionName, FormFields formFields,
                                             int timeout = Kestrel::Network::kTimeoutSeconds) const {
        return Guarded<T>(url + "/" + functionName, std::move(formFields), timeout);
    }

private:
    // Holds a request's key for as long as it lives.
    class Connection {
    public:
        Connection(const std::string& address, const FormFields& formFields);
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection();

        // Done once every request before this one has ended.
        const Task<>& earlier() const { return turn_.earlier; }

    private:
        // Taken before the turn, so that a duplicate takes no place in the order.
        std::string key_;
        Turn turn_;
    };

    template <class T>
    static Task<Shared<T>> Guarded(std::string address, FormFields formFields, int timeout) {
        const Connection connection(address, formFields);
        try {
            const Shared<T> record = co_await Kestrel::Network::WebRequest::PostAsync<T>(address, formFields, timeout);
            Accept(record ? &*record : nullptr);
            co_await connection.earlier();
            co_return record;
        } catch (const std::exception&) {
            ReportConnectionError();
            throw;
        }
    }

    static void Accept(const MpoBase* record);
    static void ReportConnectionError();

    // The keys hold the real values of secret fields: never log one.
    static inline auto& connectionList = Static<std::vector<std::string>>();
    static inline auto& latest = Static<Task<>>();
    static inline int& turnsUnderWay = Static(0);
};

}  // namespace Brightmoor::Controllers
