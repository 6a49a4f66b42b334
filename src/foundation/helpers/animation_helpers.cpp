#include "foundation/helpers/animation_helpers.h"

WaitForAnimation::WaitForAnimation(Ref<Animator> animator, int layerNo) {
    const std::size_t hash = HashOf(animator->CurrentState().name);
    Init(std::move(animator), layerNo, hash);
}

void WaitForAnimation::Init(Ref<Animator> animator, int layerNo, std::size_t hash) {
    m_animator = std::move(animator);
    m_layerNo = layerNo;
    m_lastStateHash = hash;
}

bool WaitForAnimation::keepWaiting() const {
    const AnimatorStateInfo state = m_animator->CurrentState();
    return m_layerNo == 0 && HashOf(state.name) == m_lastStateHash && state.normalizedTime < 1;
}

FrameWait WaitForAnimation::operator co_await() const {
    return WaitUntil([wait = *this] { return !wait.keepWaiting(); });
}

void AnimationFinishObject::Awake() {
    if (!animator) animator = node->Get<Animator>();
}

void AnimationFinishObject::Update() {
    if (!animator || !animator->IsEnabled() || animator->CurrentState().normalizedTime < 1) return;
    endEvent();
    if (isIgnoreActiveOrDestory) return;
    isDestroy ? animator->node->Destroy() : animator->node->SetActive(false);
}

void AnimationCallEvent::OnAttached() {
    node->OnMessage("CallEvent1", Bind(this, &AnimationCallEvent::CallEvent1));
    node->OnMessage("CallEvent2", Bind(this, &AnimationCallEvent::CallEvent2));
    node->OnMessage("CallEvent3", Bind(this, &AnimationCallEvent::CallEvent3));
}
