/*
 * Runs one game from its first scene to its quitting. Start loads the scene between the two hooks,
 * and each Frame then takes the clock, the pushed input, the flows and the world through one fixed
 * order of stages. Quit only leaves a request, which is announced after the last stage; the
 * destructor announces it if that hasn't happened.
 */
#include "engine/application.h"

#include <stdexcept>
#include <utility>

#include "engine/flow/scheduler.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace {

Application* current = nullptr;

void AdvanceTime(float seconds) {
    ++Time::frameCount;
    Time::unscaledDeltaTime = seconds;
    // The cap applies before the scale and to game time only. After a long pause the unscaled
    // clock takes the whole gap, while the game moves on by one short step.
    Time::deltaTime = std::min(seconds, Time::kMaxDeltaTime) * Time::timeScale;
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::time += Time::deltaTime;
}

}  // namespace

Application::Application(Platform& platform) : platform(platform) {
    if (current) throw std::logic_error("an application is running already");
    current = this;
}

Application::~Application() {
    AnnounceQuit();
    // Guards still find the scene, and what they or the dying components start is ended too.
    Scheduler::Shutdown();
    World::Current().DestroyNow(Scenes::Root());
    World::Current().DestroyNow(Scenes::Kept());
    Scheduler::Shutdown();
    services_.clear();
    ResetStatics();
    // Cleared last, because code that runs during the teardown may still call Current.
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

void Application::Start(const std::string& firstScene) {
    beforeFirstScene();
    Scenes::Load(firstScene);
    Scenes::LoadRequested();
    afterFirstScene();
}

void Application::Push(InputEvent event) {
    events_.push_back(std::move(event));
}

void Application::Frame(float seconds) {
    if (hasQuit_) return;
    World& world = World::Current();
    AdvanceTime(seconds);
    RunContained(Scenes::LoadRequested);

    // The list is emptied before the dispatch, so an event pushed by a handler waits for the next
    // frame.
    Input::Dispatch(std::exchange(events_, {}));
    Scheduler::RunPosted();
    world.Start();
    world.Update();
    Scheduler::Step(FrameStep::Update);
    world.Advance();
    world.LateUpdate();
    Scheduler::Step(FrameStep::LateUpdate);
    world.WakeAll();
    world.DestroyDoomed();
    LayOut(world.Root());

    if (quitRequested_) AnnounceQuit();
}

void Application::Draw(DrawList& list) {
    Stage::Draw(list);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) Input::CancelPress();
    World::Current().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Application::AnnounceQuit() {
    // The flag is set before the broadcast, so components hear of the quit once, even when the
    // destructor follows a frame that announced it.
    if (std::exchange(hasQuit_, true)) return;
    World::Current().Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

// The lookup is by exact type: a service must be asked for under the interface it was provided as,
// which also makes the cast back from void valid.
void* Application::FindService(std::type_index interface) const {
    const auto found = services_.find(interface);
    if (found == services_.end()) throw std::runtime_error(std::string("nothing provides ") + interface.name());
    return found->second.get();
}
