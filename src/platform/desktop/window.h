// The game's window. The game sees a tablet's or a phone's screen, from 4:5 to 9:21; a window of another shape shows
// that screen between dark margins. The left mouse button is the finger.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/platform.h"

class DrawList;
class GlRenderer;
struct SDL_Window;
union SDL_Event;

class Window final : public Display {
public:
    // Without a size, as large as suits the desktop. Throws when there is no display or no OpenGL ES 3.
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
    void Handle(const SDL_Event& event);
    void MeasureScreen();
    Vec2 ToScreen(int x, int y) const;
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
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
