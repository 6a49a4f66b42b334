#include "foundation/timer.h"

#include "core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

// The server's time was taken when it answered, so the frame in which its reply is handled counts in full: a reply that
// lands at the end of a long pause must not lose the pause.
void Timer::SetNowDateTime(DateTime value) {
    now = value;
    passedTime = 0;
    if (!instance) instance = CreateKept<Timer>("Timer");
}

void Timer::Update() {
    passedTime += Time::unscaledDeltaTime;
    if (Time::unscaledDeltaTime > 600) Log::Info("10分経過");
}
