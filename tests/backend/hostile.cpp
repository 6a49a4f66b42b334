#include "backend/hostile.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>

#include "backend/test_client.h"
#include "core/format.h"

namespace {

using namespace std::chrono_literals;

constexpr timeval kSendTimeout{2, 0};
constexpr std::string_view kRequestLine = "POST /Android/Home/Login HTTP/1.1\r\nHost: 127.0.0.1\r\n";

sockaddr_in AddressOf(const std::string& address, int port) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, address.c_str(), &place.sin_addr);
    return place;
}

std::string Url(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

}  // namespace

RawConnection::RawConnection(int port, const std::string& source) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in from = AddressOf(source, 0);
    const sockaddr_in to = AddressOf("127.0.0.1", port);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        close(std::exchange(socket_, -1));
    }
}

RawConnection& RawConnection::operator=(RawConnection&& other) noexcept {
    if (socket_ >= 0) close(socket_);
    socket_ = std::exchange(other.socket_, -1);
    return *this;
}

RawConnection::~RawConnection() {
    if (socket_ >= 0) close(socket_);
}

bool RawConnection::Send(std::string_view bytes) {
    while (socket_ >= 0 && !bytes.empty()) {
        const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) close(std::exchange(socket_, -1));
        if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return socket_ >= 0;
}

std::string RawConnection::ReadToEnd(std::chrono::milliseconds patience) {
    std::string received;
    std::array<char, 4096> part{};
    pollfd ready{socket_, POLLIN, 0};
    while (socket_ >= 0 && poll(&ready, 1, static_cast<int>(patience.count())) == 1) {
        const ssize_t size = recv(socket_, part.data(), part.size(), 0);
        if (size <= 0) close(std::exchange(socket_, -1));
        if (size > 0) received.append(part.data(), static_cast<std::size_t>(size));
    }
    return received;
}

std::string RawConnection::ReadAnswer(std::chrono::milliseconds patience) {
    std::string received;
    const auto isComplete = [&] {
        const std::size_t headEnd = received.find("\r\n\r\n");
        if (headEnd == std::string::npos) return false;
        const std::size_t field = received.find("Content-Length: ");
        if (field == std::string::npos || field > headEnd) return true;
        return received.size() >= headEnd + 4 + std::stoul(received.substr(field + 16));
    };
    pollfd ready{socket_, POLLIN, 0};
    while (socket_ >= 0 && !isComplete() && poll(&ready, 1, static_cast<int>(patience.count())) == 1) {
        std::array<char, 4096> part{};
        // Looked at before it is taken, so that what follows this answer stays unread.
        const ssize_t seen = recv(socket_, part.data(), part.size(), MSG_PEEK);
        std::size_t wanted = 1;
        if (seen > 0) {
            const std::string both = received + std::string(part.data(), static_cast<std::size_t>(seen));
            const std::size_t headEnd = both.find("\r\n\r\n");
            const std::size_t field = both.find("Content-Length: ");
            if (headEnd != std::string::npos && field != std::string::npos && field < headEnd) {
                const std::size_t end = headEnd + 4 + std::stoul(both.substr(field + 16));
                wanted =
                    std::clamp<std::size_t>(end - std::min(end, received.size()), 1, static_cast<std::size_t>(seen));
            } else if (headEnd != std::string::npos) {
                wanted = headEnd + 4 - std::min(headEnd + 4, received.size());
            }
        }
        const ssize_t size = recv(socket_, part.data(), std::max<std::size_t>(wanted, 1), 0);
        if (size <= 0) close(std::exchange(socket_, -1));
        if (size > 0) received.append(part.data(), static_cast<std::size_t>(size));
    }
    return received;
}

bool RawConnection::IsClosedByServer() {
    std::array<char, 4096> part{};
    while (socket_ >= 0) {
        const ssize_t size = recv(socket_, part.data(), part.size(), MSG_DONTWAIT);
        if (size > 0) continue;
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
        close(std::exchange(socket_, -1));
    }
    return true;
}

void HostileLoad::Stop() {
    isStopping_ = true;
    threads_.clear();
}

bool HostileLoad::Sleep(std::chrono::milliseconds span) {
    for (auto end = std::chrono::steady_clock::now() + span; !isStopping_ && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(span, 20ms));
    }
    return !isStopping_;
}

void HostileLoad::Idle(int count) {
    Hold(count, false);
}

void HostileLoad::Trickle(int count) {
    Hold(count, true);
}

