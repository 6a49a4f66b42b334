// The devices of a game that is played without any. Each notes what the game did with it, for tests to look at.
#pragma once

#include <memory>
#include <vector>

#include "engine/device/platform.h"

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
        std::string clip;
        bool loops = false;
        float volume = 0;
        bool paused = false, stopped = false;
    };

    Voice Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(Voice voice) override { Of(voice).stopped = true; }
    void SetPaused(Voice voice, bool paused) override { Of(voice).paused = paused; }
    void SetVolume(Voice voice, float volume) override { Of(voice).volume = volume; }

    // How often the clip was started with some volume.
    int TimesHeard(std::string_view clip) const;
    // The loop that can be heard now, or nothing.
    std::string Music() const;

    std::vector<Sound> sounds;

private:
    Sound& Of(Voice voice) { return voice > 0 ? sounds.at(voice - 1) : none_; }

    Sound none_;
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

    // The requests whose address ends like this: "Home/Login".
    std::vector<HttpRequest> RequestsTo(std::string_view ending) const;

    bool isOn = true;
    double latency = 0;
    // If set, asked first; a response that it gives takes the place of the server's.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;
    std::vector<HttpRequest> requests;

private:
    struct Reply {
        DateTime due;
        HttpResponse response;
        std::function<void(HttpResponse)> done;
    };

    const Clock& clock_;
    std::unique_ptr<HttpClient> client_;
    std::vector<Reply> replies_;
};
