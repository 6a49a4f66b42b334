/*
 * Sends HTTP posts from one worker thread that drives libcurl's multi interface, and gives each
 * answer to a callback on that thread. Post queues a request under the mutex and rouses the
 * worker, which takes the whole queue, turns each request into a Transfer and lets libcurl advance
 * them side by side. The multi handle is published under the same mutex, since until it exists the
 * worker can only be roused through the condition variable. Destruction joins the worker before it
 * frees anything of libcurl's.
 */
#include "platform/desktop/curl_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "platform/desktop/shared_library.h"

namespace {

// In bytes: 16 << 20 is 16,777,216. A body of exactly that size is accepted; one byte more ends
// the transfer.
constexpr std::size_t kLargestReply = 16 << 20;

// libcurl is loaded by the client's own thread when the first request comes, since with the libraries that it needs
// in turn it is some thirty, and the first frame never needs it: while one thread loads a library, no other can start
// a thread or load one. Null when it cannot be loaded.
struct Curl {
    static const Curl* Load() {
        // The static is initialised once even if threads arrive together, and a failure is kept as
        // null, so loading is not tried again. One missing function is enough for null.
        static const Curl* const loaded = [] {
            static Curl curl;
            void* library = LoadLibrary("libcurl.so.4");
            const auto find = [&](const char* name, auto& function) { return FindFunction(library, name, function); };
            const bool found =
                find("curl_global_init", curl.global_init) && find("curl_global_cleanup", curl.global_cleanup) &&
                find("curl_easy_init", curl.easy_init) && find("curl_easy_cleanup", curl.easy_cleanup) &&
                find("curl_easy_setopt", curl.easy_setopt) && find("curl_easy_getinfo", curl.easy_getinfo) &&
                find("curl_easy_strerror", curl.easy_strerror) && find("curl_multi_init", curl.multi_init) &&
                find("curl_multi_cleanup", curl.multi_cleanup) &&
                find("curl_multi_add_handle", curl.multi_add_handle) &&
                find("curl_multi_remove_handle", curl.multi_remove_handle) &&
                find("curl_multi_perform", curl.multi_perform) && find("curl_multi_info_read", curl.multi_info_read) &&
                find("curl_multi_poll", curl.multi_poll) && find("curl_multi_wakeup", curl.multi_wakeup);
            return found ? &curl : nullptr;
        }();
        return loaded;
    }

    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
};

struct Request {
    HttpRequest request;
    std::function<void(HttpResponse)> done;
};

// One request on its way. libcurl holds pointers to error and response.body, so a Transfer must
// stay at one address: copying is deleted, and a std::list does not move its elements.
struct Transfer {
    Transfer(const Curl& curl, Request request) : curl(curl), handle(curl.easy_init()), done(std::move(request.done)) {
        const HttpRequest& sent = request.request;
        curl.easy_setopt(handle, CURLOPT_URL, sent.url.c_str());
        curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // The size comes before the body, because COPYPOSTFIELDS copies as many bytes as were set
        // and would otherwise stop at the first zero byte. The copy is needed since the request
        // dies with this constructor.
        curl.easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(sent.body.size()));
        curl.easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, sent.body.c_str());
        curl.easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(sent.timeoutSeconds));
        // Without this libcurl may time out name lookups with a signal, which does not suit a
        // program of several threads.
        curl.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // On a kept connection curl sends a request again when no answer came, but the server may have carried it out.
        curl.easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        curl.easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
        curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl.easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
        // A proxy named in the environment cannot reach the built-in server.
        if (sent.url.starts_with("http://127.0.0.1:")) curl.easy_setopt(handle, CURLOPT_PROXY, "");
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl.easy_cleanup(handle); }

    // Takes one piece of the body. Returning a count other than size makes libcurl abort the
    // transfer with a write error, which reaches the caller through Finish.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + size > kLargestReply) return 0;
        body.append(data, size);
        return size;
    }

    void Finish(CURLcode result) {
        // Stays 0 when no answer came. A status such as 404 still comes with CURLE_OK, so error
        // stays empty and the caller must look at the status too.
        long status = 0;
        curl.easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result != CURLE_OK) response.error = error[0] ? error : curl.easy_strerror(result);
        done(std::move(response));
    }

    const Curl& curl;
    CURL* handle;
    std::function<void(HttpResponse)> done;
    HttpResponse response;
    char error[CURL_ERROR_SIZE] = "";
};