void HostileLoad::Hold(int count, bool isSending) {
    threads_.emplace_back([=, this] {
        std::vector<RawConnection> connections;
        std::vector<std::size_t> sent(count);
        do {
            for (std::size_t i = 0; i < sent.size() && !isStopping_; ++i) {
                if (i == connections.size() || connections[i].IsClosedByServer()) {
                    if (i < connections.size()) ++counts.closed;
                    RawConnection fresh(port_, address_);
                    i == connections.size() ? connections.push_back(std::move(fresh))
                                            : void(connections[i] = std::move(fresh));
                    ++counts.connections;
                    sent[i] = 0;
                }
                if (!isSending) continue;
                const char byte = sent[i] < kRequestLine.size() ? kRequestLine[sent[i]] : 'a';
                if (connections[i].Send({&byte, 1})) ++sent[i], ++counts.bytes;
            }
        } while (Sleep(1s));
    });
}

void HostileLoad::KeepAlive(int count, const std::string& operation, const std::string& body,
                            std::chrono::milliseconds period) {
    threads_.emplace_back([=, this] {
        std::vector<TestClient> clients;
        for (int i = 0; i < count; ++i) {
            clients.emplace_back(Url(port_)).source = address_;
            clients.back().replySeconds = 5;
        }
        do {
            for (TestClient& client : clients) {
                if (isStopping_) return;
                const int status = client.PostBody(operation, body).status;
                ++(status == 0 ? counts.closed : counts.answers);
                if (status == 503) ++counts.busy;
            }
        } while (Sleep(period));
    });
}

void HostileLoad::Flood(int count, const std::string& operation, const std::string& body) {
    for (int i = 0; i < count; ++i) {
        threads_.emplace_back([=, this] {
            TestClient client(Url(port_));
            client.source = address_;
            client.replySeconds = 5;
            while (!isStopping_) {
                const int status = client.PostBody(operation, body).status;
                ++(status == 0 ? counts.closed : counts.answers);
                if (status == 503) ++counts.busy;
                // A connection turned away is tried again, though not in a tight loop.
                if (status == 0) Sleep(1ms);
            }
        });
    }
}

void HostileLoad::EndlessHeaders(int count, std::size_t bytes) {
    std::string lines;
    while (lines.size() < 64 * 1024) lines += "X-Filler: " + std::string(90, 'a') + "\r\n";
    for (int i = 0; i < count; ++i) {
        threads_.emplace_back([=, this] {
            for (std::size_t sent = 0; sent < bytes && !isStopping_;) {
                RawConnection connection(port_, address_);
                ++counts.connections;
                connection.Send(kRequestLine);
                while (sent < bytes && !isStopping_ && connection.Send(lines)) {
                    sent += lines.size();
                    counts.bytes += static_cast<long>(lines.size());
                }
                if (!connection.IsOpen()) ++counts.closed;
            }
        });
    }
}

std::string CrowdAddress(int i) {
    return "127.1." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
}

void HostileLoad::KeepSending(int count, const std::string& request, std::chrono::milliseconds period) {
    threads_.emplace_back([=, this] {
        std::vector<std::optional<RawConnection>> connections(count);
        do {
            for (std::optional<RawConnection>& connection : connections) {
                if (isStopping_) return;
                if (!connection || connection->IsClosedByServer()) {
                    if (connection) ++counts.closed;
                    connection.emplace(port_, address_);
                    ++counts.connections;
                }
                const std::string answer = connection->Send(request) ? connection->ReadAnswer(5s) : "";
                answer.starts_with("HTTP/1.1") ? ++counts.answers : ++counts.closed;
            }
        } while (Sleep(period));
    });
}

void HostileLoad::StallBodies(int count, std::size_t size, std::size_t unsent) {
    const std::string headers = Format(
        "POST /Android/Home/Login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: {0}\r\n\r\n",
        size);
    const std::string sent = headers + std::string(size - unsent, 'a');
    threads_.emplace_back([=, this] {
        std::vector<std::optional<RawConnection>> connections(count);
        do {
            for (std::optional<RawConnection>& connection : connections) {
                if (isStopping_) return;
                if (connection) {
                    // Nothing waits at once unless the server has answered or closed.
                    if (connection->ReadToEnd(0ms).starts_with("HTTP/1.1 503")) ++counts.busy;
                    if (connection->IsOpen()) continue;
                    ++counts.closed;
                }
                connection.emplace(port_, address_);
                ++counts.connections;
                if (connection->Send(sent)) counts.bytes += static_cast<long>(sent.size());
            }
        } while (Sleep(100ms));
    });
}

HostileCrowd StartCrowd(int port, int addresses, const std::function<void(HostileLoad&)>& start) {
    HostileCrowd crowd;
    for (int i = 0; i < addresses; ++i)
        start(*crowd.emplace_back(std::make_unique<HostileLoad>(port, CrowdAddress(i))));
    return crowd;
}

long OpenedBy(const HostileCrowd& crowd) {
    long opened = 0;
    for (const auto& load : crowd) opened += load->counts.connections;
    return opened;
}

void AwaitOpened(const HostileCrowd& crowd, long count, std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (OpenedBy(crowd) < count && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
}
