#include "backend/http_listener.h"

#include <malloc.h>
#include <sys/resource.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <list>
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
constexpr std::size_t kBodyPart = 16 * 1024;
constexpr int kAcceptsAtOnce = 64;
constexpr auto kWriteDeadline = 10s;
// What a peer still sends after a refusal is read and dropped for a moment: closing with it unread would reset the
// connection, and the peer might lose the answer.
constexpr auto kLingerDeadline = 1s;
constexpr std::size_t kLingerBytes = 256 * 1024;
// The files that the process keeps besides its connections: the database, its journal, the log, and the connections
// that have given up their place and are still closing.
constexpr int kOtherFiles = 64;
// After this many connections have closed, the memory that they let go is handed back to the system, at most once in
// this span: the allocator keeps it otherwise, and a burst of slow requests would leave the process that large.
constexpr int kClosesBeforeTrim = 64;
constexpr auto kTrimPeriod = 1s;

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

// What the process may open, or 0 for no limit.
long FileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return 0;
    return static_cast<long>(files.rlim_cur);
}

int MostConnections(int wanted) {
    const long files = FileLimit();
    if (files == 0) return wanted;
    return static_cast<int>(std::max(1L, std::min<long>(wanted, files - kOtherFiles)));
}

void HandBackMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

struct Refused {
    http::status status;
    std::string_view reason;
};

constexpr Refused kTooManyUnfinished{http::status::service_unavailable, "Too many unfinished requests"};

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
        Trim();
        for (int i = 0; i < std::max(1, limits.threads); ++i) threads_.emplace_back([this] { Run(); });
    }

    ~Server();

    int port = 0;

private:
    class Connection;
    // Each connection's one node is in a queue or parked in the connection itself, and moves under the mutex.
    using Queue = std::list<Connection*>;

    // Where a connection stands, for making room. One that is answering is in neither queue.
    enum class Stage {
        // Kept alive with nothing of its next request yet, or lingering after its last answer.
        Waiting,
        // Its request has begun to arrive, or it has just connected.
        Arriving,
        Answering,
    };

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
            // Each accept waits its turn among every connection's handlers, so the ones that wait already are taken
            // now: a backlog that overflows drops newcomers' connects, which try again only a second later.
            acceptor_.non_blocking(true, error);
            for (int i = 0; i < kAcceptsAtOnce && !error; ++i) {
                tcp::socket next(asio::make_strand(io_));
                acceptor_.accept(next, error);
                if (!error) Admit(std::move(next));
            }
            Accept();
        });
    }

    // Now and then, once enough connections have closed.
    void Trim() {
        trim_.expires_after(kTrimPeriod);
        trim_.async_wait([this](beast::error_code error) {
            if (error) return;
            if (closedSinceTrim_.load() >= kClosesBeforeTrim) {
                closedSinceTrim_ = 0;
                HandBackMemory();
            }
            Trim();
        });
    }

    void Admit(tcp::socket socket);
    // Moves a connection to the back of that stage's queue. False when it has been dropped meanwhile.
    bool Enter(Connection& connection, Stage stage);
    // What a connection's request holds now, while it arrives. Past the budget the oldest requests are refused,
    // this one too if it is among them. False when it has been dropped.
    bool Charge(Connection& connection, std::size_t bytes);
    // A connection is gone.
    void Forget(Connection& connection);

    // These hold the mutex. What they drop is kept alive in `dropped` until it is let go.
    bool MakeRoom(std::vector<std::shared_ptr<Connection>>& dropped);
    void Drop(Connection& connection, bool isRefused, bool isAlive = true);
    // To the back of that queue, or parked when none.
    void Move(Connection& connection, Queue* queue);
    void Leave(Connection& connection) { Move(connection, nullptr); }
    void Uncount(Connection& connection);

    Api& api_;
    const Limits limits_;
    const int mostConnections_;
    std::mutex mutex_;
    std::map<std::string, int, std::less<>> perAddress_;
    int open_ = 0;
    std::size_t unfinished_ = 0;
    // Each from the one that entered its stage first.
    Queue waiting_, arriving_;
    bool isFullSaid_ = false;
    std::atomic<int> closedSinceTrim_ = 0;

    asio::io_context io_;
    const asio::executor_work_guard<asio::io_context::executor_type> keepRunning_ = asio::make_work_guard(io_);
    // The acceptor's handlers run one after another.
    const asio::strand<asio::io_context::executor_type> door_ = asio::make_strand(io_);
    tcp::acceptor acceptor_{door_};
    asio::steady_timer retry_{door_};
    asio::steady_timer trim_{door_};
    std::vector<std::thread> threads_;
};

