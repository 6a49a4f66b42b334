// Everything that the game asks of the machine it runs on. The desktop implements these with SDL, GL and curl; the
// tests and the driver run the same game on ones that need no device. All calls come from the main thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/clock.h"
#include "engine/device/system_language.h"
#include "engine/math/vector.h"

struct AudioClip;

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Text, Composition, Key, LetterDown, LetterUp };
    enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape, Paste };

    Kind kind = Kind::PointerMove;
    // Screen pixels from the bottom left corner.
    Vec2 position;
    // Notches; positive away from the player.
    float wheel = 0;
    // Text: what was typed. Composition: what the input method is still composing, or nothing once it is done.
    std::string text;
    Key key = Key::None;
    // LetterDown and LetterUp: the key, from a to z, whatever it types.
    char letter = 0;
};

class Display {
public:
    virtual ~Display() = default;
    // In pixels.
    virtual Vec2 Size() const = 0;
    virtual Rect SafeArea() const { return {{}, Size()}; }
    // Where on screen text is being typed, or nothing when none is.
    virtual void SetTextInput(std::optional<Rect> /*field*/) {}
    virtual std::string Clipboard() const { return {}; }

    // The game's wishes; the main loop honours what its device can.
    int targetFrameRate = 60;
    bool verticalSync = true;
    bool neverSleep = false;
};

// As it stands, a device that plays everything in silence.
class AudioDevice {
public:
    // Names one playing of a clip. One that has ended may still be passed; nothing happens then.
    using Voice = int;

    virtual ~AudioDevice() = default;
    virtual Voice Play(const AudioClip& /*clip*/, bool /*loop*/, float /*volume*/) { return 0; }
    virtual void Stop(Voice /*voice*/) {}
    virtual void SetPaused(Voice /*voice*/, bool /*paused*/) {}
    virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
    // Holds all sound while the game is in the background.
    virtual void SetSuspended(bool /*suspended*/) {}
};

struct HttpRequest {
    std::string url;
    // Already encoded as application/x-www-form-urlencoded.
    std::string body;
    int timeoutSeconds = 30;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    // Why no complete reply came; empty when one did, whatever its status.
    std::string error;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual bool IsReachable() const = 0;
    // Returns at once. `done` is called once, on any thread, unless the client is destroyed first.
    virtual void Post(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

// Where the preferences are kept between runs.
class PreferencesStorage {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    virtual ~PreferencesStorage() = default;
    virtual Entries Load() = 0;
    // Replaces all that was kept, atomically. False when it could not.
    virtual bool Save(const Entries& entries) = 0;
};

struct DeviceFacts {
    std::string appVersion;
    std::string productName = "Brightmoor Casino";
    std::string companyName = "Tallowmere";
    std::string identifier = "com.tallowmere.brightmoor";
    std::string operatingSystem;
    std::string deviceModel;
    SystemLanguage language = SystemLanguage::English;
    // The player's own data.
    std::string dataFolder;
    // Empty where the device has none.
    std::string externalStorageFolder;
};

// The deployment settings of settings.toml, by dotted key ("server.production"), every value as text.
struct Settings {
    std::map<std::string, std::string, std::less<>> values;

    // Empty, or false, when the key is not set.
    std::string Text(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? "" : found->second;
    }
    bool Flag(std::string_view key) const { return Text(key) == "true"; }
};

// All of it outlives the application that it is given to.
struct Platform {
    Display& display;
    AudioDevice& audio;
    HttpClient& http;
    PreferencesStorage& preferences;
    const Clock& clock;
    DeviceFacts facts;
    Settings settings;
    // Hands a web or mail address to whatever the device opens those with.
    std::function<void(const std::string& address)> openUrl;
};
