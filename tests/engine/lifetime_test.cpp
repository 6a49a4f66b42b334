/*
 * Checks when components, routines and flows begin and end, above all when their scene, node or
 * game goes away under them. A probe component writes each callback and each ended wait into a
 * list of events, and the tests compare that list after driving the player frame by frame. The
 * fixture has already run one frame when a test begins, so the list then holds the waking events
 * unless the test clears it. The last tests cover failures that nobody handles and flows that
 * queue for a semaphore.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/player.h"
#include "core/scope_guard.h"
#include "engine/flow/scheduler.h"
#include "engine/flow/threads.h"
#include "engine/scene/scenes.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Events = std::vector<std::string>;

// Records what happens to it in a list that it does not own, which therefore has to outlive it.
class Probe : public Component {
public:
    explicit Probe(Events* events) : events(events) {}

    void Awake() override { Note("awake " + label); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Task<> PollForEver() {
        // The guard's note is written when the flow is torn down while waiting, which is the only
        // way out of this method.
        const ScopeGuard guard([this] { Note("poll ended"); });
        co_await Never();
        Note("poll went on");
    }

    Task<> Tick() {
        const ScopeGuard guard([this] { Note("routine ended"); });
        // The count rises after a wait, not before it, so a routine that ran for three frames has
        // counted 3.
        for (;; ++ticks) co_await NextFrame();
    }

    // The note before the scene is used and the one after it show how far the flow came. Once the
    // scene is gone, the use of the node ends the flow without a logged error.
    Task<> TakeReply(Task<int> reply) {
        Note("reply " + std::to_string(co_await reply));
        node->SetActive(true);
        Note("touched the scene");
    }

    Task<> Register() {
        // Without this the flow would end with its scene, during the wait below.
        co_await OutliveScene();
        co_await WaitSeconds(0.5f);
        Note("registered");
    }

    std::string label;
    int ticks = 0;

private:
    // Belongs to no component itself.
    static Task<> Never() {
        co_await WaitUntil([] { return false; });
    }
    void Note(std::string event) const { events->push_back(std::move(event)); }

    Events* events;
};

class Lifetime : public testing::Test {
protected:
    Lifetime() {
        Scenes::Register("Empty", [](Node&) {});
        player.Frames(1);
    }

    // Declared before the player, and so destroyed after it: guards that run while the player
    // shuts down can still write here.
    Events events;
    Ref<Probe> probe;
    Player player{TestScene([this](Node& root) {
        probe = root.AddChild("Probe").Add<Probe>(&events);
        // Set only after Add has returned. "awake filled" in the events proves that waking waits
        // until the view is complete.
        probe->label = "filled";
    })};
};

TEST_F(Lifetime, AComponentWakesAfterItsViewIsBuiltAndEndsWithTheFrame) {
    probe->node->SetActive(false);
    probe->node->SetActive(true);
    probe->node->Destroy();
    EXPECT_TRUE(probe);
    player.Frames(1);
    // The first three come from the fixture's frame. Switching the node on again repeats "enable"
    // but not "start".
    EXPECT_THAT(events, ElementsAre("awake filled", "enable", "start", "disable", "enable", "disable", "destroy"));
    EXPECT_THROW(probe->ticks++, Gone);
    EXPECT_THROW(Ref<Probe>()->ticks++, std::logic_error);
}

TEST_F(Lifetime, ASceneCanGoInTheMiddleOfFlowsRoutinesAndRequests) {
    // Counted before the test starts its own flows, so that the player's own do not matter.
    const int idle = Scheduler::FlowCount();
    const TaskSource<int> reply;
    probe->PollForEver().Forget();
    probe->StartRoutine(probe->Tick());
    probe->TakeReply(reply.GetTask()).Forget();
    // The source dies at the end of this line, so no reply can ever come. The flow count below
    // shows that the waiting flow ends all the same.
    probe->TakeReply(TaskSource<int>().GetTask()).Forget();
    probe->Register().Forget();
    events.clear();

    Scenes::Load("Empty");
    player.Frames(2);
    // The reply comes from another thread after the scene has gone. Joining makes sure that it has
    // been set before the player goes on.
    std::thread([reply] { reply.SetResult(7); }).join();
    player.Wait(1);

    EXPECT_THAT(events,
                UnorderedElementsAre("disable", "destroy", "poll ended", "routine ended", "reply 7", "registered"));
    EXPECT_EQ(Scheduler::FlowCount(), idle);
    EXPECT_THAT(player.LoggedErrors(), IsEmpty());
}

TEST_F(Lifetime, QuittingRunsTheGuardsOfWaitingFlows) {
    probe->PollForEver().Forget();
    player.Restart();
    EXPECT_THAT(events, testing::Contains("poll ended"));
    EXPECT_FALSE(Scenes::Exists("Empty"));
}

TEST_F(Lifetime, ARoutineStopsWhenItsNodeIsSwitchedOffHoweverBriefly) {
    probe->StartRoutine(probe->Tick());
    player.Frames(3);
    probe->node->SetActive(false);
    // Both switches happen between two frames, yet the routine does not resume: the count stays at
    // 3 through three more frames.
    probe->node->SetActive(true);
    player.Frames(3);
    EXPECT_EQ(probe->ticks, 3);
}

class Faulty : public Component {
public:
    void Update() override { throw std::runtime_error("bad update"); }
    // The text is taken by value because the flow still needs it after the wait, when the caller's
    // string may be gone.
    static Task<> Fail(std::string text) {
        co_await NextFrame();
        throw std::runtime_error(text);
    }
    static Task<> Handle() {
        try {
            co_await Fail("handled");
        } catch (const std::runtime_error&) {
        }
    }
};

TEST_F(Lifetime, FailuresThatNobodyHandlesAreLoggedAndTheFrameGoesOn) {
    probe->node->Add<Faulty>();
    probe->StartRoutine(probe->Tick());
    Faulty::Fail("forgotten").Forget();
    Faulty::Handle().Forget();
    player.Frames(1);
    EXPECT_EQ(probe->ticks, 1);
    EXPECT_THAT(player.LoggedErrors(), ElementsAre(HasSubstr("bad update"), HasSubstr("forgotten")));
}

Task<> TakeTurn(AsyncSemaphore* turn, Events* events, std::string name, CancellationToken token) {
    co_await turn->Acquire();
    // Gives the turn back on every way out, also when the cancelled wait below throws.
    const ScopeGuard release([turn] { turn->Release(); });
    events->push_back(name + " in");
    co_await WaitFrames(5, token);
    co_await RunOnWorker([] {});
    events->push_back(name + " out");
}

TEST_F(Lifetime, FlowsTakeTurnsAndACancelledOneGivesItsTurnUp) {
    events.clear();
    // The flows keep the addresses of this and of the events, so the loop below has to run until
    // all are done.
    AsyncSemaphore turn;
    CancellationSource cancel;
    const Task<> all = WhenAll({TakeTurn(&turn, &events, "a", cancel.Token()), TakeTurn(&turn, &events, "b", {}),
                                TakeTurn(&turn, &events, "c", {})});
    cancel.Cancel();
    while (!all.IsDone()) player.Frames(1);
    // There is no "a out": its wait was cancelled, and b could still go in. The joined task waits
    // for b and c before it reports the cancellation.
    EXPECT_THAT(events, ElementsAre("a in", "b in", "b out", "c in", "c out"));
    EXPECT_THROW(all.Result(), Cancelled);
}

}  // namespace
