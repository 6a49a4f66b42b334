// The two counters that requests carry along. Each lives from the first scene on.
#pragma once

#include "core/date_time.h"
#include "core/statics.h"
#include "engine/scene/component.h"

class PlayTimeMeasurer : public Component {
public:
    static constexpr float saveSpan = 10;

    // Takes the total from Data::PlayTime.
    static void Initialize();
    // The total, for a request's `play_time`.
    static int WholeSeconds();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool) override { Save(); }
    void OnApplicationQuit() override { Save(); }

    // Seconds over all runs, and in this one. A float would stop counting frames after some 145 hours.
    static inline double& time = Static(0.0);
    static inline double& OnePlayTime = Static(0.0);

private:
    void Save() const;

    bool isInitialized = false;
    float saveTimer = 0;
};

// Counts starts and returns from the background in Data::BootCount.
class BootCountManager : public Component {
public:
    static constexpr double CountUpTimeLimitSeconds = 20;

    static void CreateInstance();
    void JudgeCountUp();

    void Awake() override;
    void Start() override { JudgeCountUp(); }
    void OnApplicationPause(bool paused) override;

private:
    DateTime lastCountUpDateTime;
};