// One peer's connection: it reads a request, carries it out, writes the answer, and then reads the next one.
class HttpListener::Server::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Server& server, tcp::socket socket, std::string address)
        : server_(server), stream_(std::move(socket)), address_(std::move(address)) {}

    ~Connection() { server_.Forget(*this); }

    void Start() {
        asio::post(stream_.get_executor(), [self = shared_from_this()] {
            self->ReadHeader(self->server_.limits_.headerDeadline, Stage::Arriving);
        });
    }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
    }

    // On any thread: the server has given this connection's place or its bytes to others. It is closed, or refused
    // when `isRefused`, as soon as its read is cancelled.
    void Drop(bool isRefused) {
        isRefused_ = isRefused;
        isDropped_ = true;
        asio::post(stream_.get_executor(), [self = shared_from_this()] {
            beast::error_code ignored;
            if (!self->isDropHeard_) self->stream_.socket().cancel(ignored);
        });
    }

private:
    friend class Server;

    void ReadHeader(std::chrono::milliseconds deadline, Stage stage) {
        parser_.emplace();
        parser_->header_limit(kLargestHeader);
        parser_->body_limit(kLargestBody);
        headerBytes_ = 0;
        stream_.expires_after(deadline);
        // The next request may have come with the last one.
        if (buffer_.size() > 0) stage = Stage::Arriving;
        if (!server_.Enter(*this, stage)) return HearDrop();
        if (buffer_.size() == 0) return Read();
        asio::post(stream_.get_executor(), [self = shared_from_this()] { self->Parse(); });
    }

    void Read() {
        std::size_t size = beast::read_size(buffer_, 65536);
        // A body is read in larger parts than headers, and no further than its end.
        if (size > 0 && parser_->is_header_done()) {
            const std::size_t rest = parser_->content_length_remaining().value_or(0);
            size = std::min(std::max(size, std::min(rest, kBodyPart)), buffer_.max_size() - buffer_.size());
        }
        if (size == 0) return Refuse({http::status::payload_too_large, "Too large"});
        stream_.async_read_some(buffer_.prepare(size), [self = shared_from_this()](beast::error_code error, auto size) {
            self->OnRead(error, size);
        });
    }

    void OnRead(const beast::error_code& error, std::size_t size) {
        buffer_.commit(size);
        if (isDropped_) return HearDrop();
        if (error) return Fail(error);
        Parse();
    }

    // Gives the parser what has come, and goes on with what it then has.
    void Parse() {
        if (isDropped_) return HearDrop();
        beast::error_code error;
        const bool wasHeaderDone = parser_->is_header_done();
        while (!parser_->is_done() && buffer_.size() > 0 && !error) {
            buffer_.consume(parser_->put(buffer_.data(), error));
            if (!wasHeaderDone && parser_->is_header_done()) break;
        }
        if (error && error != http::error::need_more) return Fail(error);
        if (!wasHeaderDone && parser_->is_header_done()) return OnHeader();
        if (parser_->is_done()) return Carry();
        // A body that waits for its rest holds only what it has of itself.
        if (wasHeaderDone && buffer_.size() == 0) buffer_.shrink_to_fit();
        if (!server_.Charge(*this, Held())) return HearDrop();
        Read();
    }

    // What this connection's request holds so far.
    std::size_t Held() const {
        return buffer_.capacity() + headerBytes_ + (parser_ ? parser_->get().body().capacity() : 0);
    }

    void OnHeader() {
        if (const auto refusal = RefusalOf(parser_->get())) return Refuse(*refusal);
        for (const auto& field : parser_->get()) headerBytes_ += field.name_string().size() + field.value().size();
        stream_.expires_after(server_.limits_.bodyDeadline);
        if (parser_->get().count(http::field::expect) == 0) return Parse();
        // The game's library waits a second for this before it sends a body of more than 1 KB.
        static constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(stream_, asio::buffer(kGoOn), [self = shared_from_this()](beast::error_code written, auto) {
            written ? self->Close() : self->Parse();
        });
    }

    void Carry() {
        if (!server_.Enter(*this, Stage::Answering)) return HearDrop();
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
        Finish(Serialize(reply.status, reply.body, isKeptAlive_, version_, false), isKeptAlive_);
    }

    // The status line and headers of a reply, and its body unless it answers a HEAD.
    static std::string Serialize(int status, std::string_view body, bool isKeptAlive, unsigned version, bool isHead) {
        const bool isOld = version < 11;
        const beast::string_view reason = http::obsolete_reason(static_cast<http::status>(status));
        return Format("HTTP/1.1 {0} {1}\r\nContent-Type: {2}\r\nContent-Length: {3}\r\n{4}{5}\r\n", status,
                      std::string_view(reason.data(), reason.size()),
                      status == 200 ? "application/x-msgpack" : "text/plain", body.size(),
                      status == 405 ? "Allow: POST\r\n" : "",
                      !isKeptAlive ? "Connection: close\r\n"
                      : isOld      ? "Connection: keep-alive\r\n"
                                   : "") +
               (isHead ? std::string() : std::string(body));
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

    void Next(bool isKeptAlive) { isKeptAlive ? ReadHeader(server_.limits_.keepAlive, Stage::Waiting) : Linger(); }

    void Fail(const beast::error_code& error) {
        const std::optional<Refused> refusal = RefusalOf(error);
        refusal ? Refuse(*refusal) : Close();
    }

    // What was decided elsewhere is carried out here, once.
    void HearDrop() {
        if (isDropHeard_) return;
        isDropHeard_ = true;
        isRefused_ ? Refuse(kTooManyUnfinished) : Close();
    }

    void Refuse(const Refused& refusal) {
        bool isHead = false;
        if (parser_) {
            version_ = parser_->is_header_done() ? parser_->get().version() : 11;
            isHead = parser_->is_header_done() && parser_->get().method() == http::verb::head;
        }
        parser_.reset();
        server_.Enter(*this, Stage::Answering);
        Finish(Serialize(static_cast<int>(refusal.status), refusal.reason, false, version_, isHead), false);
    }

    void Linger() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        buffer_.clear();
        buffer_.shrink_to_fit();
        // Lingering gives way to a newcomer like a connection that waits.
        if (!server_.Enter(*this, Stage::Waiting) && !isDropHeard_) return Close();
        stream_.expires_after(kLingerDeadline);
        Drain();
    }

    void Drain() {
        stream_.async_read_some(buffer_.prepare(kDrainBytes),
                                [self = shared_from_this()](beast::error_code error, auto size) {
                                    self->drained_ += size;
                                    if (error || self->drained_ > kLingerBytes) return self->Close();
                                    self->Drain();
                                });
    }

    static constexpr std::size_t kDrainBytes = 1024;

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
    std::size_t headerBytes_ = 0;
    // Set by the server, which may drop this connection from any thread.
    std::atomic<bool> isDropped_ = false, isRefused_ = false;
    // On this connection's strand.
    bool isDropHeard_ = false;

    // The server's, under its mutex. Parked, the node is in `parked_`.
    Queue parked_{this};
    Queue* queue_ = nullptr;
    Queue::iterator place_ = parked_.begin();
    std::size_t charged_ = 0;
    bool isCounted_ = false;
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
    socket.set_option(tcp::no_delay(true), error);
    std::string address = AddressOf(peer);
    // Turned away by closing, which costs the least.
    const auto connection = std::make_shared<Connection>(*this, std::move(socket), address);
    // Destroyed after the lock is let go, since a connection that is destroyed takes it.
    std::vector<std::shared_ptr<Connection>> dropped;
    {
        const std::scoped_lock lock(mutex_);
        const auto count = perAddress_.find(address);
        if (count != perAddress_.end() && count->second >= limits_.connectionsPerAddress) return;
        // Which may forget this address, if its last connection gives up its place.
        if (open_ >= mostConnections_ && !MakeRoom(dropped)) return;
        ++perAddress_[address];
        ++open_;
        connection->isCounted_ = true;
    }
    connection->Start();
}

