#include "backend/http_listener.h"

#include <sys/resource.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "backend/api.h"
#include "core/format.h"
#include "core/log.h"

namespace Backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr std::size_t kLargestBody = 64 * 1024;
constexpr std::size_t kLargestHeader = 8 * 1024;
constexpr std::size_t kMostFields = 64;
// What one connection reads ahead of its parser.
constexpr std::size_t kLargestBuffer = kLargestHeader + kLargestBody + 4096;
constexpr int kRequestsPerConnection = 1000;
constexpr auto kWriteDeadline = 10s;
// What a peer still sends after a refusal is read and dropped for a moment: closing with it unread would reset the
// connection, and the peer might lose the answer.
constexpr auto kLingerDeadline = 1s;
constexpr std::size_t kLingerBytes = 256 * 1024;
// The files that the process keeps besides its connections: the database, its journal, the log.
constexpr int kOtherFiles = 64;

// A client of IPv6 has a /64 of its own, so that is what counts as one address.
std::string AddressOf(const tcp::endpoint& peer) {
    const asio::ip::address address = peer.address();
    if (address.is_v4()) return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

int MostConnections(int wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    return std::max(1, std::min(wanted, static_cast<int>(files.rlim_cur) - kOtherFiles));
}

struct Refused {
    http::status status;
    std::string_view reason;
};

std::optional<Refused> RefusalOf(const beast::error_code& error) {
    if (error == http::error::header_limit) return Refused{http::status::request_header_fields_too_large, "Too large"};
    if (error == http::error::body_limit) return Refused{http::status::payload_too_large, "Too large"};
    if (error == http::error::bad_transfer_encoding) return Refused{http::status::bad_request, "Bad framing"};
    if (error == http::error::partial_message || error == http::error::end_of_stream) return std::nullopt;
    if (error.category() == make_error_code(http::error::bad_method).category()) {
        return Refused{http::status::bad_request, "Bad request"};
    }
    return std::nullopt;
}

template <class Fields>
std::optional<Refused> RefusalOf(const http::request_header<Fields>& header) {
    if (std::distance(header.begin(), header.end()) > static_cast<std::ptrdiff_t>(kMostFields)) {
        return Refused{http::status::request_header_fields_too_large, "Too many fields"};
    }
    if (header.method() != http::verb::post) return Refused{http::status::method_not_allowed, "Only POST"};
    if (header.count(http::field::transfer_encoding) > 0) return Refused{http::status::length_required, "No length"};
    const auto length = header.equal_range(http::field::content_length);
    if (std::distance(length.first, length.second) > 1 ||
        (length.first != length.second && length.first->value().find(',') != beast::string_view::npos)) {
        return Refused{http::status::bad_request, "Bad framing"};
    }
    if (header.count(http::field::content_encoding) > 0) {
        return Refused{http::status::unsupported_media_type, "No encoding"};
    }
    const auto expect = header.find(http::field::expect);
    if (expect != header.end() && !beast::iequals(expect->value(), "100-continue")) {
        return Refused{http::status::expectation_failed, "Unknown expectation"};
    }
    return std::nullopt;
}

}  // namespace

class HttpListener::Server {
public:
    Server(Api& api, const std::string& address, int wantedPort, const Limits& limits)
        : api_(api),
          limits_(limits),
          mostConnections_(MostConnections(limits.connections)),
          io_(std::max(1, limits.threads)) {
        try {
            const tcp::endpoint endpoint = *tcp::resolver(io_).resolve(address, std::to_string(wantedPort)).begin();
            acceptor_.open(endpoint.protocol());
            // Not SO_REUSEPORT, under which a second server would quietly take half of the players.
            acceptor_.set_option(tcp::acceptor::reuse_address(true));
            acceptor_.bind(endpoint);
            acceptor_.listen(asio::socket_base::max_listen_connections);
        } catch (const std::exception&) {
            throw std::runtime_error(Format("Cannot listen on {0}:{1}", address, wantedPort));
        }
        port = acceptor_.local_endpoint().port();
        Accept();
        for (int i = 0; i < std::max(1, limits.threads); ++i) threads_.emplace_back([this] { Run(); });
    }

