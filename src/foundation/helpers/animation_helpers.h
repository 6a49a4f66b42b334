// What waits for an animator, and what its clips call.
#pragma once

#include "engine/animation/animator.h"
#include "engine/flow/waits.h"

// `co_await WaitForAnimation(animator)` ends when the present state has played through once, or has changed.
// Animators have a single layer, number 0.
class WaitForAnimation {
public:
    explicit WaitForAnimation(Ref<Animator> animator, int layerNo = 0);

    static std::size_t HashOf(std::string_view state) { return std::hash<std::string_view>()(state); }
    void Init(Ref<Animator> animator, int layerNo, std::size_t hash);
    bool keepWaiting() const;
    FrameWait operator co_await() const;

private:
    Ref<Animator> m_animator;
    std::size_t m_lastStateHash = 0;
    int m_layerNo = 0;
};

// Puts the animator's node away once its state has played through.
class AnimationFinishObject : public Component {
public:
    void Awake() override;
    void Update() override;

    // Unless set, the one on this node.
    Ref<Animator> animator;
    bool isDestroy = false;
    // Only the event fires, on every frame for as long as the finished state is held.
    bool isIgnoreActiveOrDestory = false;
    Signal<> endEvent;
};

// Clips reach these with the events "CallEvent1", "CallEvent2" and "CallEvent3".
class AnimationCallEvent : public Component {
public:
    void OnAttached() override;

    void CallEvent1() { event1(); }
    void CallEvent2() { event2(); }
    void CallEvent3() { event3(); }

    Signal<> event1, event2, event3;
};

// Shows the node from the start of its animation, also when that is still playing.
inline void Restart(Node& node) {
    node.SetActive(false);
    node.SetActive(true);
}
