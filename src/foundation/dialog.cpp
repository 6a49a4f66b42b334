/*
 * Runs a window from request to completion. Request turns down what cannot start, readies the
 * canvas and the registries, and then either completes at once or starts RunAnimation on the
 * shared runner. RunAnimation has RunSteps feed it a progress from 0 to 1, from which it sets the
 * fades, the pose and the clip, and ends in CompleteOpening or CompleteClosing. isAnimated is set
 * in Request and cleared only by those two, so each accepted request has to reach one of them.
 */
#include "foundation/dialog.h"

#include <utility>

#include "engine/application.h"
#include "engine/flow/waits.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "foundation/handoff/casino_handoff.h"
#include "foundation/helpers/object_utility.h"
#include "foundation/sound_manager.h"

namespace {
auto& runner = Static<Ref<Component>>();
}

void DialogBase::Open(std::vector<Ref<Node>> nodes) {
    hideObjects = std::move(nodes);
    Open();
}

int DialogBase::GetOpenedWindowNum() {
    std::erase(openWindowList, nullptr);
    return static_cast<int>(std::ranges::count_if(openWindowList, [](const auto& each) { return each->IsOpened(); }));
}

void DialogBase::JoinRegistries() {
    const Ref<DialogBase> self = this;
    // A window joins each list once, and one already among the show-on-top windows keeps its
    // sorting order.
    if (std::ranges::count(openWindowList, self) == 0) openWindowList.push_back(self);
    if (!showTop || std::ranges::count(showTopWindowList, self) > 0) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = currentOrderLayer++;
    showTopWindowList.push_back(self);
}

// With three windows at 1, 2 and 3, the first one's leaving makes the others 1 and 2, and the next
// to open gets 3. It also runs on destruction, when the window may be in neither list.
void DialogBase::LeaveRegistries() {
    const auto isThisOrGone = [this](const Ref<DialogBase>& each) { return !each || each.Get() == this; };
    std::erase_if(openWindowList, isThisOrGone);
    std::erase_if(showTopWindowList, isThisOrGone);
    // The list is in the order of opening, so numbering it again closes the gap.
    currentOrderLayer = 1;
    for (const auto& each : showTopWindowList) {
        if (each->canvas) each->canvas->sortingOrder = currentOrderLayer++;
    }
}

Component& DialogBase::Runner() {
    if (!runner) runner = CreateKept<Component>("DialogThread");
    return *runner;
}

float Dialog::ScreenY() {
    return ScreenSize().y / Canvas::Scale();
}

bool Dialog::OpenFlag() {
    // With no window set and no request made so far, the node's active state stands in for the
    // last request.
    if (!window) {
        window = node;
        openFlagValue = node->IsActiveSelf();
    }
    return openFlagValue;
}

void Dialog::SetOpenFlag(bool open) {
    Request(open, open ? openAnimType : closeAnimType);
}

void Dialog::Open(AnimType animType, std::vector<Ref<Node>> nodesToHide) {
    hideObjects = std::move(nodesToHide);
    Request(true, animType);
}

void Dialog::Close(AnimType animType) {
    Request(false, animType);
}

void Dialog::Request(bool open, AnimType animType) {
    if (isAnimated) return;
    if (!window) window = node;
    // Recorded before the check below, so the flag follows the request even when the canvas is
    // already in that state.
    openFlagValue = open;
    if (canvas->IsEnabled() == open) return;

    canvas->SetEnabled(true);
    // Blocks taps for the length of the animation; both completions switch it off again.
    if (uiCollider) uiCollider->SetEnabled(true);
    isAnimated = true;
    RestoreWindow(open);
    if (open) {
        JoinRegistries();
        if (playOpenSE) SoundManager::PlaySe(openSoundName);
    } else {
        // Hidden nodes come back as the closing starts, so they are there behind the window as it
        // fades. An opening hides them only once it has completed.
        ObjectUtility::SetActive(hideObjects, true);
    }

    // RunAnimation dereferences the clip, so a missing one must be replaced here.
    if (animType == AnimType::AnimationClip && !(open ? openAnimationClip : closeAnimationClip)) {
        animType = AnimType::PoppingScale;
    }
    if (animType > AnimType::None && animType <= AnimType::AnimationClip) {
        Runner().StartRoutine(RunAnimation(open, animType));
    } else {
        // No step will run to set the group's alpha, so it gets its final value here.
        if (canvasGroup) canvasGroup->alpha = open ? 1 : 0;
        open ? CompleteOpening() : CompleteClosing();
    }
}

