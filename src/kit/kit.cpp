/*
 * Makes the scene transition's builder known to Resources under the name "SceneTransition".
 */
#include "kit/kit.h"

#include "engine/scene/scenes.h"
#include "kit/transition_view.h"

void kit::Register() {
    Resources::Register("SceneTransition", BuildSceneTransition);
}
