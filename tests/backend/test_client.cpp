#include "backend/test_client.h"

#include <httplib.h>

#include "core/format.h"
#include "core/strings.h"

TestClient::TestClient(const std::string& url, std::string credential)
    : credential(std::move(credential)), http_(std::make_unique<httplib::Client>(url)) {
    std::signal(SIGPIPE, SIG_IGN);
    http_->set_keep_alive(true);
    http_->set_tcp_nodelay(true);
    http_->set_read_timeout(60);
}

TestClient::TestClient(TestClient&&) noexcept = default;
TestClient::~TestClient() = default;

Backend::Reply TestClient::PostBody(const std::string& operation, const std::string& body) {
    const httplib::Result result = http_->Post("/Android/" + operation, body, "application/x-www-form-urlencoded");
    return result ? Backend::Reply{result->status, result->body} : Backend::Reply{0};
}

Backend::Reply TestClient::Post(const std::string& operation, Fields fields) {
    fields.emplace("generate_id", credential);
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(name + "=" + EscapeUri(value));
    return PostBody(operation, Join(pairs, "&"));
}

bool TestClient::IsRefused(const std::string& operation, Fields fields) {
    const Backend::Reply reply = Post(operation, std::move(fields));
    if (reply.status != 200) return reply.status / 100 == 4;
    return !MessagePack::Deserialize<MpoBase>(reply.body)->baseParam->error.empty();
}

Shared<InitializeMpo> TestClient::Register(const std::string& name, const std::string& language) {
    const auto reply =
        Call<InitializeMpo>("Initialize/Register", {{"name", name}, {"icon", "2"}, {"language", language}});
    credential = reply->user->generate_id;
    publicId = reply->user->public_id;
    return reply;
}

Shared<VisitSlotMpo> TestClient::Enter() {
    Call<VisitCasinoMpo>("Visit/LoadCasinoData", {{"change_casino", "0"}});
    return Call<VisitSlotMpo>("Visit/Decision");
}

TestClient::Fields TestClient::Totals(const BigInt& win, int tickets, Fields others) {
    others.insert({{"get_coin", win.ToString()},
                   {"use_chips", ToText(tickets)},
                   {"play_count", ToText(tickets)},
                   {"buy_count", "0"},
                   {"get_insurance", "0"},
                   {"add_fever", "0"}});
    return others;
}

TestClient::Fields TestClient::Purchase(const std::string& productId, const std::string& transactionId) {
    return {{"product_type", "0"},
            {"product_id", productId},
            {"receipt",
             Format(R"({{"Store":"StandIn","TransactionID":"{0}","Payload":"{1}"}})", transactionId, productId)}};
}
