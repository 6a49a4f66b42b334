/*
 * Opens the game's window on a second thread, turns SDL's events into the game's input, and shows
 * and paces its frames. The constructor starts that thread and returns; FinishOpening joins it,
 * takes over the OpenGL context and passes on a failure, so methods that need the window call it
 * first. MeasureScreen fits the game's screen into the window, and ToScreen, SetTextInput and
 * Present all work from that rectangle. Events gather in input_ until PollInput hands them over.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/format.h"
#include "platform/desktop/gl_renderer.h"

namespace {

// Every screen is laid out up to 4 by 5, a little wider than the usual tablet's, so that a window of about a
// tablet's shape is filled and margins stand only beside windows plainly wider.
constexpr float kUsualShape = 9.f / 16, kWidestShape = 4.f / 5, kNarrowestShape = 9.f / 21;
constexpr Color kMarginColor = Color::Hex(0x1a0a24);

// The scene's own background may be any colour, and reaches over the whole window.
void PaintMargins(Vec2 window, const Rect& screen) {
    // The scissor box confines each clear to one margin. The screen is cut either in width or in
    // height, never both, so at most one pair of margins has any area.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(kMarginColor.r, kMarginColor.g, kMarginColor.b, 1);
    for (const Rect& margin : {Rect{{0, 0}, {screen.min.x, window.y}}, Rect{{screen.max.x, 0}, window},
                               Rect{{0, 0}, {window.x, screen.min.y}}, Rect{{0, screen.max.y}, window}}) {
        if (margin.IsEmpty()) continue;
        glScissor(static_cast<int>(margin.min.x), static_cast<int>(margin.min.y), static_cast<int>(margin.Width()),
                  static_cast<int>(margin.Height()));
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

// A steady clock, so that setting the system's time neither stalls nor rushes the frames.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Vec2 SizeForDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // A multiple of 16 makes the shape exact.
    const int height = std::min(desktop.h * 9 / 10, 1280) / 16 * 16;
    // With 1080 usable points, nine tenths are 972, rounded down to 960, which gives a window of
    // 540 by 960.
    return Vec2{kUsualShape, 1} * static_cast<float>(height);
}

InputEvent::Key KeyOf(const SDL_Keysym& key) {
    using enum InputEvent::Key;
    switch (key.sym) {
        case SDLK_BACKSPACE: return Backspace;
        case SDLK_DELETE: return Delete;
        case SDLK_LEFT: return Left;
        case SDLK_RIGHT: return Right;
        case SDLK_HOME: return Home;
        case SDLK_END: return End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Enter;
        case SDLK_ESCAPE: return Escape;
        // Without Ctrl it is no editing key; the letter itself arrives as text.
        case SDLK_v: return key.mod & KMOD_CTRL ? Paste : None;
        case SDLK_INSERT: return key.mod & KMOD_SHIFT ? Paste : None;
        default: return None;
    }
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2> size) {
    // Hints come before SDL_InitSubSystem, which picks the video driver by them. With extended
    // text, SDL sends long compositions whole in an event of their own.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back on drivers that show nothing. The environment still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("There is no display to open a window on. brightmoor-drive plays without one.");
    }
    const Vec2 points = size ? *size : SizeForDesktop();
    // Until the window exists, the wanted size stands in for its pixels, so the screen has a size
    // at once; FinishOpening measures again.
    pixels_ = points;
    MeasureScreen();
    lastFrame_ = nextFrame_ = Now();
    // Title and size are captured by value, since the constructor may return before the thread
    // reads them.
    opener_ = std::thread([this, title, points] {
        try {
            Open(title, points);
        } catch (...) {
            // An exception that left the thread would end the process, so it is kept for
            // FinishOpening to throw.
            openFailure_ = std::current_exception();
        }
        // SDL keeps what it notes for a thread, such as its last error, until the thread says it is done.
        SDL_TLSCleanup();
        // Set after a failure too, so that PollInput goes on to FinishOpening and the failure is
        // heard.
        opened_ = true;
    });
}

Window::~Window() {
    try {
        FinishOpening();
    } catch (const std::exception&) {
        // It was reported to whoever asked for the window first.
    }
    Close();
}

// Runs on the opener's thread. When it throws, whatever was already made stays in the members for
// Close to destroy.
void Window::Open(const std::string& title, Vec2 points) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // SDL chooses the window's pixel format by these attributes, so they are set before the window
    // is created.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(points.x), static_cast<int>(points.y),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) throw std::runtime_error(Format("Cannot open a window with OpenGL ES 3: {0}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window_, 180, 320);
    SDL_StopTextInput();
    // The new context shares with the one current now, which is context_. Creating it makes it
    // current in turn, so context_ is restored before the renderer is built.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    uploadContext_ = SDL_GL_CreateContext(window_);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window_, context_);
    // Without it, pages are uploaded as they are first drawn.
    std::function<void(bool)> uploadContext;
    if (uploadContext_) {
        uploadContext = [this](bool current) {
            SDL_GL_MakeCurrent(window_, current ? uploadContext_ : nullptr);
            if (!current) SDL_TLSCleanup();
        };
    }
    renderer_ = std::make_unique<GlRenderer>(std::move(uploadContext));
    // A context can be current on one thread only; it is let go here so that FinishOpening can
    // take it.
    SDL_GL_MakeCurrent(window_, nullptr);
}

// Only the first call waits: once joined, the thread is no longer joinable and later calls return
// at once. A failure is therefore thrown once, and the calling thread is the one that draws from
// then on.
void Window::FinishOpening() {
    if (!opener_.joinable()) return;
    opener_.join();
    if (context_) SDL_GL_MakeCurrent(window_, context_);
    if (openFailure_) std::rethrow_exception(openFailure_);
    MeasureScreen();
}

// Copes with an opening that stopped halfway, as each handle may be null. The renderer goes before
// the contexts it draws and uploads with.
void Window::Close() {
    renderer_.reset();
    if (uploadContext_) SDL_GL_DeleteContext(uploadContext_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = uploadContext_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MeasureScreen() {
    int width = 0, height = 0, pointsWide = 0;
    if (window_) {
        SDL_GL_GetDrawableSize(window_, &width, &height);
        SDL_GetWindowSize(window_, &pointsWide, nullptr);
        pixels_ = {static_cast<float>(width), static_cast<float>(height)};
        pixelsPerPoint_ = pixels_.x / static_cast<float>(pointsWide);
    }
    // A window of 1600 by 1000 gets a screen of 800 by 1000, starting 400 from the left; one of
    // 900 by 2400 gets 900 by 2100, starting 150 from the bottom.
    const Vec2 size{std::min(pixels_.x, std::round(pixels_.y * kWidestShape)),
                    std::min(pixels_.y, std::round(pixels_.x / kNarrowestShape))};
    const Vec2 corner{std::floor((pixels_.x - size.x) / 2), std::floor((pixels_.y - size.y) / 2)};
    screen_ = {corner, corner + size};
}

// SDL counts points from the top left, the game pixels from the bottom left of its screen. The
// half aims at the middle of a point. Over a margin the result lies outside the screen, below zero
// or beyond its size.
Vec2 Window::ToScreen(int x, int y) const {
    const Vec2 fromTop = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * pixelsPerPoint_;
    return Vec2{fromTop.x, pixels_.y - fromTop.y} - screen_.min;
}

void Window::SetTextInput(std::optional<Rect> field) {
    FinishOpening();
    if (!field) {
        // Left set, it would keep Handle from passing on editing keys after the field is gone.
        composing_ = false;
        SDL_StopTextInput();
        return;
    }
    // The input method puts its list of candidates beside this.
    const auto points = [this](float pixels) { return static_cast<int>(pixels / pixelsPerPoint_); };
    // SDL wants the top edge, measured downwards: in a window 1000 high without margins, a field
    // from 100 to 140 starts at 860.
    const SDL_Rect place{points(screen_.min.x + field->min.x), points(pixels_.y - screen_.min.y - field->max.y),
                         points(field->Width()), points(field->Height())};
    SDL_SetTextInputRect(&place);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

// Being const, it cannot finish the opening itself, so the text is empty until another method has.
std::string Window::Clipboard() const {
    if (!window_ || opener_.joinable()) return "";
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

std::vector<InputEvent> Window::PollInput() {
    // Nothing can have happened to a window that is not there yet.
    if (!opened_) return {};
    FinishOpening();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return std::exchange(input_, {});
}

// Blocks between events instead of drawing frames nobody sees. Restoring or closing the window
// ends it, and input that came meanwhile waits for PollInput.
void Window::SleepWhileMinimized() {
    FinishOpening();
    for (SDL_Event event; minimized_ && !closed_ && SDL_WaitEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    const auto compose = [this](const char* text) {
        composing_ = *text != '\0';
        input_.push_back({.kind = Kind::Composition, .text = text});
    };
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            // Read from the window's flags rather than from the kind of event, so minimizing,
            // hiding and restoring need no cases of their own.
            minimized_ = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
            MeasureScreen();
            break;
        case SDL_MOUSEMOTION:
            pointer_ = ToScreen(event.motion.x, event.motion.y);
            input_.push_back({Kind::PointerMove, pointer_});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer_ = ToScreen(event.button.x, event.button.y);
            // What the game keeps off its screen must not be reachable through the margins.
            if (event.type == SDL_MOUSEBUTTONUP) {
                // A release counts even over a margin, or a drag that began on the screen would
                // never end.
                input_.push_back({Kind::PointerUp, pointer_});
            } else if (Rect{{}, Size()}.Contains(pointer_)) {
                input_.push_back({Kind::PointerDown, pointer_});
            }
            break;
        case SDL_MOUSEWHEEL: input_.push_back({Kind::Wheel, pointer_, event.wheel.preciseY}); break;
        case SDL_TEXTINPUT:
            // Committed text ends the composition, so an empty one is sent ahead of it.
            if (composing_) compose("");
            input_.push_back({.kind = Kind::Text, .text = event.text.text});
            break;
        case SDL_TEXTEDITING: compose(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            compose(event.editExt.text);
            // SDL leaves this text to whoever receives the event.
            SDL_free(event.editExt.text);
            break;
        case SDL_KEYDOWN:
            // While a word is being composed, the keys belong to the input method.
            if (const auto key = KeyOf(event.key.keysym); key != InputEvent::Key::None && !composing_) {
                input_.push_back({.kind = Kind::Key, .key = key});
            }
            // One press can give two events: Ctrl+V sends Paste and then the letter v going down.
            // Letters are also sent during a composition, but not when the key repeats.
            [[fallthrough]];
        case SDL_KEYUP:
            if (const SDL_Keycode code = event.key.keysym.sym; code >= SDLK_a && code <= SDLK_z && !event.key.repeat) {
                input_.push_back({.kind = event.type == SDL_KEYDOWN ? Kind::LetterDown : Kind::LetterUp,
                                  .letter = static_cast<char>(code)});
            }
            break;
        default: break;
    }
}

void Window::Present(const DrawList& list) {
    FinishOpening();
    if (std::exchange(appliedVerticalSync_, verticalSync) != verticalSync) SDL_GL_SetSwapInterval(verticalSync);
    // Equal means wrong here: sleep is unwanted while the screen saver is on, or allowed while it
    // is off. SDL is called only then.
    if (neverSleep == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        (neverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    }
    renderer_->Draw(list, screen_.min);
    PaintMargins(pixels_, screen_);
    SDL_GL_SwapWindow(window_);
}

// At 60 frames a second, a deadline at 10.000 is followed by one at 10.017. If it is already
// 10.050, that becomes the deadline and nothing is slept. The result is the whole time since the
// previous call returned, sleep included.
float Window::WaitForFrame() {
    // Deadlines follow one another, so oversleeping does not add up; after a slow frame there is no catching up.
    nextFrame_ = std::max(nextFrame_ + 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60), Now());
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - Now()));
    const double now = Now();
    return static_cast<float>(now - std::exchange(lastFrame_, now));
}
