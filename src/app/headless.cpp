/*
 * Stands in for the sound device and puts HTTP on game time, recording both. Sounds enter through
 * Play and leave through LetGo, which adds the heard ones to a count for each clip, so that
 * TimesHeard still knows of them. Post gets its response at once but only queues it; the callback
 * runs when DeliverDueReplies is called at or after the due time.
 */
#include "app/headless.h"

#include <algorithm>
#include <future>
#include <stdexcept>
#include <utility>

#include "core/format.h"
#include "engine/audio/audio_clip.h"
#include "platform/desktop/curl_client.h"

void CheckNoneLetGo(std::size_t letGo, std::size_t kept, std::string_view what) {
    if (letGo > 0) {
        throw std::runtime_error(
            Format("only the latest {0} {1} are kept, and {2} before them were let go", kept, what, letGo));
    }
}

AudioDevice::Voice HeadlessAudio::Play(const AudioClip& clip, bool loop, float volume) {
    // Only one-shots count towards the limit, so a loop stays until it is stopped. With 64 of them
    // kept, the next one pushes out the oldest.
    if (!loop && std::ranges::count_if(sounds, [](const Sound& sound) { return !sound.loops; }) >= kOneShotsKept) {
        LetGo(std::ranges::find_if(sounds, [](const Sound& sound) { return !sound.loops; }));
    }
    sounds.push_back({++lastVoice_, clip.name, loop, volume});
    return lastVoice_;
}

void HeadlessAudio::Stop(Voice voice) {
    const auto found = std::ranges::find(sounds, voice, &Sound::voice);
    if (found != sounds.end()) LetGo(found);
}

void HeadlessAudio::StopAll() {
    while (!sounds.empty()) LetGo(sounds.begin());
}

HeadlessAudio::Sound& HeadlessAudio::Of(Voice voice) {
    const auto found = std::ranges::find(sounds, voice, &Sound::voice);
    if (found != sounds.end()) return *found;
    // Cleared at each use, so that what was set on one lost voice does not show on the next.
    none_ = {};
    return none_;
}

void HeadlessAudio::LetGo(std::deque<Sound>::iterator sound) {
    if (sound->volume > 0) ++heardBefore_[sound->clip];
    sounds.erase(sound);
}

int HeadlessAudio::TimesHeard(std::string_view clip) const {
    const auto before = heardBefore_.find(clip);
    const auto isHeard = [clip](const Sound& sound) { return sound.clip == clip && sound.volume > 0; };
    return (before == heardBefore_.end() ? 0 : before->second) +
           static_cast<int>(std::ranges::count_if(sounds, isHeard));
}

// Goes from the newest back, so of two audible loops the later one is named.
std::string HeadlessAudio::Music() const {
    const auto found = std::find_if(sounds.rbegin(), sounds.rend(), [](const Sound& sound) {
        return sound.loops && sound.volume > 0 && !sound.paused;
    });
    return found == sounds.rend() ? "" : found->clip;
}

HeadlessNetwork::HeadlessNetwork(const Clock& clock) : clock_(clock) {}

void HeadlessNetwork::Post(HttpRequest request, std::function<void(HttpResponse)> done) {
    // Noted before anything can answer it, so requests made while the network is off are in the
    // record too.
    requestsLetGo_ += KeepLatest(requests, request, kRequestsKept);
    std::optional<HttpResponse> response;
    if (!isOn) response = {.error = "the network is off"};
    if (!response && intercept) response = intercept(request);
    replies_.push_back({clock_.UtcNow().AddSeconds(latency), response ? *response : Send(request), std::move(done)});
}

HttpResponse HeadlessNetwork::Send(const HttpRequest& request) {
    if (!client_) client_ = MakeCurlClient();
    // A std::function must be copyable and a promise is not, so the callback shares it.
    const auto reply = std::make_shared<std::promise<HttpResponse>>();
    std::future<HttpResponse> arrival = reply->get_future();
    client_->Post(request, [reply](HttpResponse response) { reply->set_value(std::move(response)); });
    return arrival.get();
}

void HeadlessNetwork::DeliverDueReplies() {
    // The list is taken out first, because a callback may call Post, which adds to replies_ and
    // would upset the loop. Such new replies wait for the next call.
    for (Reply& reply : std::exchange(replies_, {})) {
        if (reply.due <= clock_.UtcNow()) {
            reply.done(std::move(reply.response));
        } else {
            replies_.push_back(std::move(reply));
        }
    }
}

std::vector<HttpRequest> HeadlessNetwork::RequestsTo(std::string_view ending) const {
    CheckNoneLetGo(requestsLetGo_, kRequestsKept, "requests");
    std::vector<HttpRequest> found(requests.begin(), requests.end());
    std::erase_if(found, [ending](const HttpRequest& request) { return !request.url.ends_with(ending); });
    return found;
}
