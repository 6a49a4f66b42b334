// Speaks to a game server over HTTP as one player, with none of the game in between.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/api.h"
#include "server/records/codec.h"

class TestClient {
public:
    using Fields = std::map<std::string, std::string>;

    explicit TestClient(const std::string& url, std::string credential = {});
    TestClient(TestClient&&) noexcept;
    ~TestClient();

    // Status 0 when no reply came.
    Backend::Reply PostBody(const std::string& operation, const std::string& body);
    // Adds the credential unless the fields have one.
    Backend::Reply Post(const std::string& operation, Fields fields = {});

    // Throws unless the server carried it out.
    template <class Record>
    Shared<Record> Call(const std::string& operation, Fields fields = {}) {
        const Backend::Reply reply = Post(operation, std::move(fields));
        if (reply.status != 200) throw std::runtime_error(operation + ": HTTP " + std::to_string(reply.status));
        const Shared<Record> record = MessagePack::Deserialize<Record>(reply.body);
        if constexpr (std::is_base_of_v<MpoBase, Record>) {
            if (!record->baseParam->error.empty())
                throw std::runtime_error(operation + ": " + record->baseParam->error);
        }
        return record;
    }
    // By the header's error or by HTTP 4xx.
    bool IsRefused(const std::string& operation, Fields fields = {});

    Shared<InitializeMpo> Register(const std::string& name, const std::string& language = "English");
    Shared<HomeMpo> Home() { return Call<HomeMpo>("Home/Login"); }
    // Looks at the casino on offer and enters it.
    Shared<VisitSlotMpo> Enter();
    static Fields Totals(const BigInt& win, int tickets, Fields others = {});
    static Fields Purchase(const std::string& productId, const std::string& transactionId);

    std::string credential, publicId;
    // The local address to connect from, when not the system's choice: another of loopback's plays another machine.
    std::string source;
    // How long a reply may take before the request counts as unanswered.
    int replySeconds = 60;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
