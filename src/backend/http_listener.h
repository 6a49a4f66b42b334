// Carries POSTs from the network to the Api, for as long as it lives. It faces the open network, so everything that a
// peer sends is bounded: connections in all and from one address, header bytes and fields, the time for the headers
// and for the body, a body of 64 KB, and the bytes that all the requests not yet whole hold together. A few threads
// serve every connection: an idle or slow one holds none of them, and a request holds one only while it is carried
// out. When every place is taken, a newcomer takes the place of the connection that has waited longest for its next
// request, or else of the oldest request still arriving; a request that has arrived whole is always answered. A
// request that is refused is answered with a 4xx and its connection closed, so that the unread rest of it is never
// served as a request of its own. Content-Encoding, Transfer-Encoding and a second Content-Length are refused: the
// game sends none.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace Backend {

class Api;

struct ListenerLimits {
    // Threads that read, carry out and answer requests.
    int threads = 16;
    // Fewer when the process may not open that many files.
    int connections = 10'000;
    int connectionsPerAddress = 64;
    // What the requests that have not yet arrived whole may hold together; past it the oldest of them is refused.
    std::size_t unfinishedBytes = 64 << 20;
    // From the connection to the end of its first request's headers.
    std::chrono::milliseconds headerDeadline{10'000};
    // From the end of the headers.
    std::chrono::milliseconds bodyDeadline{10'000};
    // From an answer to the end of the next request's headers.
    std::chrono::milliseconds keepAlive{5'000};
};

class HttpListener {
public:
    using Limits = ListenerLimits;

    // Port 0 takes a free one. Throws when the address cannot be bound.
    HttpListener(Api& api, const std::string& address, int port, const Limits& limits = {});
    // Hangs up on every connection; requests being carried out finish.
    ~HttpListener();

    int Port() const;

private:
    class Server;
    std::unique_ptr<Server> server_;
};

}  // namespace Backend
