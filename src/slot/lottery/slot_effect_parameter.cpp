/*
 * Keeps the one installed set of reel values and picks between its normal and slow lists by
 * IsNextSlow, anew at each call.
 */
#include "slot/lottery/slot_effect_parameter.h"

#include <optional>

#include "core/log.h"

namespace {
auto& installed = Static<std::optional<SlotEffectParameter>>();
}  // namespace

void SlotEffectParameter::Install(SlotEffectParameter parameter) {
    installed = std::move(parameter);
}

const std::vector<int>& SlotEffectParameter::ReelGenerateNums() {
    return IsNextSlow ? Installed().reelGenerateSlowNums : Installed().reelGenerateNums;
}

const std::vector<AnimationCurve>& SlotEffectParameter::ReelSpeedAnimationCurves() {
    return IsNextSlow ? Installed().reelSpeedSlowAnimationCurves : Installed().reelSpeedAnimationCurves;
}

const SlotEffectParameter& SlotEffectParameter::Installed() {
    // Without an Install, the struct's defaults serve, and they have no speed curves. The error is
    // logged once, since the value exists afterwards.
    if (!installed) {
        installed.emplace();
        Log::Error("SlotParameter is null");
    }
    return *installed;
}