bool HttpListener::Server::Enter(Connection& connection, Stage stage) {
    const std::scoped_lock lock(mutex_);
    if (connection.isDropped_) return false;
    Move(connection, stage == Stage::Answering ? nullptr : stage == Stage::Waiting ? &waiting_ : &arriving_);
    return true;
}

bool HttpListener::Server::Charge(Connection& connection, std::size_t bytes) {
    std::vector<std::shared_ptr<Connection>> dropped;
    const std::scoped_lock lock(mutex_);
    if (connection.isDropped_) return false;
    // A kept-alive connection's next request has begun to arrive.
    if (connection.queue_ != &arriving_) Move(connection, &arriving_);
    unfinished_ += bytes - connection.charged_;
    connection.charged_ = bytes;
    while (unfinished_ > limits_.unfinishedBytes && !arriving_.empty()) {
        Connection& oldest = *arriving_.front();
        // One whose last handler has gone is being destroyed, and lets its bytes go.
        const std::shared_ptr<Connection>& alive = dropped.emplace_back(oldest.weak_from_this().lock());
        alive ? Drop(oldest, true) : Leave(oldest);
    }
    return !connection.isDropped_;
}

void HttpListener::Server::Forget(Connection& connection) {
    ++closedSinceTrim_;
    const std::scoped_lock lock(mutex_);
    Leave(connection);
    if (connection.isCounted_) Uncount(connection);
}

