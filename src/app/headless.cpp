#include "app/headless.h"

#include <future>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "platform/desktop/curl_client.h"

AudioDevice::Voice HeadlessAudio::Play(const AudioClip& clip, bool loop, float volume) {
    sounds.push_back({clip.name, loop, volume});
    return static_cast<Voice>(sounds.size());
}

int HeadlessAudio::TimesHeard(std::string_view clip) const {
    const auto wasHeard = [clip](const Sound& sound) { return sound.clip == clip && sound.volume > 0; };
    return static_cast<int>(std::ranges::count_if(sounds, wasHeard));
}

std::string HeadlessAudio::Music() const {
    const auto found = std::find_if(sounds.rbegin(), sounds.rend(), [](const Sound& sound) {
        return sound.loops && sound.volume > 0 && !sound.paused && !sound.stopped;
    });
    return found == sounds.rend() ? "" : found->clip;
}

HeadlessNetwork::HeadlessNetwork(const Clock& clock) : clock_(clock) {}

void HeadlessNetwork::Post(HttpRequest request, std::function<void(HttpResponse)> done) {
    requests.push_back(request);
    std::optional<HttpResponse> response;
    if (!isOn) response = {.error = "the network is off"};
    if (!response && intercept) response = intercept(request);
    replies_.push_back({clock_.UtcNow().AddSeconds(latency), response ? *response : Send(request), std::move(done)});
}

HttpResponse HeadlessNetwork::Send(const HttpRequest& request) {
    if (!client_) client_ = MakeCurlClient();
    const auto reply = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> arrival = reply->get_future();
    client_->Post(request, [reply](HttpResponse response) { reply->set_value(std::move(response)); });
    return arrival.get();
}

void HeadlessNetwork::DeliverDueReplies() {
    for (Reply& reply : std::exchange(replies_, {})) {
        if (reply.due <= clock_.UtcNow()) {
            reply.done(std::move(reply.response));
        } else {
            replies_.push_back(std::move(reply));
        }
    }
}

std::vector<HttpRequest> HeadlessNetwork::RequestsTo(std::string_view ending) const {
    std::vector<HttpRequest> found = requests;
    std::erase_if(found, [ending](const HttpRequest& request) { return !request.url.ends_with(ending); });
    return found;
}
