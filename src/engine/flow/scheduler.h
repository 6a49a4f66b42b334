// What the application does to keep flows going. Game code has no use for it.
#pragma once

#include "engine/flow/waits.h"

namespace Scheduler {

// Runs what other threads have posted.
void RunPosted();
// Resumes the flows whose frame waits are over.
void Step(FrameStep step);
// Ends every flow where it stands, running its guards.
void Shutdown();

// Flows that have started and not ended.
int FlowCount();

}  // namespace Scheduler
