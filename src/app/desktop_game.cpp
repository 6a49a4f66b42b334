/*
 * Runs the game in a desktop window from start to quit. PlayOnDesktop takes the data folder's
 * lock, opens the devices, joins them into a Platform and then repeats one loop: wait, pass on
 * input, advance, list, present. With a measuring time set, a Measurement is told of each waking
 * and each presented frame, ends the loop when the time is up and prints its figures as lines of a
 * name and a number.
 */
#include "app/desktop_game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/installation.h"
#include "engine/application.h"
#include "engine/render/draw_list.h"
#include "platform/desktop/curl_client.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/window.h"
#include "platform/stand_ins/stand_in_notifications.h"

namespace {

// A steady clock, which changes to the system's time do not disturb. Only differences between two
// readings mean anything.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    long kilobytes = 0;
    for (std::string line; std::getline(status, line);) {
        // For VmRSS, a line such as "VmRSS:   51200 kB" gives 51200: stol skips the leading space
        // and stops at the unit. A field that is not there gives 0.
        if (line.starts_with(field + ":")) kilobytes = std::stol(line.substr(field.size() + 1));
    }
    return kilobytes;
}

int SharedLibraries() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const auto path = line.find('/');
        // A library is usually mapped in several pieces, each on a line of its own. The set keeps
        // its path once, so libraries are counted and not mappings.
        if (path != std::string::npos && line.find(".so", path) != std::string::npos)
            libraries.insert(line.substr(path));
    }
    return static_cast<int>(libraries.size());
}

// What --measure prints, as bench/bare prints it: when the first frame was presented, in seconds from the start of the
// process; the memory; and the frames of the later half, each from waking to the end of the swap.
class Measurement {
public:
    // The measuring time starts here, after the game has been set up, while the first frame's time
    // counts from the start of the process.
    explicit Measurement(double seconds) : seconds_(seconds), start_(Now()) {}

    void Woke() { wake_ = Now(); }
    // False once it is time to quit.
    bool Presented() {
        // Read before anything else, so that the bookkeeping below does not add to the frame's
        // time.
        const double now = Now();
        if (frames_.empty()) firstFrame_ = SecondsSinceProcessStart();
        frames_.push_back((now - wake_) * 1e3);
        return now - start_ <= seconds_;
    }

    void Print() {
        // Leaves out the earlier half, where loading would distort the figures. Of 101 frames the
        // first 50 are dropped and 51 stay, and the median is the one at index 25 after sorting.
        // The sort changes the stored order, so the halves can be told apart only once. Without
        // any frame, the three frame lines are not printed.
        const auto later = frames_.begin() + static_cast<std::ptrdiff_t>(frames_.size() / 2);
        std::sort(later, frames_.end());
        std::printf("first_frame_s %.6f\npeak_kB %ld\nresident_kB %ld\nshared_libraries %d\n", firstFrame_,
                    StatusKilobytes("VmHWM"), StatusKilobytes("VmRSS"), SharedLibraries());
        if (later != frames_.end()) {
            std::printf("frame_median_ms %.3f\nframe_slowest_ms %.3f\nframes %td\n", later[(frames_.end() - later) / 2],
                        frames_.back(), frames_.end() - later);
        }
        std::fflush(stdout);
    }

private:
    double seconds_, start_, wake_ = 0, firstFrame_ = 0;
    std::vector<double> frames_;
};

// Taken before the window opens, so that a second copy on the same data shows nothing but its message, which the
// game's end then also writes on the standard error.
DataFolderLock HoldDataFolder(const GameOptions& options) try {
    return DataFolderLock(DataFolderOf(options));
} catch (const DataFolderInUse& inUse) {
    ShowFailure(inUse.what());
    throw;
}

}  // namespace

void PlayOnDesktop(const GameOptions& options, const GameSetUp& setUp) {
    const SystemClock clock;
    DataFolderLock folder = HoldDataFolder(options);
    Window window(DeviceFacts().productName, options.size);
    Installation installation(options, clock, std::move(folder));
    const auto audio = OpenAudioDevice();
    const auto http = MakeCurlClient();
    // The window, audio and HTTP client are declared before the application, so they are destroyed
    // after it and outlast its use of them.
    Platform platform = installation.PlatformWith(window, *audio, *http, OpenAddress);

    Application app(platform);
    StartGame(app, options, setUp);
    Application::Service<StandInNotifications>().DeliverTo([](const NotificationService::Notice& notice) {
        NotifyDesktop(notice.title, notice.text, notice.largeIcon.empty() ? notice.smallIcon : notice.largeIcon);
    });
    std::optional<Measurement> measurement;
    if (options.measureSeconds > 0) measurement.emplace(options.measureSeconds);
    DrawList list;
    while (!app.HasQuit() && !window.IsClosed()) {
        if (window.IsMinimized()) {
            app.Pause();
            audio->SetSuspended(true);
            window.SleepWhileMinimized();
            // The window can be closed while it is minimized; the game then ends without being
            // resumed.
            if (window.IsClosed()) break;
            audio->SetSuspended(false);
            app.Resume();
        }
        const float seconds = window.WaitForFrame();
        // Noted after the wait, so that idle time between frames is not counted as work.
        if (measurement) measurement->Woke();
        // Input goes in before the frame advances, so that this frame can already answer it.
        for (InputEvent& event : window.PollInput()) app.Push(std::move(event));
        app.Frame(seconds);
        app.Draw(list);
        window.Present(list);
        if (measurement && !measurement->Presented()) break;
    }
    // Also reached when the player quits or closes the window early, so the frames up to then are
    // still reported.
    if (measurement) measurement->Print();
}
