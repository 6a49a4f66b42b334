/*
 * Plays a real Application one frame at a time, with pushed input events and a clock that moves
 * only when told. Waits, taps and drags all come down to Step, which hands over due replies, runs
 * a frame, throws if strict play missed an asset, and restarts a game that has quit. Installation
 * and Platform last as long as the Player, while each start makes a new Application, so the
 * player's data and a built-in server carry over a restart.
 */
#include "app/player.h"

#include <mutex>
#include <utility>

#include "core/random.h"
#include "core/strings.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "platform/desktop/offscreen.h"

using Kind = InputEvent::Kind;

// The latest of the log, which other threads write too.
class Player::Journal {
public:
    bool Has(std::string_view text) {
        const std::scoped_lock lock(mutex_);
        if (std::ranges::any_of(lines_, [text](const std::string& line) { return line.find(text) != line.npos; })) {
            return true;
        }
        // A line that was found is proof enough, but "no" is true only of a whole log.
        CheckNoneLetGo(linesLetGo_, kLinesKept, "lines");
        return false;
    }

    std::vector<std::string> Errors(bool take) {
        const std::scoped_lock lock(mutex_);
        CheckNoneLetGo(errorsLetGo_, kErrorsKept, "errors");
        std::vector<std::string> errors(errors_.begin(), errors_.end());
        // Emptying the record makes room, so a run that takes its errors before 500 have gathered
        // loses none.
        if (take) errors_.clear();
        return errors;
    }

    std::string TakeMissing() {
        const std::scoped_lock lock(mutex_);
        return Join(std::exchange(missing_, {}), "; ");
    }

private:
    static constexpr std::size_t kLinesKept = 2000, kErrorsKept = 500;

    std::mutex mutex_;
    std::deque<std::string> lines_, errors_;
    std::size_t linesLetGo_ = 0, errorsLetGo_ = 0;
    // Taken at every frame.
    std::vector<std::string> missing_;
    // Declared last, so that it is made after the mutex and the records that it writes to, and
    // goes before them.
    Log::Listener listener_{[this](const Log::Entry& entry) {
        const std::scoped_lock lock(mutex_);
        linesLetGo_ += KeepLatest(lines_, entry.text, kLinesKept);
        if (entry.level == Log::Level::Error) errorsLetGo_ += KeepLatest(errors_, entry.text, kErrorsKept);
        if (entry.isMissingAsset) missing_.push_back(entry.text);
    }};
};

PlayerOptions TestScene(std::function<void(Node&)> build) {
    // Captured by value, because the set-up runs again at every restart, long after this function
    // has returned.
    return {.game = {.scene = "Test"}, .setUp = [build](Application&) { Scenes::Register("Test", build); }};
}

Player::Player(PlayerOptions options)
    : clock(options.start),
      display(options.game.size.value_or(Canvas::kReferenceSize)),
      options_(std::move(options)),
      journal_(std::make_unique<Journal>()) {
    Log::SetPrintLevel(options_.strict ? Log::Level::Warning : Log::Level::Info);
    if (options_.game.dataFolder.empty()) options_.game.dataFolder = ownFolder_.path;
    // The journal exists by now, so what is logged while installing is caught as well.
    installation_ = std::make_unique<Installation>(options_.game, clock);
    installation_->facts.language = options_.language;
    // Laid over the file's settings after the installation has picked its server, so they have no
    // say in whether a built-in one is started.
    for (const auto& [key, value] : options_.settings.values) installation_->settings.values[key] = value;
    platform_ = std::make_unique<Platform>(installation_->PlatformWith(
        display, audio, network, [this](const std::string& address) { KeepLatest(openedUrls, address, kUrlsKept); }));
    Start();
}

Player::~Player() {
    Stop();
}

void Player::Start() {
    app_ = std::make_unique<Application>(*platform_);
    // Set before the game starts, so that its first draws come from here too. Seed 1 gives 1, then
    // 2 after a restart: each start draws differently, yet a whole run can be repeated.
    Random::SetSource(std::make_shared<SeededRandom>(options_.game.seed + timesStarted++));
    StartGame(*app_, options_.game, options_.setUp);
    Frames(2);
}

void Player::Stop() {
    app_.reset();
    // The callbacks came from the game that has just gone, and must not run in the next one.
    network.DropReplies();
    audio.StopAll();
}

void Player::Restart() {
    Stop();
    Start();
}

void Player::Step(double seconds) {
    network.DeliverDueReplies();
    app_->Frame(static_cast<float>(seconds));
    // Taken even when not strict, so that the list does not grow.
    if (const std::string missing = journal_->TakeMissing(); options_.strict && !missing.empty()) {
        throw std::runtime_error(missing);
    }
    // A step may thus replace the Application, so do not hold on to its nodes across one.
    if (app_->HasQuit()) Restart();
}

void Player::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so a reply arrives in the frame in which it falls due: one 0.04
        // seconds away comes with the third frame.
        clock.Advance(TimeSpan::FromSeconds(kFrameSeconds));
        Step(kFrameSeconds);
    }
}

void Player::Wait(float seconds) {
    // Rounded to whole frames: 0.5 seconds are 30, and less than half a frame is none. The cap
    // keeps the number within an int.
    Frames(static_cast<int>(std::min(std::round(seconds / kFrameSeconds), 1e9f)));
}

