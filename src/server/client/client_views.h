#pragma once

#include "engine/ui/view.h"

// The turning coins on their plate, as the loading overlay shows them.
View LoadingMark();

// Registers the server's address, the loading overlay, the error dialog and the update prompt.
void RegisterServerClient();
