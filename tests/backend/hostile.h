// One hostile client on loopback: loads that a server facing the open network must bear. Each runs on threads of
// its own from another loopback address, so that a player on 127.0.0.1 is somebody else, until the load is
// destroyed. Each opens a bounded number of connections and stops by itself when destroyed.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The i-th of the addresses that an attacker with many of them uses: none is 127.0.0.1 or HostileLoad::kAddress.
std::string CrowdAddress(int i);

// A connected socket, closed when this is destroyed.
class RawConnection {
public:
    RawConnection(int port, const std::string& source = "127.0.0.1");
    RawConnection(RawConnection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    RawConnection& operator=(RawConnection&& other) noexcept;
    ~RawConnection();

    bool IsOpen() const { return socket_ >= 0; }
    // False once the server has closed the connection, or never took it.
    bool Send(std::string_view bytes);
    // What comes until the server closes, or `patience` passes without a byte.
    std::string ReadToEnd(std::chrono::milliseconds patience);
    // One answer's head and the body that its Content-Length gives, or less if the server closes or `patience`
    // passes without a byte. The connection may stay open after it.
    std::string ReadAnswer(std::chrono::milliseconds patience);
    // True when the server closed the connection: what it still sent is dropped.
    bool IsClosedByServer();

private:
    int socket_ = -1;
};

class HostileLoad {
public:
    struct Counts {
        std::atomic<long> connections = 0;  // that it opened
        std::atomic<long> closed = 0;       // that the server closed on it
        std::atomic<long> answers = 0;      // replies of any status
        std::atomic<long> busy = 0;         // 503s among them
        std::atomic<long> bytes = 0;        // sent
    };

    static constexpr const char* kAddress = "127.0.0.2";

    explicit HostileLoad(int port, std::string address = kAddress) : port_(port), address_(std::move(address)) {}
    ~HostileLoad() { Stop(); }
    // Closes every connection.
    void Stop();

    // Connections that send nothing; each one the server closes is opened again.
    void Idle(int count);
    // Connections that send one byte of headers a second, opened again when closed.
    void Trickle(int count);
    // Kept-alive connections that each post `body` to `operation` every `period`.
    void KeepAlive(int count, const std::string& operation, const std::string& body, std::chrono::milliseconds period);
    // Connections that post `body` to `operation`, each as soon as the last was answered.
    void Flood(int count, const std::string& operation, const std::string& body);
    // Connections that each send `bytes` of header lines, or as many as the server takes before it closes them.
    void EndlessHeaders(int count, std::size_t bytes);

    // Kept-alive connections that each send `request` every `period` and read its answer, opened again when closed.
    void KeepSending(int count, const std::string& request, std::chrono::milliseconds period);
    // Connections that send the headers of a body of `size` and all of it but its last `unsent` bytes, and then
    // wait; opened again when closed. A refusal that comes before the close counts as busy.
    void StallBodies(int count, std::size_t size, std::size_t unsent);

    Counts counts;

private:
    bool Sleep(std::chrono::milliseconds span);
    void Hold(int count, bool isSending);

    const int port_;
    const std::string address_;
    std::atomic<bool> isStopping_ = false;
    std::vector<std::jthread> threads_;
};

// Loads from many addresses, one from each.
using HostileCrowd = std::vector<std::unique_ptr<HostileLoad>>;
// From the first `addresses` of CrowdAddress, each started by `start`.
HostileCrowd StartCrowd(int port, int addresses, const std::function<void(HostileLoad&)>& start);
// The connections that they have opened in all.
long OpenedBy(const HostileCrowd& crowd);
// Until they have opened `count` connections, or `patience` has passed.
void AwaitOpened(const HostileCrowd& crowd, long count, std::chrono::milliseconds patience);
