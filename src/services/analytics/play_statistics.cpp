/*
 * Keeps the total play time and the number of boots in Data. The play time grows by each frame's
 * delta and is saved every ten seconds, on pause and on quit; the boot count is judged at the
 * start and at each return from the background.
 */
#include "services/analytics/play_statistics.h"

#include <climits>

#include "core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "foundation/data.h"
#include "services/analytics/firebase_event_manager.h"

void PlayTimeMeasurer::Initialize() {
    time = Data::PlayTime();
}

int PlayTimeMeasurer::WholeSeconds() {
    // Clamped before the cast, which is undefined for a double outside the range of int. 7.9 gives
    // 7, and a negative total gives 0.
    return static_cast<int>(std::clamp<double>(time, 0, INT_MAX));
}

void PlayTimeMeasurer::Start() {
    Initialize();
    // Set only after the total was read. A pause before Start would otherwise save 0 over the
    // stored total.
    isInitialized = true;
}

void PlayTimeMeasurer::Update() {
    time += Time::deltaTime;
    OnePlayTime += Time::deltaTime;
    saveTimer += Time::deltaTime;
    if (saveTimer < saveSpan) return;
    saveTimer = 0;
    Save();
}

void PlayTimeMeasurer::Save() const {
    if (isInitialized) Data::PlayTime.Set(WholeSeconds());
}

void BootCountManager::CreateInstance() {
    CreateKept<BootCountManager>("BootCountManager");
}

void BootCountManager::Awake() {
    // An hour back, so that the judgement in Start passes the 20-second limit and counts this
    // boot.
    lastCountUpDateTime = LocalNow().AddHours(-1);
}

void BootCountManager::OnApplicationPause(bool paused) {
    if (!paused) JudgeCountUp();
}

void BootCountManager::JudgeCountUp() {
    // Measured from the last counted time: a return 10 seconds after it is ignored, one after 25
    // seconds counts.
    if ((LocalNow() - lastCountUpDateTime).TotalSeconds() < CountUpTimeLimitSeconds) return;
    lastCountUpDateTime = LocalNow();
    // Limited before the addition, so a count at INT_MAX stays there instead of overflowing.
    Data::BootCount.Set(std::min(Data::BootCount(), INT_MAX - 1) + 1);
    Log::Info("{0} {1}: {2}={3}", "BootCountManager", "JudgeCountUp", "BootCount", Data::BootCount());
}
