// What the tweens play. A tween moves one property along a curve, between the pose that the node had when the
// playing began and a target.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/math/vector.h"

namespace Vellum::Birch::Transition {

enum class State { Show = 1, Idle = 2, Hide = 4, Press = 16, Click = 32 };
// From where it is, from the beginning, or straight to the end.
enum class PlayMode { Play, Replay, Skip };
enum class PlayDirection { Reverse = -1, Forward = 1 };

struct UITweenData {
    // The delayed modes wait `delay` again before every cycle.
    enum class LoopMode { Once, Loop, DelayedLoop, PingPong, DelayedPingPong };
    // Alpha needs a canvas group; Custom animates nothing.
    enum class PropertyType { Position, Rotation, Scale, Size, Alpha, Custom };
    static constexpr int kPropertyTypes = 6;

    // The target is the base plus `movement`, instead of `movement` itself.
    bool relative = false;
    float duration = 0;
    float delay = 0;
    AnimationCurve curve = AnimationCurve::Linear();
    LoopMode loop = LoopMode::Once;
    PropertyType propertyType = PropertyType::Position;
    // Alpha takes its x.
    Vec3 movement;
};

struct UIAnimationPreset;
struct UITransitionPreset;

struct UIAnimationData {
    State m_State{};
    std::shared_ptr<const UIAnimationPreset> m_Preset;
    std::vector<UITweenData> m_TweenDatas;

    // The preset's when there is one.
    const std::vector<UITweenData>& tweenDatas() const;
};

struct UITransitionData {
    std::shared_ptr<const UITransitionPreset> m_Preset;
    std::vector<UIAnimationData> m_AnimationDatas;

    const std::vector<UIAnimationData>& animationDatas() const;
};

struct UIAnimationPreset {
    UIAnimationData m_AnimationData;
};

struct UITransitionPreset {
    UITransitionData m_TransitionData;
};

inline const std::vector<UITweenData>& UIAnimationData::tweenDatas() const {
    return m_Preset ? m_Preset->m_AnimationData.tweenDatas() : m_TweenDatas;
}

inline const std::vector<UIAnimationData>& UITransitionData::animationDatas() const {
    return m_Preset ? m_Preset->m_TransitionData.animationDatas() : m_AnimationDatas;
}

}  // namespace Vellum::Birch::Transition
