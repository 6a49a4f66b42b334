/*
 * Renders draw lists into an EGL pixel buffer and reads the result back as a picture. The
 * constructor sets up display, surface and context and leaves the context current on the calling
 * thread, where Draw and Capture must then run. Capture goes through Draw, so it reads only
 * finished pixels, and hands them on bottom row first, the order that At and SavePng rely on.
 */
#include "platform/desktop/offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stb_image_write.h>

#include <functional>
#include <stdexcept>

#include "platform/desktop/gl_renderer.h"

// Four bytes a pixel, row after row: in a picture 100 wide, x 2 and y 1 start at byte (100 + 2) *
// 4 = 408. Alpha is left out.
Color Screenshot::At(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at((y * width + x) * 4);
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void Screenshot::SavePng(const std::string& path) const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(width * height * 3);
    // A PNG starts with its top row, so the rows are copied from the last to the first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = &pixels[(y * width + x) * 4];
            rgb.insert(rgb.end(), pixel, pixel + 3);
        }
    }
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        throw std::runtime_error("Cannot write " + path);
    }
}

Offscreen::Offscreen(Vec2 size, bool uploadsBeside)
    : width_(static_cast<int>(size.x)), height_(static_cast<int>(size.y)) {
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint dimensions[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(display_, nullptr, nullptr) && eglChooseConfig(display_, wanted, &config, 1, &configs) &&
        configs > 0) {
        surface_ = eglCreatePbufferSurface(display_, config, dimensions);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    }
    if (!surface_ || !context_ || !eglMakeCurrent(display_, surface_, surface_, context_)) {
        throw std::runtime_error("Cannot draw: this machine offers no OpenGL ES 3 without a display");
    }
    std::function<void(bool)> uploadContext;
    if (uploadsBeside) {
        // Naming context_ here makes the two share textures, so that what one uploads the other
        // can draw.
        uploadContext_ = eglCreateContext(display_, config, context_, version);
        if (!uploadContext_) throw std::runtime_error("Cannot make a second context that shares the first one's");
        uploadContext = [this](bool current) {
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, current ? uploadContext_ : EGL_NO_CONTEXT);
            if (!current) eglReleaseThread();
        };
    }
    renderer_ = std::make_unique<GlRenderer>(std::move(uploadContext));
}

// The display stays initialised: ending it unloads the driver, which then leaks and is slow to load again.
Offscreen::~Offscreen() {
    // The renderer goes first, while its context is still current and the one its callback
    // switches to still exists.
    renderer_.reset();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (uploadContext_) eglDestroyContext(display_, uploadContext_);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

void Offscreen::Draw(const DrawList& list) {
    renderer_->Draw(list);
    glFinish();
}

Screenshot Offscreen::Capture(const DrawList& list) {
    Draw(list);
    Screenshot shot{width_, height_, std::vector<std::uint8_t>(width_ * height_ * 4)};
    // Rows of four-byte pixels need no padding under OpenGL's default alignment, so the buffer
    // fits exactly.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}
