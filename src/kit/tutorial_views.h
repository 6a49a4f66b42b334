// Build the overlays last under a scene's canvas. `onTap` is what a tap on the dim does; by default it is the
// overlay's own closing.
#pragma once

#include "foundation/tutorial/overlays.h"

namespace kit {

// An arrow this far from a target's edge nearly touches it as it bobs; a message this far beyond the arrow clears it.
inline constexpr float kArrowReach = 64, kMessageReach = 230;

Ref<Tutorial1> BuildTutorial1(Node& parent, Action onTap = {});
Ref<Tutorial2> BuildTutorial2(Node& parent, Action onTap = {});
Ref<Tutorial3> BuildTutorial3(Node& parent, Action onTap = {});
Ref<Tutorial5> BuildTutorial5(Node& parent, Action onTap = {});

}  // namespace kit
