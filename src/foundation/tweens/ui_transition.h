// Gives a node animations for its states, and passes each change of state on to the transitions below it.
//
// The Show data describes the hidden pose: it is played backwards, from there to the node's own pose. The Hide data
// plays forwards and stays. Show, Click and a released Press end in Idle, the only state that may loop. A state
// without data puts the node back in its own pose and drops its callbacks.
#pragma once

#include "engine/ui/controls.h"
#include "foundation/tweens/relatable.h"
#include "foundation/tweens/ui_animation.h"

namespace Vellum::Birch::Transition {

// It takes the drags that start on it, so they do not reach a scroll view around it.
class UITransition : public Relatable<UITransition>, public PressHandler, public DragHandler {
public:
    // For a transition without a parent. "Always" replays, "Skipped" jumps to the end.
    enum class StateOnEnable { None, Hide, HideAlways, HideSkipped, Show, ShowAlways, ShowSkipped };

    struct StateOption {
        enum class SortChildrenBy {
            None,
            Hierarchy,
            HierarchyDesc,
            PositionX,
            PositionXDesc,
            PositionY,
            PositionYDesc
        };

        float m_AdditionalDelay = 0;
        // As a child, it starts without waiting its turn.
        bool m_IgnoreParent = false;
        // The order of the children's turns, and the time between them; None starts all at once.
        SortChildrenBy m_SortChildrenBy = SortChildrenBy::None;
        float m_ChildDelaySequencial = 0;
    };

    bool isShow() const { return state != State::Hide; }

    virtual void Idle();
    // With PlayMode::Play, only a hidden one is shown and only a shown one hidden.
    virtual void Show(PlayMode mode, float delay = 0, Action callback = {});
    virtual void Hide(PlayMode mode, float delay = 0, Action callback = {});
    void Show() { Show(PlayMode::Play); }
    void Hide() { Hide(PlayMode::Play); }
    void Press(PlayDirection direction);
    void Click(Action callback = {});

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // These act only when the node has a control.
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;
    void OnEndDrag(const PointerEvent& event) override;

    bool isPlaying = false;
    State state{};
    UITransitionData m_TransitionData;
    StateOnEnable m_StateOnEnable = StateOnEnable::None;
    StateOption m_ShowStateOption, m_HideStateOption;

private:
    void ChangeVisibility(State next, PlayMode mode, float delay, Action callback);
    void Prepare(State next, Action callback = {});
    std::vector<Ref<UITransition>> GetSortedChildren(StateOption::SortChildrenBy order) const;

    UIAnimationHelper helper;
    Ref<Selectable> m_Selectable;
};

}  // namespace Vellum::Birch::Transition
