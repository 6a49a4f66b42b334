// Draws without a window or a display, for screenshots, tests and benchmarks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

class GlRenderer;

struct Screenshot {
    int width = 0, height = 0;
    // RGBA, bottom row first.
    std::vector<std::uint8_t> pixels;

    // In screen pixels from the bottom left corner.
    Color At(int x, int y) const;
    // Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

// One at a time, and not beside a window.
class Offscreen {
public:
    // Throws when the machine has no OpenGL ES 3. With `uploadsBeside`, pages are uploaded on a thread of their own
    // through a second context, as a window's are.
    explicit Offscreen(Vec2 size, bool uploadsBeside = false);
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    ~Offscreen();

    // Returns once the picture is finished.
    void Draw(const DrawList& list);
    Screenshot Capture(const DrawList& list);

private:
    int width_, height_;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    void* uploadContext_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
};
