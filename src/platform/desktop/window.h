// The game's window. The game sees a tablet's or a phone's screen, from 4:5 to 9:21; a window of another shape shows
// that screen between dark margins. The left mouse button is the finger.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/platform.h"

class DrawList;
class GlRenderer;
struct SDL_Window;
union SDL_Event;

// Opening the window takes SDL and the graphics driver a tenth of a second or more, and the game can start meanwhile:
// the window is opened on a thread of its own, and until it is open the game sees the screen that it asked for and no
// input. Once the window is open only the thread that made the Window calls SDL or draws.
class Window final : public Display {
public:
    // Without a size, as large as suits the desktop. Throws when there is no display; the first call that needs the
    // window throws when it cannot be opened with OpenGL ES 3.
    Window(const std::string& title, std::optional<Vec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    Vec2 Size() const override { return screen_.Size(); }
    void SetTextInput(std::optional<Rect> field) override;
    std::string Clipboard() const override;

    // What the player did since the last call.
    std::vector<InputEvent> PollInput();
    bool IsClosed() const { return closed_; }
    bool IsMinimized() const { return minimized_; }
    void SleepWhileMinimized();

    void Present(const DrawList& list);
    // Sleeps until the next frame is due, and gives the seconds since the last one.
    float WaitForFrame();

private:
    void Open(const std::string& title, Vec2 points);
    // Waits until the window is open, and draws on it from this thread from then on. Throws when it could not be.
    void FinishOpening();
    void Handle(const SDL_Event& event);
    void MeasureScreen();
    Vec2 ToScreen(int x, int y) const;
    void Close();

    std::thread opener_;
    std::atomic<bool> opened_ = false;
    std::exception_ptr openFailure_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // Shares the first one's textures, and uploads pages on the renderer's thread for that.
    void* uploadContext_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    // The game's screen within the window's pixels.
    Rect screen_;
    Vec2 pixels_;
    float pixelsPerPoint_ = 1;
    std::vector<InputEvent> input_;
    Vec2 pointer_;
    bool closed_ = false, minimized_ = false, composing_ = false;
    std::optional<bool> appliedVerticalSync_;
    double lastFrame_ = 0, nextFrame_ = 0;
};
