#include "app/desktop_game.h"

#include "app/installation.h"
#include "engine/application.h"
#include "engine/render/draw_list.h"
#include "platform/desktop/curl_client.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/window.h"
#include "platform/stand_ins/stand_in_notifications.h"

void PlayOnDesktop(const GameOptions& options, const GameSetUp& setUp) {
    const SystemClock clock;
    Window window(DeviceFacts().productName, options.size);
    Installation installation(options, clock);
    const auto audio = OpenAudioDevice();
    const auto http = MakeCurlClient();
    Platform platform = installation.PlatformWith(window, *audio, *http, OpenAddress);

    Application app(platform);
    StartGame(app, options, setUp);
    Application::Service<StandInNotifications>().DeliverTo([](const NotificationService::Notice& notice) {
        NotifyDesktop(notice.title, notice.text, notice.largeIcon.empty() ? notice.smallIcon : notice.largeIcon);
    });
    DrawList list;
    while (!app.HasQuit() && !window.IsClosed()) {
        if (window.IsMinimized()) {
            app.Pause();
            audio->SetSuspended(true);
            window.SleepWhileMinimized();
            if (window.IsClosed()) break;
            audio->SetSuspended(false);
            app.Resume();
        }
        const float seconds = window.WaitForFrame();
        for (InputEvent& event : window.PollInput()) app.Push(std::move(event));
        app.Frame(seconds);
        app.Draw(list);
        window.Present(list);
    }
}
