/*
 * Moves a node's properties along curves, a frame at a time. Play sets the direction and starting
 * rates, then Step advances the rates and writes the blended pose. UIAnimation drives one helper
 * from LateUpdate and copies its playing flag back. The base pose taken on the first Step stays in
 * force over later plays until Stop restores it, so a reverse play leads back to where the first
 * one began.
 */
#include "foundation/tweens/ui_animation.h"

#include <utility>

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace Vellum::Birch::Transition {
namespace {

using LoopMode = UITweenData::LoopMode;
using PropertyType = UITweenData::PropertyType;

Vec3 Read(const Node& node, PropertyType property) {
    switch (property) {
        case PropertyType::Position: return {node.anchoredPosition, node.localZ};
        case PropertyType::Rotation: return node.EulerAngles();
        case PropertyType::Scale: return node.localScale;
        case PropertyType::Size: return node.sizeDelta;
        // A node without a canvas group reads as fully opaque, and Write skips it.
        case PropertyType::Alpha: return Vec3::All(node.Get<CanvasGroup>() ? node.Get<CanvasGroup>()->alpha : 1);
        case PropertyType::Custom: break;
    }
    return {};
}

void Write(Node& node, PropertyType property, Vec3 value) {
    switch (property) {
        case PropertyType::Position:
            node.anchoredPosition = value.XY();
            node.localZ = value.z;
            break;
        case PropertyType::Rotation: node.SetEulerAngles(value); break;
        case PropertyType::Scale: node.localScale = value; break;
        case PropertyType::Size: node.sizeDelta = value.XY(); break;
        case PropertyType::Alpha:
            if (const auto group = node.Get<CanvasGroup>()) group->alpha = value.x;
            break;
        case PropertyType::Custom: break;
    }
}

}  // namespace

void UIAnimationHelper::Play(PlayDirection direction, PlayMode mode, Action callback, float delay) {
    if (mode != PlayMode::Play) {
        const bool skips = mode == PlayMode::Skip;
        // Skip forward and Replay in reverse start at 1; the other two pairs start at 0.
        // PlayMode::Play keeps the rates, so it goes on from where the node is.
        m_Rates.fill(skips == (direction == PlayDirection::Forward) ? 1 : 0);
        // Starting below zero adds the caller's delay to each tween's own: with 0.5 here and a
        // tween delay of 0.2, Replay waits 0.7 seconds.
        m_Delays.fill(skips ? 0 : -delay);
    }
    // A callback still pending from an earlier play is dropped without being called.
    onFinished.Clear();
    onFinished.Connect(std::move(callback));
    playDirection = direction;
    isPlaying = true;
}

void UIAnimationHelper::Stop(bool withCallback) {
    isPlaying = false;
    playDirection = PlayDirection::Forward;
    m_Rates = m_Delays = {};
    if (std::exchange(m_Backuped, false) && m_Transform) {
        // Writes all the properties, so changes made elsewhere since the base was taken are undone
        // too, even for those that no tween moves.
        for (int p = 0; p < UITweenData::kPropertyTypes; ++p) Write(*m_Transform, PropertyType{p}, basePose_[p]);
    }
    // Emptied before the call, so that a callback can start a new play without losing its own
    // callback.
    const Signal<> callbacks = std::exchange(onFinished, {});
    if (withCallback) callbacks();
}

void UIAnimationHelper::Step(Node& node, const std::vector<UITweenData>& tweens, StepOptions options) {
    m_Transform = node;
    if (!std::exchange(m_Backuped, true)) {
        for (int p = 0; p < UITweenData::kPropertyTypes; ++p) basePose_[p] = Read(node, PropertyType{p});
    }

    const float seconds = options.ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    bool allFinished = true;
    for (const UITweenData& tween : tweens) {
        // Uses &= because && would stop advancing the tweens after the first unfinished one. An
        // empty list counts as finished at once.
        allFinished &= Advance(tween, options.onceOnly ? LoopMode::Once : tween.loop, seconds);
    }
    for (const UITweenData& tween : tweens) {
        const int p = static_cast<int>(tween.propertyType);
        // Folds the rate into a there-and-back position: 0.3 stays 0.3, 1 stays 1, and 1.5 on the
        // way back becomes 0.5.
        const float t = std::abs(Wrap(m_Rates[p] + 1, 2) - 1);
        // For a curve that squares its input, t = 0.25 gives 0.0625, and mirrored 1 - 0.75 * 0.75
        // = 0.4375.
        const float value = options.evaluateReverse ? 1 - tween.curve.Evaluate(1 - t) : tween.curve.Evaluate(t);
        const Vec3 target = tween.relative ? basePose_[p] + tween.movement : tween.movement;
        // Unclamped, so a curve that leaves 0 to 1 can overshoot the target. From a base of 100
        // with movement 50, a value of 0.5 gives 125 if relative and 75 if not.
        Write(node, tween.propertyType, LerpUnclamped(basePose_[p], target, value));
    }

    isPlaying = !allFinished;
    // Taken out first, because a callback may start the next animation.
    if (allFinished) std::exchange(onFinished, {})();
}

bool UIAnimationHelper::Advance(const UITweenData& tween, LoopMode loop, float seconds) {
    float& rate = m_Rates[static_cast<int>(tween.propertyType)];
    float& waited = m_Delays[static_cast<int>(tween.propertyType)];
    const bool isForward = playDirection == PlayDirection::Forward;
    const float cycle = loop == LoopMode::PingPong || loop == LoopMode::DelayedPingPong ? 2 : 1;

    if (waited < tween.delay) {
        waited += seconds;
        if (waited < tween.delay) return false;
        // The starting rate is set when the delay ends, at the end of the cycle when playing in
        // reverse.
        rate = isForward ? 0 : cycle;
        seconds += waited - tween.delay;
    }
    // The floor of 0.01 keeps a zero duration from dividing by zero. A frame of 0.1 seconds in a
    // duration of 0.5 adds 0.2.
    rate += (isForward ? seconds : -seconds) / std::max(tween.duration, 0.01f);
    // The comparison is strict, so a tween that lands exactly on its end is past it only at the
    // next advance.
    const bool isPastEnd = rate < 0 || rate > cycle;

    if (loop == LoopMode::Once) {
        rate = Clamp01(rate);
        return isPastEnd;
    }
    const bool waitsAgain = (loop == LoopMode::DelayedLoop && (tween.delay > 0 || !isForward)) ||
                            (loop == LoopMode::DelayedPingPong && tween.delay > 0);
    if (waitsAgain && isPastEnd) {
        waited = 0;
        // The rate shown during the new wait: a forward DelayedLoop holds its end pose, the others
        // rest at the base.
        rate = loop == LoopMode::DelayedLoop && isForward ? 1 : 0;
    } else {
        rate = Wrap(rate, cycle);
    }
    return false;
}

void UIAnimation::Play(PlayDirection direction, PlayMode mode, Action callback, float delay) {
    helper.Play(direction, mode, std::move(callback), delay);
    isPlaying = true;
}

void UIAnimation::Stop() {
    helper.Stop(false);
    isPlaying = false;
}

void UIAnimation::Awake() {
    if (m_PlayOnAwake) PlayForward();
}

void UIAnimation::LateUpdate() {
    if (!isPlaying) return;
    helper.Step(*node, m_AnimationData.tweenDatas(), {.ignoreTimeScale = m_IgnoreTimeScale});
    // Read after Step, so a play that a finishing callback has started keeps running.
    isPlaying = helper.isPlaying;
}

}  // namespace Vellum::Birch::Transition
