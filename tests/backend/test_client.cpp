/*
 * Sends a player's requests as form posts over one kept connection and turns each answer into a
 * status and a body. Post adds the credential and encodes the fields, PostBody sends them, and
 * Register and Enter build on that. Register must come first, or a credential be given, because
 * later requests carry what it stores. A transport failure comes out as status 0, and the next
 * request opens a new connection.
 */
#include "backend/test_client.h"

#include <poll.h>
#include <sys/socket.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <csignal>

#include "core/format.h"
#include "core/strings.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// What a server may answer; a home screen with every present is far less.
constexpr std::size_t kLargestReply = 64 << 20;

// A kept connection that the server has closed meanwhile reads as ready.
bool IsClosedByPeer(tcp::socket& socket) {
    pollfd ready{socket.native_handle(), POLLIN, 0};
    // Timeout 0 makes this a look without a wait. Between requests the server has nothing to send,
    // so anything to read means the end of the connection.
    return poll(&ready, 1, 0) != 0;
}

}  // namespace

// One kept-alive connection, made again when the server has closed it.
struct TestClient::Connection {
    explicit Connection(const std::string& url) {
        const std::string place = url.substr(url.find("//") + 2);
        // The last colon splits off the port, as an IPv6 host has colons of its own. Its brackets
        // go below, since the resolver does not take them.
        const std::size_t colon = place.rfind(':');
        host = place.substr(0, colon);
        port = place.substr(colon + 1);
        if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
    }

    void Open(const std::string& source, int replySeconds) {
        const tcp::endpoint server = *tcp::resolver(io).resolve(host, port).begin();
        socket.open(server.protocol());
        if (!source.empty()) socket.bind({asio::ip::make_address(source), 0});
        socket.connect(server);
        socket.set_option(tcp::no_delay(true));
        const timeval patience{replySeconds, 0};
        setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // Bytes left over from the old connection would be read as the start of the next reply.
        buffer.clear();
    }

    void Close() {
        beast::error_code ignored;
        socket.close(ignored);
    }

    asio::io_context io;
    tcp::socket socket{io};
    beast::flat_buffer buffer;
    std::string host, port;
};

TestClient::TestClient(const std::string& url, std::string credential)
    : credential(std::move(credential)), connection_(std::make_unique<Connection>(url)) {
    // Holds for the whole process: a write to a closed socket or pipe then gives an error instead
    // of ending the tests.
    std::signal(SIGPIPE, SIG_IGN);
}

// Defined here, where Connection is complete, as unique_ptr needs that to destroy it.
TestClient::TestClient(TestClient&&) noexcept = default;
TestClient::~TestClient() = default;

Backend::Reply TestClient::PostBody(const std::string& operation, const std::string& body) {
    Connection& connection = *connection_;
    if (connection.socket.is_open() && IsClosedByPeer(connection.socket)) connection.Close();
    try {
        if (!connection.socket.is_open()) connection.Open(source, replySeconds);
        http::request<http::string_body> request(http::verb::post, "/Android/" + operation, 11);
        request.set(http::field::host, connection.host);
        request.set(http::field::content_type, "application/x-www-form-urlencoded");
        request.body() = body;
        request.keep_alive(true);
        request.prepare_payload();
        http::write(connection.socket, request);
        http::response_parser<http::string_body> reply;
        reply.body_limit(kLargestReply);
        http::read(connection.socket, connection.buffer, reply);
        if (!reply.get().keep_alive()) connection.Close();
        return {static_cast<int>(reply.get().result_int()), std::move(reply.get().body())};
    } catch (const std::exception&) {
        // The request is not sent again, so status 0 leaves open whether the server carried it
        // out.
        connection.Close();
        return {0};
    }
}

Backend::Reply TestClient::Post(const std::string& operation, Fields fields) {
    // emplace leaves a generate_id that the caller has set, so a test can send a different one.
    fields.emplace("generate_id", credential);
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(name + "=" + EscapeUri(value));
    return PostBody(operation, Join(pairs, "&"));
}

bool TestClient::IsRefused(const std::string& operation, Fields fields) {
    const Backend::Reply reply = Post(operation, std::move(fields));
    // 404 / 100 is 4, so it counts; 500 gives 5 and a lost reply 0, which do not.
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
    // insert keeps the names already in `others`: with add_fever set to 3 by the caller, 3 is sent
    // and not 0.
    others.insert({{"get_coin", win.ToString()},
                   {"use_chips", ToText(tickets)},
                   {"play_count", ToText(tickets)},
                   {"buy_count", "0"},
                   {"get_insurance", "0"},
                   {"add_fever", "0"}});
    return others;
}

TestClient::Fields TestClient::Purchase(const std::string& productId, const std::string& transactionId) {
    // The receipt is JSON inside a form field; the doubled braces are Format's way to write single
    // ones.
    return {{"product_type", "0"},
            {"product_id", productId},
            {"receipt",
             Format(R"({{"Store":"StandIn","TransactionID":"{0}","Payload":"{1}"}})", transactionId, productId)}};
}