    ~Server();

    int port = 0;

private:
    class Connection;

    void Run() {
        while (true) {
            try {
                io_.run();
                return;
            } catch (const std::exception& failure) {
                // The connection whose handler threw is gone with that handler.
                Log::Error("A connection failed: {0}", failure);
            }
        }
    }

    void Accept() {
        // Each connection's handlers run one after another, on a strand of its own.
        acceptor_.async_accept(asio::make_strand(io_), [this](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !acceptor_.is_open()) return;
            if (error) {
                // Out of files, most likely: the open connections go on, and this tries again soon.
                retry_.expires_after(100ms);
                retry_.async_wait([this](beast::error_code waited) {
                    if (!waited) Accept();
                });
                return;
            }
            Admit(std::move(socket));
            Accept();
        });
    }

    void Admit(tcp::socket socket);

    // A connection from there is gone.
    void Forget(const std::string& address) {
        const std::scoped_lock lock(mutex_);
        --open_;
        const auto count = perAddress_.find(address);
        if (--count->second == 0) perAddress_.erase(count);
    }

    Api& api_;
    const Limits limits_;
    const int mostConnections_;
    std::mutex mutex_;
    std::map<std::string, int, std::less<>> perAddress_;
    int open_ = 0;

    asio::io_context io_;
    const asio::executor_work_guard<asio::io_context::executor_type> keepRunning_ = asio::make_work_guard(io_);
    // The acceptor's handlers run one after another.
    const asio::strand<asio::io_context::executor_type> door_ = asio::make_strand(io_);
    tcp::acceptor acceptor_{door_};
    asio::steady_timer retry_{door_};
    std::vector<std::thread> threads_;
};

// One peer's connection: it reads a request, carries it out, writes the answer, and then reads the next one.
class HttpListener::Server::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Server& server, tcp::socket socket, std::string address)
        : server_(server), stream_(std::move(socket)), address_(std::move(address)) {}

    ~Connection() { server_.Forget(address_); }

    void Start() { ReadHeader(server_.limits_.headerDeadline); }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
    }

