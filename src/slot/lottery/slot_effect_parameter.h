// How the reels run. The slot scene installs its values; the draw and the reels read them through the statics.
#pragma once

#include <vector>

#include "core/statics.h"
#include "engine/animation/curve.h"

struct SlotEffectParameter {
    // The lists have an entry for each reel.
    std::vector<float> reelWaitSecond{0, 0.1f, 0.2f};
    // Strip lengths.
    std::vector<int> reelGenerateNums{45, 55, 65};
    std::vector<int> reelGenerateSlowNums{45, 55, 80};
    // The speed over the way from the start (0) to the stop point (1). It must stay above zero.
    std::vector<AnimationCurve> reelSpeedAnimationCurves;
    std::vector<AnimationCurve> reelSpeedSlowAnimationCurves;
    float reelSpeedRate = 1;
    // The speed past the stop point, and how far past it a reel runs before it comes back.
    float reelBounceSpeedRate = 1;
    float reelBounceRange = 9;

    static void Install(SlotEffectParameter parameter);

    // The last draw asked for the slow lengths and curves.
    static inline bool& IsNextSlow = Static(false);

    static const std::vector<float>& ReelWaitSecond() { return Installed().reelWaitSecond; }
    static const std::vector<int>& ReelGenerateNums();
    static const std::vector<AnimationCurve>& ReelSpeedAnimationCurves();
    static float ReelSpeedRate() { return Installed().reelSpeedRate; }
    static float ReelBounceSpeedRate() { return Installed().reelBounceSpeedRate; }
    static float ReelBounceRange() { return Installed().reelBounceRange; }

private:
    static const SlotEffectParameter& Installed();
};
