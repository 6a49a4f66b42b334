// The running game: one at a time in a process. Whoever owns it feeds it input and time, and draws it when it likes.
//
//     Application app(platform);
//     ... register scenes, resources, services and start hooks ...
//     app.Start("First");
//     while (!app.HasQuit()) { app.Push(event); app.Frame(seconds); app.Draw(list); }
//
// Destroying it quits the game, ends every flow, destroys every node and resets every Static.
#pragma once

#include <map>
#include <typeindex>

#include "engine/device/platform.h"
#include "engine/scene/signal.h"

class DrawList;

class Application {
public:
    explicit Application(Platform& platform);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Throws when no application is running.
    static Application& Current();

    void Start(const std::string& firstScene);
    // Handled in the next frame.
    void Push(InputEvent event);
    void Frame(float seconds);
    void Draw(DrawList& list);

    // No frames run in between; the first one afterwards is given all the time that passed.
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

    // The game quits as the present frame ends, or the next one when none is running.
    void Quit() { quitRequested_ = true; }
    bool HasQuit() const { return hasQuit_; }

    // Outside services, by their interface: `app.Provide<AdNetwork>(standIn)`, `Application::Service<AdNetwork>()`.
    template <class Interface>
    void Provide(std::shared_ptr<Interface> service) {
        services_[typeid(Interface)] = std::move(service);
    }
    // Throws when nothing provides it.
    template <class Interface>
    static Interface& Service() {
        return *static_cast<Interface*>(Current().FindService(typeid(Interface)));
    }

    Platform& platform;
    // The start hooks.
    Signal<> beforeFirstScene, afterFirstScene;

private:
    void SetPaused(bool paused);
    void AnnounceQuit();
    void* FindService(std::type_index interface) const;

    std::vector<InputEvent> events_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

inline Platform& CurrentPlatform() {
    return Application::Current().platform;
}
inline Vec2 ScreenSize() {
    return CurrentPlatform().display.Size();
}
