#pragma once

#include "core/date_time.h"
#include "core/statics.h"
#include "engine/scene/component.h"

// The game clock: the server's last word on the time, and the real time that has passed since. Setting the device's
// clock does not move it.
class Timer : public Component {
public:
    // The start of year 1 until a reply has brought a time.
    static DateTime NowDateTime() { return now.AddSeconds(passedTime); }
    static void SetNowDateTime(DateTime value);

    void Update() override;

private:
    static inline auto& now = Static<DateTime>();
    // A float would drift by minutes over a day of frames.
    static inline double& passedTime = Static(0.0);
    static inline auto& instance = Static<Ref<Timer>>();
};
