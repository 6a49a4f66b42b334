/*
 * Turns requests such as Show, Hide, Press and Click into tween playback on a node and its linked
 * children. A request sets up the helper, Prepare records the state and connects the callback, and
 * the children then get the same request. The movement itself happens in LateUpdate, which steps
 * the tweens kept for the current state while isPlaying holds. The list of transitions waiting for
 * their enable state is shared between instances, and the first LateUpdate to run empties it.
 */
#include "foundation/tweens/ui_transition.h"

#include <map>
#include <utility>

#include "core/statics.h"

namespace Vellum::Birch::Transition {
namespace {

using Order = UITransition::StateOption::SortChildrenBy;

// Those that wait for their state on enable, so that their children have linked themselves by then.
auto& m_DoOnNextUpdate = Static<std::vector<Ref<UITransition>>>();

void EnterStateOnEnable(UITransition& transition) {
    using enum UITransition::StateOnEnable;
    switch (transition.m_StateOnEnable) {
        case None: break;
        case Hide: return transition.Hide(PlayMode::Play);
        case HideAlways: return transition.Hide(PlayMode::Replay);
        case HideSkipped: return transition.Hide(PlayMode::Skip);
        case Show: return transition.Show(PlayMode::Play);
        case ShowAlways: return transition.Show(PlayMode::Replay);
        case ShowSkipped: return transition.Show(PlayMode::Skip);
    }
}

// The smallest key goes first, so the descending orders negate: x of 10 and 30 become -10 and -30,
// and 30 leads. None gives every child 0.
float SortKey(const Node& node, Order order) {
    switch (order) {
        case Order::None: break;
        case Order::Hierarchy: return static_cast<float>(node.SiblingIndex());
        case Order::HierarchyDesc: return -static_cast<float>(node.SiblingIndex());
        case Order::PositionX: return node.Position().x;
        case Order::PositionXDesc: return -node.Position().x;
        case Order::PositionY: return node.Position().y;
        case Order::PositionYDesc: return -node.Position().y;
    }
    return 0;
}

}  // namespace

void UITransition::Idle() {
    helper.Play(PlayDirection::Forward, PlayMode::Replay, {}, 0);
    Prepare(State::Idle);
}

void UITransition::Show(PlayMode mode, float delay, Action callback) {
    // With Play, a transition that is already shown drops the whole request: the callback is not
    // connected and the children are not told.
    if (mode != PlayMode::Play || !isShow()) ChangeVisibility(State::Show, mode, delay, std::move(callback));
}

void UITransition::Hide(PlayMode mode, float delay, Action callback) {
    if (mode != PlayMode::Play || isShow()) ChangeVisibility(State::Hide, mode, delay, std::move(callback));
}

void UITransition::ChangeVisibility(State next, PlayMode mode, float delay, Action callback) {
    const bool shows = next == State::Show, skips = mode == PlayMode::Skip;
    const auto optionOf = shows ? &UITransition::m_ShowStateOption : &UITransition::m_HideStateOption;
    const StateOption& option = this->*optionOf;
    // Stop drops the callbacks of the interrupted state, so it has to come before Prepare connects
    // the new one.
    helper.Stop(false);
    helper.Play(shows ? PlayDirection::Reverse : PlayDirection::Forward, skips ? PlayMode::Skip : PlayMode::Replay,
                shows ? Action(Bind(this, &UITransition::Idle)) : nullptr, option.m_AdditionalDelay + delay);
    Prepare(next, std::move(callback));

    float turn = 0;
    for (const Ref<UITransition>& child : GetSortedChildren(option.m_SortChildrenBy)) {
        // With 0.1 between turns and three children, the second ignoring its parent, the delays
        // are 0.1, 0 and 0.2. This transition's own delay is not added to them, and a child that
        // refuses the request still uses up its turn.
        const bool waits = !((*child).*optionOf).m_IgnoreParent && !skips && option.m_SortChildrenBy != Order::None;
        if (waits) turn += option.m_ChildDelaySequencial;
        shows ? child->Show(mode, waits ? turn : 0) : child->Hide(mode, waits ? turn : 0);
    }
}

void UITransition::Press(PlayDirection direction) {
    const bool isRelease = direction == PlayDirection::Reverse;
    // Both directions use the data of State::Press; only the release is followed by Idle, so a
    // held press does not fall back by itself.
    helper.Play(direction, PlayMode::Play, isRelease ? Action(Bind(this, &UITransition::Idle)) : nullptr, 0);
    Prepare(State::Press);
    for (const Ref<UITransition>& child : GetSortedChildren(Order::None)) child->Press(direction);
}

void UITransition::Click(Action callback) {
    // A second click during the animation does not restart it; its callback joins the first on the
    // same finish signal.
    if (state != State::Click)
        helper.Play(PlayDirection::Forward, PlayMode::Replay, Bind(this, &UITransition::Idle), 0);
    Prepare(State::Click, std::move(callback));
    for (const Ref<UITransition>& child : GetSortedChildren(Order::None)) child->Click();
}

void UITransition::Prepare(State next, Action callback) {
    state = next;
    helper.onFinished.Connect(std::move(callback));
    isPlaying = true;
    // An explicit request made before the next LateUpdate replaces the enable state.
    std::erase(m_DoOnNextUpdate, Ref(this));
}

std::vector<Ref<UITransition>> UITransition::GetSortedChildren(Order order) const {
    // Equal keys keep the order in which they were linked.
    std::multimap<float, Ref<UITransition>> byKey;
    for (const Ref<UITransition>& child : children()) {
        if (child) byKey.emplace(SortKey(*child->node, order), child);
    }
    std::vector<Ref<UITransition>> sorted;
    for (const auto& [key, child] : byKey) sorted.push_back(child);
    return sorted;
}

void UITransition::Awake() {
    Relatable::Awake();
    m_Selectable = node->Get<Selectable>();
}

void UITransition::OnEnable() {
    if (!parent() && m_StateOnEnable != StateOnEnable::None) m_DoOnNextUpdate.emplace_back(this);
}

void UITransition::OnDisable() {
    std::erase(m_DoOnNextUpdate, Ref(this));
}

void UITransition::LateUpdate() {
    // The list is taken out first, because entering a state calls Prepare, which erases from the
    // shared list and would invalidate this loop.
    for (const Ref<UITransition>& queued : std::exchange(m_DoOnNextUpdate, {})) EnterStateOnEnable(*queued);
    if (!isPlaying) return;
    const std::vector<UIAnimationData>& datas = m_TransitionData.animationDatas();
    if (const auto data = std::ranges::find(datas, state, &UIAnimationData::m_State); data != datas.end()) {
        helper.Step(*node, data->tweenDatas(),
                    {.evaluateReverse = state == State::Show, .onceOnly = state != State::Idle});
    } else {
        // Prepare sets isPlaying even for a state without data, so that this branch is reached.
        helper.Stop(false);
    }
    isPlaying = helper.isPlaying;
}

void UITransition::OnPointerDown(const PointerEvent&) {
    if (m_Selectable) Press(PlayDirection::Forward);
}

void UITransition::OnPointerUp(const PointerEvent& event) {
    if (!event.dragging) OnEndDrag(event);
}

void UITransition::OnSubmit() {
    if (m_Selectable) Click();
}

void UITransition::OnEndDrag(const PointerEvent& event) {
    // A release that still counts as a click is left to Click, and a state entered since the press
    // is not disturbed.
    if (m_Selectable && !event.eligibleForClick && state == State::Press) Press(PlayDirection::Reverse);
}

}  // namespace Vellum::Birch::Transition
