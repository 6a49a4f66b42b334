// Long flows wait through WaitUntilStopByAppQuit, so that they stop between their steps when the game quits:
//
//     if (co_await TaskCustom::WaitUntilStopByAppQuit([this] { return !dialog->IsOpened(); })) co_return;
#pragma once

#include "core/statics.h"
#include "engine/flow/waits.h"
#include "engine/scene/component.h"

class TaskCustom {
public:
    // Sets the flag when the application quits.
    class TaskObject : public Component {
    public:
        static void Create();
        void OnApplicationQuit() override { IsAppQuit = true; }
    };

    // True when the wait was ended by quitting rather than by the predicate. Cancelling the token counts as quitting,
    // for every flow.
    static Task<bool> WaitUntilStopByAppQuit(std::function<bool()> predicate, FrameStep timing = FrameStep::Update,
                                             CancellationToken cancellationToken = {});

    // Never cleared.
    static inline bool& IsAppQuit = Static(false);
    static inline auto& Obj = Static<Ref<TaskObject>>();
};
