// Plays one clip at a time, chosen by a small state machine:
//
//     AnimatorController()
//         .State("Idle", idle).State("Walk", walk).State("Hop", hop)
//         .When("Idle", "Walk", "walk01", true).When("Walk", "Idle", "walk01", false)
//         .OnTrigger(AnimatorController::kAnyState, "Hop", "hop").After("Hop", "Idle")
//
// The first state is where it starts, and where it starts again, with its parameters cleared, after its node was
// inactive. What one state animates and the next does not goes back to how it was built.
#pragma once

#include "engine/animation/clip.h"

struct AnimatorController {
    static constexpr const char* kAnyState = "";

    struct NamedState {
        std::string name;
        AnimationClip clip;
    };

    struct Transition {
        enum class Kind { Bool, Trigger, End };

        std::string from, to;
        Kind kind;
        std::string parameter;
        bool value = true;
    };

    AnimatorController& State(std::string name, AnimationClip clip = AnimationClip());
    // While the bool has that value. Transitions are tried in the order in which they were given.
    AnimatorController& When(std::string from, std::string to, std::string boolName, bool value = true);
    AnimatorController& OnTrigger(std::string from, std::string to, std::string trigger);
    // Once the clip has played through.
    AnimatorController& After(std::string from, std::string to);
    // A bool that code sets and no transition reads.
    AnimatorController& Parameter(std::string name);
    // Transitions cross-fade over this long; Play always cuts.
    AnimatorController& Blending(float seconds);

    std::vector<NamedState> states;
    std::vector<Transition> transitions;
    std::vector<std::string> parameters;
    float blendSeconds = 0;
};

struct AnimatorStateInfo {
    std::string_view name;
    float length = 0;
    // In plays of the clip; it goes on growing past 1, looping or not.
    float normalizedTime = 0;

    bool IsName(std::string_view other) const { return name == other; }
};

// A state or parameter that the controller lacks is reported as missing.
class Animator : public Component {
public:
    // Share the controller when many nodes play the same.
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}
    explicit Animator(const AnimatorController& controller)
        : Animator(std::make_shared<const AnimatorController>(controller)) {}
    // One state, which plays whenever the node becomes active.
    explicit Animator(const AnimationClip& clip) : Animator(AnimatorController().State("Default", clip)) {}

    void Play(std::string_view state, float normalizedTime = 0);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Stays set until a transition takes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    AnimatorStateInfo CurrentState() const;

    void OnEnable() override { Pose(); }
    void OnDisable() override;
    void Advance() override;

    float speed = 1;
    bool unscaledTime = false;

private:
    struct Slot {
        ChannelBinding binding;
        float rest, blendFrom;
    };

    // Where a state's tracks and drivers go.
    struct Targets {
        std::vector<size_t> slots;
        std::vector<Ref<Node>> driven;
    };

    const AnimationClip& Clip() const { return controller_->states.at(state_).clip; }
    void BindTargets();
    void Enter(std::string_view state, float blendSeconds);
    void TakeTransition();
    void Pose();
    void SendEvents(double from, double to);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::string> raised_;
    std::vector<Slot> slots_;
    std::vector<Targets> targets_;
    size_t state_ = 0;
    double time_ = 0;
    float blendSeconds_ = 0;
    // The slots that the state does not animate have yet to reach their rest values.
    bool settling_ = false;
};
