// Plays the real game without a device, on a manual clock, acting only through hit testing as a finger does:
//
//     Player player;                        // or Player player(TestScene(BuildMyScene));
//     player.WaitAndTap("Settings");
//     player.UntilText("Music");
//
// Names and points are those of sight.h. A step that cannot be done throws, saying what is on screen instead; so
// does any step during which the game reports a missing text, sprite, sound or animator state. A game that quits is
// started again.
#pragma once

#include "app/game.h"
#include "app/headless.h"
#include "app/installation.h"
#include "app/sight.h"
#include "core/log.h"
#include "core/temporary_folder.h"

class Offscreen;
struct Screenshot;

struct PlayerOptions {
    // Without a data folder, a temporary one: a new player.
    GameOptions game;
    // Runs at every start of the game.
    GameSetUp setUp;
    SystemLanguage language = SystemLanguage::English;
    // On top of settings.toml.
    Settings settings;
    // When the game first starts. Unless given, a fixed morning, so that no test meets midnight by chance.
    DateTime start = DateTime::FromParts({2026, 12, 1, 3});
    // Off, missing assets are only logged and information lines are printed too.
    bool strict = true;
};

// Starts in a scene of the test's own, named "Test".
PlayerOptions TestScene(std::function<void(Node& root)> build);

class Player {
public:
    static constexpr float kFrameSeconds = 1.f / 60;
    static constexpr float kPatience = 60;

    explicit Player(PlayerOptions options = {});
    ~Player();

    // --- Fingers and keys

    // These fail if the control is covered or disabled.
    void Tap(std::string_view name) { Hold(name, 0); }
    void TapLabel(std::string_view label);
    void Hold(std::string_view name, float seconds);
    void WaitAndTap(std::string_view name);
    void TapAt(Vec2 point) { HoldAt(point, 0); }
    void HoldAt(Vec2 point, float seconds);
    // Stops before it lets go, so that a list stays where it was dragged to.
    void Drag(Vec2 from, Vec2 to);
    void Scroll(Vec2 point, float notches);
    // Fails unless a field is being edited.
    void Type(std::string_view text);
    void Press(InputEvent::Key key);
    // One event as the engine takes it, and a frame.
    void Send(InputEvent event);

    // --- Time

    void Frames(int count);
    void Wait(float seconds);
    // Until that control can be tapped, that other node shows, or that scene is on.
    void Until(std::string_view name);
    void UntilGone(std::string_view name);
    // Until a visible text contains this.
    void UntilText(std::string_view text);
    void Until(const std::function<bool()>& condition, std::string_view what = "a condition",
               float patience = kPatience);
    // Pauses the game, moves the clocks, and resumes.
    void Away(double seconds);
    void Restart();

    // --- Eyes

    std::string Scene() const;
    bool CanTap(std::string_view name) const { return !Sight::Controls(name).empty(); }
    bool Sees(std::string_view name) const;
    bool SeesText(std::string_view text) const;
    // The visible texts at or below that node, joined by spaces.
    std::string Text(std::string_view name) const;
    std::vector<std::string> Texts() const { return Sight::Texts(); }
    std::vector<std::string> OverflowingTexts() const { return Sight::OverflowingTexts(); }
    // Fails when no active node has that name.
    Ref<Node> Find(std::string_view name) const;
    Screenshot Capture();
    void Shot(const std::string& pngFile);

    // --- What the game did

    // The built-in one (backend/game_server.h); fails when the game plays against another.
    Backend::GameServer& Server();
    // Of the latest lines, those that a check reads: each fails rather than answer from part of the log once the lines
    // that it needs were let go.
    bool Logged(std::string_view text) const;
    std::vector<std::string> LoggedErrors() const;
    // The errors logged since the last take, for a long run that reads them as it goes.
    std::vector<std::string> TakeLoggedErrors();

    ManualClock clock;
    HeadlessDisplay display;
    HeadlessAudio audio;
    HeadlessNetwork network{clock};
    // The latest, oldest first.
    std::deque<std::string> openedUrls;
    int timesStarted = 0;

private:
    class Journal;

    static constexpr std::size_t kUrlsKept = 100;

    void Start();
    void Stop();
    void Step(double seconds);
    void Point(InputEvent::Kind kind, Vec2 point);
    [[noreturn]] void Fail(const std::string& what) const;

    PlayerOptions options_;
    std::unique_ptr<Journal> journal_;
    TemporaryFolder ownFolder_;
    std::unique_ptr<Installation> installation_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<Offscreen> screen_;
};
