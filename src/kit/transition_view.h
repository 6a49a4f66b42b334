#pragma once

#include "foundation/scene_transition.h"

namespace kit {

// The resource "SceneTransition".
Ref<SceneTransition> BuildSceneTransition(Node& parent);

}  // namespace kit
