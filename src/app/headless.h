// The devices of a game that is played without any. Each notes what the game did with it, for tests to look at; of a
// long run it keeps only the latest, so that the random player's memory shows the game's own.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/device/platform.h"

// Adds to a record that a long run would make endless, and lets go of its oldest beyond `kept`: true if it did.
template <class T>
bool KeepLatest(std::deque<T>& record, T item, std::size_t kept) {
    record.push_back(std::move(item));
    if (record.size() <= kept) return false;
    record.pop_front();
    return true;
}

// For a check that needs the whole of a record: fails, rather than answer from part of it, once some was let go.
void CheckNoneLetGo(std::size_t letGo, std::size_t kept, std::string_view what);

class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(Vec2 size) : size(size) {}

    Vec2 Size() const override { return size; }
    Rect SafeArea() const override { return Rect{{}, size}.Inset(notches); }
    void SetTextInput(std::optional<Rect> field) override { isTyping = field.has_value(); }
    std::string Clipboard() const override { return clipboard; }

    Vec2 size;
    Insets notches;
    std::string clipboard;
    bool isTyping = false;
};

class HeadlessAudio final : public AudioDevice {
public:
    struct Sound {
        Voice voice = 0;
        std::string clip;
        bool loops = false;
        float volume = 0;
        bool paused = false;
    };

    Voice Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override { Of(voice).paused = paused; }
    void SetVolume(Voice voice, float volume) override { Of(voice).volume = volume; }
    // As the game's end does.
    void StopAll();

    // How often the clip was started and has some volume, or had when it was let go.
    int TimesHeard(std::string_view clip) const;
    // The loop that can be heard now, or nothing.
    std::string Music() const;

    // Those that may yet change, oldest first. A stopped sound is let go, and so is a one-shot once many more have
    // started, since it has long ended: what is asked of either afterwards is done to none.
    std::deque<Sound> sounds;

private:
    static constexpr int kOneShotsKept = 64;

    Sound& Of(Voice voice);
    void LetGo(std::deque<Sound>::iterator sound);

    Sound none_;
    Voice lastVoice_ = 0;
    std::map<std::string, int, std::less<>> heardBefore_;
};

// Real HTTP on game time: a request is carried out within Post, however long that takes, and its reply is handed to
// the game `latency` seconds of game time later.
class HeadlessNetwork final : public HttpClient {
public:
    explicit HeadlessNetwork(const Clock& clock);

    bool IsReachable() const override { return isOn; }
    void Post(HttpRequest request, std::function<void(HttpResponse)> done) override;
    void DeliverDueReplies();
    void DropReplies() { replies_.clear(); }
    // Past the interceptor and unnoted.
    HttpResponse Send(const HttpRequest& request);

    // The requests whose address ends like this: "Home/Login". Fails once some requests were let go.
    std::vector<HttpRequest> RequestsTo(std::string_view ending) const;

    bool isOn = true;
    double latency = 0;
    // If set, asked first; a response that it gives takes the place of the server's.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;
    // The latest, oldest first.
    std::deque<HttpRequest> requests;

private:
    static constexpr std::size_t kRequestsKept = 500;

    std::size_t requestsLetGo_ = 0;
    struct Reply {
        DateTime due;
        HttpResponse response;
        std::function<void(HttpResponse)> done;
    };

    const Clock& clock_;
    std::unique_ptr<HttpClient> client_;
    std::vector<Reply> replies_;
};