bool HttpListener::Server::MakeRoom(std::vector<std::shared_ptr<Connection>>& dropped) {
    if (!isFullSaid_) {
        isFullSaid_ = true;
        const long files = FileLimit();
        Log::Warning(
            "Every one of the {0} places for connections is taken{1}: newcomers take the places of the "
            "longest idle",
            mostConnections_, files > 0 ? Format(" (the process may open {0} files)", files) : "");
    }
    for (Queue* queue : {&waiting_, &arriving_}) {
        if (queue->empty()) continue;
        // One whose last handler has gone is being destroyed, and its place is as good as free.
        Connection& oldest = *queue->front();
        const std::shared_ptr<Connection>& alive = dropped.emplace_back(oldest.weak_from_this().lock());
        Drop(oldest, false, alive != nullptr);
        return true;
    }
    return false;
}

void HttpListener::Server::Drop(Connection& connection, bool isRefused, bool isAlive) {
    Leave(connection);
    if (isAlive) connection.Drop(isRefused);
    // A refused connection keeps its place while it answers; a closed one gives it up at once.
    if (!isRefused) Uncount(connection);
}

void HttpListener::Server::Move(Connection& connection, Queue* queue) {
    unfinished_ -= connection.charged_;
    connection.charged_ = 0;
    Queue& from = connection.queue_ ? *connection.queue_ : connection.parked_;
    Queue& to = queue ? *queue : connection.parked_;
    to.splice(to.end(), from, connection.place_);
    connection.queue_ = queue;
}

void HttpListener::Server::Uncount(Connection& connection) {
    connection.isCounted_ = false;
    --open_;
    const auto count = perAddress_.find(connection.address_);
    if (--count->second == 0) perAddress_.erase(count);
}

HttpListener::HttpListener(Api& api, const std::string& address, int port, const Limits& limits)
    : server_(std::make_unique<Server>(api, address, port, limits)) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return server_->port;
}

}  // namespace Backend