// Requests wait until the worker has loaded libcurl, which it does for the first of them; only the worker calls it.
class CurlClient final : public HttpClient {
public:
    CurlClient() {
        worker_ = std::thread([this] { Work(); });
    }

    ~CurlClient() override {
        {
            const std::scoped_lock lock(mutex_);
            // Set under the mutex, or the worker could test it, miss the change and then sleep
            // through the notification.
            closing_ = true;
            if (multi_) curl_->multi_wakeup(multi_);
        }
        woken_.notify_one();
        worker_.join();
        if (!multi_) return;
        // Each handle leaves the multi handle before it is cleaned up, and the global state goes
        // last. Transfers still running end here without their callbacks being called.
        for (Transfer& transfer : running_) curl_->multi_remove_handle(multi_, transfer.handle);
        running_.clear();
        curl_->multi_cleanup(multi_);
        curl_->global_cleanup();
    }

    // The server may be on this very machine, so only trying can tell.
    bool IsReachable() const override { return true; }

    void Post(HttpRequest request, std::function<void(HttpResponse)> done) override {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.push_back({std::move(request), std::move(done)});
            // Once the multi handle exists the worker sleeps in multi_poll, where a notification
            // of woken_ does not reach it.
            if (multi_) curl_->multi_wakeup(multi_);
        }
        woken_.notify_one();
    }

private:
    void Work() {
        {
            std::unique_lock lock(mutex_);
            woken_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
            if (closing_) return;
        }
        // Loaded without the mutex, so that Post does not block meanwhile.
        const Curl* curl = Curl::Load();
        if (!curl) return Refuse();
        curl->global_init(CURL_GLOBAL_DEFAULT);
        {
            const std::scoped_lock lock(mutex_);
            curl_ = curl;
            multi_ = curl->multi_init();
        }
        while (!closing_) {
            StartWaiting();
            int count = 0;
            curl_->multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_->multi_info_read(multi_, &count)) {
                // Read first, because the message does not outlive the removal of its handle.
                const CURLcode result = message->data.result;
                const auto transfer = std::ranges::find(running_, message->easy_handle, &Transfer::handle);
                curl_->multi_remove_handle(multi_, transfer->handle);
                // The mutex is not held here, so the callback may call Post.
                transfer->Finish(result);
                running_.erase(transfer);
            }
            // Sleeps until a socket is ready, a libcurl timeout is due or a minute has passed. A
            // wakeup sent before the call still ends it at once, so a Post that comes just after
            // StartWaiting is not left waiting.
            curl_->multi_poll(multi_, nullptr, 0, 60'000, nullptr);
        }
    }

    void StartWaiting() {
        std::list<Request> requests;
        {
            const std::scoped_lock lock(mutex_);
            // Taking the whole list at once keeps the lock short: the handles are set up after it
            // is released.
            requests.swap(waiting_);
        }
        for (Request& request : requests) {
            Transfer& transfer = running_.emplace_back(*curl_, std::move(request));
            curl_->multi_add_handle(multi_, transfer.handle);
        }
    }

    // Without libcurl every request fails.
    void Refuse() {
        std::unique_lock lock(mutex_);
        while (!closing_) {
            woken_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
            std::list<Request> requests;
            requests.swap(waiting_);
            lock.unlock();
            for (Request& request : requests) request.done({.error = "libcurl cannot be loaded"});
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    std::list<Request> waiting_;
    // Set once by the worker, under the mutex.
    const Curl* curl_ = nullptr;
    CURLM* multi_ = nullptr;
    // The worker's alone.
    std::list<Transfer> running_;
    std::atomic<bool> closing_ = false;
    std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlClient() {
    return std::make_unique<CurlClient>();
}
