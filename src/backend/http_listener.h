// Carries POSTs from the network to the Api, on threads of its own, for as long as it lives.
#pragma once

#include <memory>
#include <string>

namespace Backend {

class Api;

class HttpListener {
public:
    // Port 0 takes a free one. Throws when the address cannot be bound.
    HttpListener(Api& api, const std::string& address, int port);
    // Finishes the requests under way and hangs up on idle connections.
    ~HttpListener();

    int Port() const;

private:
    class Server;
    std::unique_ptr<Server> server_;
};

}  // namespace Backend
