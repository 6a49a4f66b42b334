#include "platform/desktop/curl_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace {

constexpr std::size_t kLargestReply = 16 << 20;

struct Transfer {
    Transfer(const HttpRequest& request, std::function<void(HttpResponse)> onDone) : done(std::move(onDone)) {
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // On a kept connection curl sends a request again when no answer came, but the server may have carried it out.
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
        // A proxy named in the environment cannot reach the built-in server.
        if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_easy_cleanup(handle); }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + size > kLargestReply) return 0;
        body.append(data, size);
        return size;
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result != CURLE_OK) response.error = error[0] ? error : curl_easy_strerror(result);
        done(std::move(response));
    }

    CURL* handle = curl_easy_init();
    std::function<void(HttpResponse)> done;
    HttpResponse response;
    char error[CURL_ERROR_SIZE] = "";
};

class CurlClient final : public HttpClient {
public:
    CurlClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        worker_ = std::thread([this] { Work(); });
    }

    ~CurlClient() override {
        closing_ = true;
        curl_multi_wakeup(multi_);
        worker_.join();
        for (Transfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.handle);
        running_.clear();
        waiting_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    // The server may be on this very machine, so only trying can tell.
    bool IsReachable() const override { return true; }

    void Post(HttpRequest request, std::function<void(HttpResponse)> done) override {
        const std::scoped_lock lock(mutex_);
        waiting_.emplace_back(request, std::move(done));
        curl_multi_wakeup(multi_);
    }

private:
    void Work() {
        while (!closing_) {
            StartWaiting();
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                const CURLcode result = message->data.result;
                const auto transfer = std::ranges::find(running_, message->easy_handle, &Transfer::handle);
                curl_multi_remove_handle(multi_, transfer->handle);
                transfer->Finish(result);
                running_.erase(transfer);
            }
            curl_multi_poll(multi_, nullptr, 0, 60'000, nullptr);
        }
    }

    void StartWaiting() {
        const std::scoped_lock lock(mutex_);
        for (Transfer& transfer : waiting_) curl_multi_add_handle(multi_, transfer.handle);
        running_.splice(running_.end(), waiting_);
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::list<Transfer> waiting_;
    // The worker's alone.
    std::list<Transfer> running_;
    std::atomic<bool> closing_ = false;
    std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlClient() {
    return std::make_unique<CurlClient>();
}
