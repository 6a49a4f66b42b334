#pragma once

#include <array>

#include "engine/scene/node.h"
#include "foundation/tweens/tween_data.h"

namespace Vellum::Birch::Transition {

// Plays a list of tweens on one node. It keeps one position for each property type, so two tweens of one type share
// theirs and both advance it.
class UIAnimationHelper {
public:
    struct StepOptions {
        bool ignoreTimeScale = false;
        // Mirrors each curve in time.
        bool evaluateReverse = false;
        bool onceOnly = false;
    };

    void Play(PlayDirection direction, PlayMode mode, Action callback, float delay);
    // Puts the node back in its base pose.
    void Stop(bool withCallback);
    // One frame. The first after a stop takes the node's pose as the base.
    void Step(Node& node, const std::vector<UITweenData>& tweens, StepOptions options);

    // Called once, when all tweens have finished.
    Signal<> onFinished;
    bool isPlaying = false;
    PlayDirection playDirection = PlayDirection::Forward;

private:
    // True when the tween has finished.
    bool Advance(const UITweenData& tween, UITweenData::LoopMode loop, float seconds);

    // From 0 to 1, and on to 2 on the way back of a ping-pong.
    std::array<float, UITweenData::kPropertyTypes> m_Rates{};
    std::array<float, UITweenData::kPropertyTypes> m_Delays{};
    std::array<Vec3, UITweenData::kPropertyTypes> basePose_{};
    bool m_Backuped = false;
    Ref<Node> m_Transform;
};

// One set of tweens on its own.
class UIAnimation : public Component {
public:
    void PlayForward() { Play(PlayDirection::Forward, PlayMode::Play); }
    void PlayReverse() { Play(PlayDirection::Reverse, PlayMode::Play); }
    void Play(PlayDirection direction, PlayMode mode, Action callback = {}, float delay = 0);
    void Stop();
    void Pause() { isPlaying = false; }
    void Resume() { isPlaying = true; }

    void Awake() override;
    void LateUpdate() override;

    bool m_PlayOnAwake = false;
    bool m_IgnoreTimeScale = true;
    UIAnimationData m_AnimationData;
    bool isPlaying = false;

private:
    UIAnimationHelper helper;
};

}  // namespace Vellum::Birch::Transition
