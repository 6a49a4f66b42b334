/*
 * Steps a state machine and writes the current clip's values into the nodes. Advance takes at most
 * one transition, moves the clock, poses the nodes and then sends the events passed. Enter is the
 * one way into a state and records the values to blend from. All states share one list of slots,
 * built by the first Pose, so that a value animated by one state can return to rest in another.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "core/log.h"
#include "engine/scene/time.h"

using Transition = AnimatorController::Transition;

AnimatorController& AnimatorController::State(std::string name, AnimationClip clip) {
    states.push_back({std::move(name), std::move(clip)});
    return *this;
}

AnimatorController& AnimatorController::When(std::string from, std::string to, std::string boolName, bool value) {
    transitions.push_back({std::move(from), std::move(to), Transition::Kind::Bool, boolName, value});
    return Parameter(std::move(boolName));
}

AnimatorController& AnimatorController::OnTrigger(std::string from, std::string to, std::string trigger) {
    transitions.push_back({std::move(from), std::move(to), Transition::Kind::Trigger, trigger});
    return Parameter(std::move(trigger));
}

AnimatorController& AnimatorController::After(std::string from, std::string to) {
    transitions.push_back({std::move(from), std::move(to), Transition::Kind::End});
    return *this;
}

AnimatorController& AnimatorController::Parameter(std::string name) {
    parameters.push_back(std::move(name));
    return *this;
}

AnimatorController& AnimatorController::Blending(float seconds) {
    blendSeconds = seconds;
    return *this;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(state, 0);
    time_ = normalizedTime * Clip().length;
    if (IsRunning()) Pose();
}

void Animator::SetBool(std::string_view name, bool value) {
    if (std::ranges::count(controller_->parameters, name) == 0) {
        return Log::Missing("animator parameter", Format("{0} on {1}", name, node->Path()));
    }
    // Erasing first keeps a name in the list at most once. Bools and triggers share this list.
    std::erase(raised_, name);
    if (value) raised_.emplace_back(name);
}

bool Animator::GetBool(std::string_view name) const {
    return std::ranges::count(raised_, name) > 0;
}

AnimatorStateInfo Animator::CurrentState() const {
    const float length = Clip().length;
    return {controller_->states[state_].name, length, length > 0 ? static_cast<float>(time_ / length) : 1};
}

void Animator::OnDisable() {
    // While the node itself is still active, state and parameters are kept.
    if (node->IsActiveInHierarchy()) return;
    raised_.clear();
    Enter(controller_->states.front().name, 0);
}

void Animator::Advance() {
    // Goes first because Enter resets the clock, and the time saved below must belong to the clip
    // that plays now.
    TakeTransition();
    // Testing the old time lets the frame that crosses the end still pose: with length 1, a step
    // from 0.98 to 1.01 writes the value at 1, and the next step writes nothing unless a blend is
    // unfinished.
    const double before = time_;
    time_ += speed * (unscaledTime ? std::min(Time::unscaledDeltaTime, Time::kMaxDeltaTime) : Time::deltaTime);
    // A clip that has ended leaves its nodes to other code.
    if (Clip().loops || before <= Clip().length || settling_) Pose();
    SendEvents(before, time_);
}

// Runs before Pose writes anything, so that rest holds the values as built. bound and slots_ grow
// together, which makes an index into one valid for the other; a path and channel used by two
// states share one slot.
void Animator::BindTargets() {
    std::vector<const AnimationClip::Track*> bound;
    for (const auto& state : controller_->states) {
        Targets& targets = targets_.emplace_back();
        for (const AnimationClip::Track& track : state.clip.tracks) {
            const auto same = std::ranges::find_if(
                bound, [&](const auto* other) { return other->channel == track.channel && other->path == track.path; });
            targets.slots.push_back(same - bound.begin());
            if (same != bound.end()) continue;
            bound.push_back(&track);
            const ChannelBinding binding(*node, track.path, track.channel);
            slots_.push_back({binding, binding.Read(), binding.Read()});
        }
        for (const auto& driver : state.clip.drivers) targets.driven.push_back(FindAnimated(*node, driver.path));
    }
}

void Animator::Enter(std::string_view state, float blendSeconds) {
    const auto& states = controller_->states;
    const auto found = std::ranges::find(states, state, &AnimatorController::NamedState::name);
    if (found == states.end()) return Log::Missing("animator state", Format("{0} on {1}", state, node->Path()));
    state_ = found - states.begin();
    time_ = 0;
    blendSeconds_ = blendSeconds;
    settling_ = true;
    // Reading the nodes, not the old clip, lets a transition that interrupts a blend start from
    // the values they have now.
    for (Slot& slot : slots_) slot.blendFrom = slot.binding.Read();
}

void Animator::TakeTransition() {
    const std::string& current = controller_->states[state_].name;
    const auto applies = [&](const Transition& t) {
        if (!t.from.empty() && t.from != current) return false;
        // Tested before the check below, so that a trigger may restart the state it is already in.
        if (t.kind == Transition::Kind::Trigger) return GetBool(t.parameter);
        // Otherwise a bool transition from any state would re-enter its own target on each Advance
        // and hold the clock near 0.
        if (t.from.empty() && t.to == current) return false;
        // time_ is not wrapped, so a looping clip also counts as ended after its first play.
        return t.kind == Transition::Kind::End ? time_ >= Clip().length : GetBool(t.parameter) == t.value;
    };
    const auto taken = std::ranges::find_if(controller_->transitions, applies);
    if (taken == controller_->transitions.end()) return;
    if (taken->kind == Transition::Kind::Trigger) std::erase(raised_, taken->parameter);
    Enter(taken->to, controller_->blendSeconds);
}

void Animator::Pose() {
    if (targets_.empty()) BindTargets();
    const AnimationClip& clip = Clip();
    const Targets& targets = targets_[state_];
    // With length 2 and time_ 5, a looping clip shows 1 and any other shows its end, 2.
    const auto time = static_cast<float>(clip.loops && clip.length > 0 ? std::fmod(time_, clip.length)
                                                                       : std::min<double>(time_, clip.length));
    const float blend = time_ < blendSeconds_ ? static_cast<float>(time_ / blendSeconds_) : 1;
    const auto write = [blend](const Slot& slot, float value) {
        slot.binding.Write(blend < 1 ? Lerp(slot.blendFrom, value, blend) : value);
    };

    // Slots that this state does not animate move to rest during the blend and are written once
    // more at blend 1, so that they arrive exactly. After that they are left alone.
    if (std::exchange(settling_, blend < 1)) {
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (std::ranges::count(targets.slots, i) == 0) write(slots_[i], slots_[i].rest);
        }
    }
    for (size_t i = 0; i < clip.tracks.size(); ++i) write(slots_[targets.slots[i]], clip.tracks[i].ValueAt(time));
    // Drivers run after the tracks and are not blended.
    for (size_t i = 0; i < clip.drivers.size(); ++i) {
        if (targets.driven[i]) clip.drivers[i].apply(*targets.driven[i], time);
    }
}

// An event fires once for each time that the clip passes it, however long the frame.
void Animator::SendEvents(double from, double to) {
    const AnimationClip& clip = Clip();
    if (clip.events.empty()) return;
    const bool loops = clip.loops && clip.length > 0;
    // With length 1, a step from 0.9 to 2.1 covers laps 0, 1 and 2, so an event at 0.5 is sent
    // once, for 1.5.
    for (double lap = loops ? std::floor(from / clip.length) * clip.length : 0; lap < to; lap += clip.length) {
        for (const auto& event : clip.events) {
            const double at = lap + event.time;
            // The start is excluded because the step that ended there has covered it; 0 is
            // included because no step came before.
            if ((at > from || (from == 0 && at == 0)) && at <= to) node->SendMessage(event.message);
        }
        if (!loops) break;
    }
}