private:
    void ReadHeader(std::chrono::milliseconds deadline) {
        parser_.emplace();
        parser_->header_limit(kLargestHeader);
        parser_->body_limit(kLargestBody);
        stream_.expires_after(deadline);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code error, auto) { self->OnHeader(error); });
    }

    void OnHeader(const beast::error_code& error) {
        if (error) return Fail(error);
        if (const auto refusal = RefusalOf(parser_->get())) return Refuse(*refusal);
        stream_.expires_after(server_.limits_.bodyDeadline);
        if (parser_->get().count(http::field::expect) == 0) return ReadBody();
        // The game's library waits a second for this before it sends a body of more than 1 KB.
        static constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(stream_, asio::buffer(kGoOn), [self = shared_from_this()](beast::error_code written, auto) {
            written ? self->Close() : self->ReadBody();
        });
    }

    void ReadBody() {
        // A body that came with its headers is taken at once: an operation that completes at once would wake another
        // thread to finish it.
        beast::error_code error;
        while (!parser_->is_done() && buffer_.size() > 0 && !error)
            buffer_.consume(parser_->put(buffer_.data(), error));
        if (error && error != http::error::need_more) return Fail(error);
        if (parser_->is_done()) return Carry();
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, auto) {
            error ? self->Fail(error) : self->Carry();
        });
    }

    void Carry() {
        stream_.expires_never();
        ++requests_;
        std::string target(parser_->get().target());
        std::string body = std::move(parser_->get().body());
        isKeptAlive_ = parser_->get().keep_alive() && requests_ < kRequestsPerConnection;
        version_ = parser_->get().version();
        parser_.reset();
        if (buffer_.size() == 0) buffer_.shrink_to_fit();
        // This holds one of the threads; the others go on serving every other connection meanwhile.
        Reply reply;
        try {
            reply = server_.api_.Handle(target, body, address_);
        } catch (const std::exception&) {
            reply = {500, "The server failed"};
        }
        Finish(Serialize(reply.status, reply.body, isKeptAlive_, version_), isKeptAlive_);
    }

    // The status line and headers of a reply, and its body.
    static std::string Serialize(int status, std::string_view body, bool isKeptAlive, unsigned version) {
        const bool isOld = version < 11;
        const beast::string_view reason = http::obsolete_reason(static_cast<http::status>(status));
        return Format("HTTP/1.1 {0} {1}\r\nContent-Type: {2}\r\nContent-Length: {3}\r\n{4}\r\n", status,
                      std::string_view(reason.data(), reason.size()),
                      status == 200 ? "application/x-msgpack" : "text/plain", body.size(),
                      !isKeptAlive ? "Connection: close\r\n"
                      : isOld      ? "Connection: keep-alive\r\n"
                                   : "") +
               std::string(body);
    }

    // Sends a reply, and goes on with the connection.
    void Finish(std::string reply, bool isKeptAlive) {
        // What the socket takes at once is sent from here, for the same reason.
        const ssize_t sent =
            send(stream_.socket().native_handle(), reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return Close();
        if (sent == std::ssize(reply)) return Next(isKeptAlive);
        unsent_ = reply.substr(static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
        stream_.expires_after(kWriteDeadline);
        asio::async_write(stream_, asio::buffer(unsent_),
                          [self = shared_from_this(), isKeptAlive](beast::error_code error, auto) {
                              self->unsent_ = {};
                              error ? self->Close() : self->Next(isKeptAlive);
                          });
    }

    void Next(bool isKeptAlive) { isKeptAlive ? ReadHeader(server_.limits_.keepAlive) : Linger(); }

    void Fail(const beast::error_code& error) {
        const std::optional<Refused> refusal = RefusalOf(error);
        refusal ? Refuse(*refusal) : Close();
    }

    void Refuse(const Refused& refusal) {
        if (parser_) version_ = parser_->is_header_done() ? parser_->get().version() : 11;
        parser_.reset();
        Finish(Serialize(static_cast<int>(refusal.status), refusal.reason, false, version_), false);
    }

    void Linger() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        buffer_.clear();
        stream_.expires_after(kLingerDeadline);
        Drain();
    }

    void Drain() {
        stream_.async_read_some(buffer_.prepare(4096), [self = shared_from_this()](beast::error_code error, auto size) {
            self->drained_ += size;
            if (error || self->drained_ > kLingerBytes) return self->Close();
            self->Drain();
        });
    }

    Server& server_;
    beast::tcp_stream stream_;
    const std::string address_;
    beast::flat_buffer buffer_{kLargestBuffer};
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string unsent_;
    unsigned version_ = 11;
    int requests_ = 0;
    bool isKeptAlive_ = false;
    std::size_t drained_ = 0;
};

HttpListener::Server::~Server() {
    // Requests being carried out finish; every connection closes with the context.
    io_.stop();
    for (std::thread& thread : threads_) thread.join();
}

void HttpListener::Server::Admit(tcp::socket socket) {
    beast::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;
    std::string address = AddressOf(peer);
    {
        const std::scoped_lock lock(mutex_);
        int& count = perAddress_[address];
        // Turned away by closing, which costs the least.
        if (open_ >= mostConnections_ || count >= limits_.connectionsPerAddress) {
            if (count == 0) perAddress_.erase(address);
            return;
        }
        ++count;
        ++open_;
    }
    socket.set_option(tcp::no_delay(true), error);
    std::shared_ptr<Connection> connection;
    try {
        connection = std::make_shared<Connection>(*this, std::move(socket), address);
    } catch (const std::exception&) {
        Forget(address);
        throw;
    }
    connection->Start();
}

HttpListener::HttpListener(Api& api, const std::string& address, int port, const Limits& limits)
    : server_(std::make_unique<Server>(api, address, port, limits)) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return server_->port;
}

}  // namespace Backend
