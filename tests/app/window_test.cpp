// The real window, on an X server of its own, played with a real pointer and keyboard.
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>

#include "app/desktop_game.h"
#include "app/programs.h"
#include "app/sample_scene.h"
#include "core/scope_guard.h"
#include "core/temporary_folder.h"
#include "engine/application.h"
#include "engine/flow/waits.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

#if __has_feature(address_sanitizer)
// The graphics driver leaks when it is unloaded, and the desktop bus never frees its connection.
extern "C" int dlclose(void*) {
    return 0;
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif

namespace {

pid_t Launch(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    if (posix_spawnp(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot run " + command[0]);
    }
    return process;
}

// Has xdotool act, and waits until the game has seen the effect, or for so long that it never will.
Task<> Act(std::vector<std::string> command, std::function<bool()> hasEffect) {
    command.insert(command.begin(), "xdotool");
    const pid_t process = Launch(command);
    const double deadline = Time::unscaledTime + 60;
    co_await WaitUntil([=] { return hasEffect() || Time::unscaledTime > deadline; });
    waitpid(process, nullptr, 0);
    EXPECT_TRUE(hasEffect()) << testing::PrintToString(command);
}

// The window is 680 by 640 and fills the X screen, so the game stands at half size between margins of 84. Then it
// is made taller than the screen.
Task<> Play(SampleScene* scene) {
    const ScopeGuard quit([] { Application::Current().Quit(); });
    co_await WaitFrames(3);
    EXPECT_EQ(ScreenSize(), (Vec2{512, 640}));
    co_await Act({"mousemove", "340", "420", "click", "1"}, [=] { return scene->tapped == std::vector{2}; });
    co_await Act({"click", "5"}, [=] { return scene->list->content->anchoredPosition.y > 0; });
    co_await Act({"mousemove", "340", "250", "click", "1"}, [=] { return scene->field->IsEditing(); });
    co_await Act({"type", "Pig 77"}, [=] { return scene->field->Value() == "Pig 77"; });
    co_await Act({"key", "BackSpace", "Return"}, [=] { return !scene->field->IsEditing(); });
    EXPECT_EQ(scene->field->Value(), "Pig 7");
    // A shape a little wider than the usual tablet's is filled without margins.
    co_await Act({"search", "--onlyvisible", "--name", ".", "windowsize", "%@", "1000", "1300"},
                 [] { return ScreenSize() == Vec2{1000, 1300}; });
}

// An X server of its own, of that size.
class VirtualScreen {
public:
    explicit VirtualScreen(const std::string& size) {
        int channel[2];
        EXPECT_EQ(pipe(channel), 0);
        server_ = Launch(
            {"Xvfb", "-displayfd", ToText(channel[1]), "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"});
        close(channel[1]);
        for (char digit; read(channel[0], &digit, 1) == 1 && digit != '\n';) display += digit;
        close(channel[0]);
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen() {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    std::string display = ":";

private:
    pid_t server_ = 0;
};

TEST(DesktopWindow, AnswersRealClicksTheWheelAndTypingWithoutASoundDevice) {
    const VirtualScreen screen("680x640");
    setenv("DISPLAY", screen.display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);

    const TemporaryFolder folder;
    SampleScene scene;
    PlayOnDesktop({.dataFolder = folder.path, .size = Vec2{680, 640}, .scene = "Sample"}, [&](Application& app) {
        Scenes::Register("Sample", [&](Node& root) { scene.Build(root); });
        app.afterFirstScene.Connect([&] { Play(&scene).Forget(); });
    });
    EXPECT_THAT(scene.tapped, testing::ElementsAre(2));
}

// The game as the benchmarks start it: what it prints of its first frame counts from the start of its own process.
TEST(DesktopWindow, MeasuresItsFirstFrameFromTheStartOfItsProcess) {
    const VirtualScreen screen("720x1280");
    const TemporaryFolder data;
    const auto started = std::chrono::steady_clock::now();
    // Its graphics driver and desktop bus leak, as they do in this program (above).
    Process game("brightmoor", {"--measure", "0.01", "--size", "360x640", "--data", data.path},
                 {"DISPLAY=" + screen.display, "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(game.Wait(), 0) << game.Errors();
    const std::chrono::duration<double> lived = std::chrono::steady_clock::now() - started;
    const std::string output = game.Output();
    const auto line = output.find("first_frame_s ");
    ASSERT_NE(line, std::string::npos) << output;
    const double firstFrame = std::stod(output.substr(line + 14));
    EXPECT_GT(firstFrame, 0);
    EXPECT_LT(firstFrame, lived.count());
}

TEST(DesktopWindow, SaysSoWhenThereIsNoDisplay) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    const TemporaryFolder folder;
    EXPECT_THAT([&] { PlayOnDesktop({.dataFolder = folder.path}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
