/*
 * Creates the overlay on the first Open and then reuses it; Close before any Open does nothing.
 */
#include "server/client/loading.h"

#include "engine/scene/scenes.h"

void Loading::Open() {
    if (!instance) instance = Resources::Instantiate("Loading", Scenes::Kept()).Get<Loading>();
    instance->loadingObject->SetActive(true);
}

void Loading::Close() {
    if (instance) instance->loadingObject->SetActive(false);
}