void Player::Away(double seconds) {
    app_->Pause();
    clock.Advance(TimeSpan::FromSeconds(seconds));
    app_->Resume();
    // One long step instead of many frames, so replies that fell due meanwhile all arrive at its
    // start.
    Step(seconds);
    Frames(1);
}

void Player::Until(const std::function<bool()>& condition, std::string_view what, float patience) {
    // The condition is tried before the first frame, so one that already holds costs no time, and
    // once more after the last. The usual 60 seconds make about 3600 frames.
    for (float frames = patience / kFrameSeconds; !condition(); --frames) {
        if (frames <= 0) Fail(Format("gave up waiting for {0}", what));
        Frames(1);
    }
}

void Player::Until(std::string_view name) {
    // A control has to be tappable, so one that is visible but covered is still waited for; other
    // nodes need only show.
    Until([&] { return Scene() == name || (Sight::IsControl(name) ? CanTap(name) : Sees(name)); }, name);
}

void Player::UntilGone(std::string_view name) {
    Until([&] { return !Sees(name); }, Format("{0} to go", name));
}

void Player::UntilText(std::string_view text) {
    Until([&] { return SeesText(text); }, Format("\"{0}\"", text));
}

void Player::Send(InputEvent event) {
    app_->Push(std::move(event));
    Frames(1);
}

void Player::Point(Kind kind, Vec2 point) {
    Send({kind, Sight::Flip(point)});
}

void Player::HoldAt(Vec2 point, float seconds) {
    if (!Rect{{}, display.size}.Contains(point)) Fail("that point is off the screen");
    Point(Kind::PointerDown, point);
    Wait(seconds);
    Point(Kind::PointerUp, point);
    Frames(1);
}

void Player::Hold(std::string_view name, float seconds) {
    // An empty name finds nothing, so a `tap` without a target fails.
    const auto controls = name.empty() ? std::vector<Sight::Control>() : Sight::Controls(name);
    if (controls.empty()) {
        Fail(Format(Sight::IsControl(name) ? "{0} is covered or disabled" : "there is no control {0}", name));
    }
    HoldAt(controls.front().point, seconds);
}

void Player::WaitAndTap(std::string_view name) {
    Until([&] { return CanTap(name); }, name);
    Tap(name);
}

void Player::TapLabel(std::string_view label) {
    for (const Sight::Control& control : Sight::Controls()) {
        // The whole text has to match, unlike in SeesText, and the first of several matches is
        // tapped.
        if (control.Label() == label || std::ranges::count(control.texts, label) > 0) return TapAt(control.point);
    }
    Fail(Format("no control within reach reads \"{0}\"", label));
}

void Player::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 15, kRestFrames = 20;
    Point(Kind::PointerDown, from);
    // Each move takes a frame: from 0 to 300 the finger advances by 20 at a time. With the press,
    // the rest and the release, a drag lasts 37 frames.
    for (int move = 1; move <= kMoves; ++move) Point(Kind::PointerMove, Lerp(from, to, 1.f * move / kMoves));
    Frames(kRestFrames);
    Point(Kind::PointerUp, to);
}

void Player::Scroll(Vec2 point, float notches) {
    Send({Kind::Wheel, Sight::Flip(point), notches});
}

void Player::Type(std::string_view text) {
    if (!display.isTyping) Fail("no field is being edited");
    Send({.kind = Kind::Text, .text = std::string(text)});
}

void Player::Press(InputEvent::Key key) {
    Send({.kind = Kind::Key, .key = key});
}

std::string Player::Scene() const {
    return Scenes::ActiveName();
}

bool Player::Sees(std::string_view name) const {
    return std::ranges::any_of(Sight::Nodes(name), [](const Ref<Node>& node) { return Sight::Shows(*node); });
}

bool Player::SeesText(std::string_view text) const {
    return std::ranges::any_of(Texts(), [text](const std::string& each) { return each.find(text) != each.npos; });
}

Ref<Node> Player::Find(std::string_view name) const {
    const std::vector<Ref<Node>> nodes = Sight::Nodes(name);
    if (nodes.empty()) Fail(Format("there is no {0}", name));
    return nodes.front();
}

std::string Player::Text(std::string_view name) const {
    return Join(Sight::Texts(Find(name).Get()), " ");
}

Screenshot Player::Capture() {
    // Made at the first capture, so a run without pictures goes without it.
    if (!screen_) screen_ = std::make_unique<Offscreen>(display.size);
    DrawList list;
    app_->Draw(list);
    return screen_->Capture(list);
}

void Player::Shot(const std::string& pngFile) {
    Capture().SavePng(pngFile);
}

Backend::GameServer& Player::Server() {
    if (!installation_->server) Fail("there is no built-in server");
    return *installation_->server;
}

bool Player::Logged(std::string_view text) const {
    return journal_->Has(text);
}

std::vector<std::string> Player::LoggedErrors() const {
    return journal_->Errors(false);
}

std::vector<std::string> Player::TakeLoggedErrors() {
    return journal_->Errors(true);
}

// The message tells where the player stood, as in "there is no control Sho (in Home; within reach:
// Play, Shop)".
void Player::Fail(const std::string& what) const {
    std::vector<std::string> names;
    for (const Sight::Control& control : Sight::Controls()) names.push_back(control.name);
    throw std::runtime_error(Format("{0} (in {1}; within reach: {2})", what, Scene(), Join(names, ", ")));
}