// The first request records the resting pose before an animation has moved the window. Later
// openings return to it: after a Slide_Up closing the window is a screen's height down, and a
// PoppingScale opening would not bring it back.
void Dialog::RestoreWindow(bool open) {
    if (!std::exchange(isInitialized, true)) {
        defaultPos = window->anchoredPosition;
        defaultScl = window->localScale;
        defaultRot = window->localEulerAngles;
    } else if (open) {
        window->anchoredPosition = defaultPos;
        window->localScale = defaultScl;
        window->localEulerAngles = defaultRot;
    }
}

// A duration of 0.5 with frames of 0.2 gives 0.4, 0.8 and 1, and then 1 once more, so `apply` must
// bear the end value twice. A duration of 0 gives a single 1.
Task<> Dialog::RunSteps(float duration, std::function<void(float)> apply) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
        apply(Clamp01(elapsed / duration));
        co_await NextFrame();
    }
    apply(1);
}

Task<> Dialog::RunAnimation(bool open, AnimType animType) {
    const bool playsClip = animType == AnimType::AnimationClip;
    const AnimationClip clip = playsClip ? *(open ? openAnimationClip : closeAnimationClip) : AnimationClip();
    std::vector<AnimationClip::NamedEvent> pending = clip.events;

    co_await RunSteps(open ? openAnimTime : closeAnimTime, [&](float t) {
        const auto shown = [open](float progress) { return open ? progress : 1 - progress; };
        // With a clip the group's fade takes two thirds of the time.
        if (canvasGroup) canvasGroup->alpha = shown(playsClip ? Clamp01(t * 1.5f) : t);
        if (background) background->color.a = maxAlpha * shown(t);
        PoseWindow(animType, open, t);
        // A closing plays the clip from its end: a quarter of the way through, a clip of 2 seconds
        // is sampled at 1.5.
        clip.Sample(*node, shown(t) * clip.length);
        // Events keep their forward times, also when the clip runs backward.
        for (size_t i = pending.size(); i-- > 0;) {
            if (pending[i].time > t * clip.length) continue;
            node->SendMessage(pending[i].message);
            // The loop runs from the back, so erasing moves only entries already visited. An
            // erased event is not sent again when the end value is applied twice.
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        }
    });
    open ? CompleteOpening() : CompleteClosing();
}

void Dialog::PoseWindow(AnimType animType, bool open, float t) {
    const auto between = [&](float closed, float opened, Ease ease) {
        // Unclamped, because the back eases leave the range from 0 to 1: at an eased 1.1 an
        // opening scale is 0.8 + 0.2 * 1.1 = 1.02, before it settles at 1.
        return open ? LerpUnclamped(closed, opened, Eased(ease, t)) : LerpUnclamped(opened, closed, Eased(ease, t));
    };
    const Ease back = open ? Ease::OutBack : Ease::InBack;
    switch (animType) {
        case AnimType::PoppingScale: window->localScale = Vec3::All(between(closedScale, 1, back)); break;
        case AnimType::Slide_Up: window->anchoredPosition.y = between(-ScreenY(), 0, back); break;
        case AnimType::Curtain: window->anchoredPosition.y = between(ScreenY(), 0, Ease::InOutQuart); break;
        case AnimType::ScaleY: window->localScale.y = between(0, 1, Ease::InOutQuart); break;
        case AnimType::LinearScale: window->localScale = Vec3::All(between(closedScale, 1, Ease::Linear)); break;
        case AnimType::None:
        case AnimType::Alpha:
        case AnimType::AnimationClip: break;
    }
}

void Dialog::CompleteOpening() {
    CasinoHandoff::IsSlotTapActive = false;
    if (background) background->color.a = maxAlpha;
    // Cleared before the event, since Request would drop a Close made by a listener.
    isAnimated = false;
    autoCloseCount = autoCloseTime;
    if (uiCollider) uiCollider->SetEnabled(false);
    openCompleteEvent();
    ObjectUtility::SetActive(hideObjects, false);
}

void Dialog::CompleteClosing() {
    CasinoHandoff::IsSlotTapActive = true;
    if (background) background->color.a = 0;
    isAnimated = false;
    // The canvas goes off and the registries are left before the event, so that a listener can
    // open the window again as a new opening.
    canvas->SetEnabled(false);
    LeaveRegistries();
    if (uiCollider) uiCollider->SetEnabled(false);
    closeCompleteEvent();
}

void Dialog::Update() {
    if (autoCloseCount <= 0) return;
    // Held at exactly 0, which the test below relies on; the check above then keeps Close from
    // being called again on later frames.
    autoCloseCount = std::max(autoCloseCount - Time::deltaTime, 0.f);
    if (autoCloseCount == 0) Close();
}
