#include "foundation/timer.h"

#include "core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace {
// A reply is handled before the frame's updates, and its time already includes that frame, however long it was.
auto& frameOfLastSetting = Static<std::int64_t>(-1);
}  // namespace

void Timer::SetNowDateTime(DateTime value) {
    now = value;
    passedTime = 0;
    frameOfLastSetting = Time::frameCount;
    if (!instance) instance = CreateKept<Timer>("Timer");
}

void Timer::Update() {
    if (Time::frameCount != frameOfLastSetting) passedTime += Time::unscaledDeltaTime;
    if (Time::unscaledDeltaTime > 600) Log::Info("10分経過");
}
