#include "backend/http_listener.h"

#include <httplib.h>

#include "backend/api.h"
#include "core/format.h"

namespace Backend {
namespace {

constexpr std::size_t kLargestBody = 64 * 1024;
// A connection holds its thread while it is kept alive.
constexpr std::size_t kThreads = 64;
constexpr std::size_t kRequestsPerConnection = 1000;
constexpr int kKeepAliveSeconds = 5;

void Serve(Api& api, const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
    // The library's own form parser stops at 8 KB, and its size limit does not cover chunked or compressed bodies.
    std::string body;
    const bool isComplete = !request.is_multipart_form_data() && read([&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= kLargestBody;
    });
    if (!isComplete) {
        response.status = body.size() > kLargestBody || response.status == 413 ? 413 : 400;
        return;
    }
    const Reply reply = api.Handle(request.path, body);
    response.status = reply.status;
    response.set_content(reply.body, reply.status == 200 ? "application/x-msgpack" : "text/plain");
}

}  // namespace

class HttpListener::Server : httplib::Server {
public:
    Server(Api& api, const std::string& address, int wantedPort) {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        set_tcp_nodelay(true);
        set_payload_max_length(kLargestBody);
        set_keep_alive_max_count(kRequestsPerConnection);
        set_keep_alive_timeout(kKeepAliveSeconds);
        // Not the library's SO_REUSEPORT, under which a second server would quietly take half of the players.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        Post(R"(/\w{1,32}/\w{1,32}/\w{1,64})",
             [&api](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                 Serve(api, request, response, read);
             });

        port = wantedPort == 0 ? bind_to_any_port(address) : (bind_to_port(address, wantedPort) ? wantedPort : -1);
        if (port < 0) throw std::runtime_error(Format("Cannot listen on {0}:{1}", address, wantedPort));
        // The library's backlog of 5 would make a burst of players wait a second each.
        ::listen(svr_sock_, SOMAXCONN);
        thread_ = std::thread([this] { listen_after_bind(); });
        // Until then, stop() would do nothing.
        while (!is_running()) std::this_thread::yield();
    }

    ~Server() override {
        stop();
        {
            const std::scoped_lock lock(mutex_);
            for (const socket_t socket : connections_) shutdown(socket, SHUT_RD);
        }
        thread_.join();
    }

    int port = 0;

private:
    // As the library does it, but knowing the open connections: it would wait out each idle one when stopping.
    bool process_and_close_socket(socket_t socket) override {
        Track(socket, true);
        const bool served = httplib::detail::process_client_socket(
            socket, kKeepAliveSeconds, 0, write_timeout_sec_, 0, [&](httplib::Stream& stream) {
                bool isClosed = false;
                for (std::size_t left = kRequestsPerConnection; left > 0 && !isClosed && svr_sock_ != INVALID_SOCKET;
                     --left) {
                    if (!process_request(stream, left == 1, isClosed, nullptr)) return false;
                }
                return true;
            });
        Track(socket, false);
        close(socket);
        return served;
    }

    void Track(socket_t socket, bool isOpen) {
        const std::scoped_lock lock(mutex_);
        isOpen ? void(connections_.insert(socket)) : void(connections_.erase(socket));
    }

    std::thread thread_;
    std::mutex mutex_;
    std::set<socket_t> connections_;
};

HttpListener::HttpListener(Api& api, const std::string& address, int port)
    : server_(std::make_unique<Server>(api, address, port)) {}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return server_->port;
}

}  // namespace Backend
