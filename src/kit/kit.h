// The game's look as parts. A view file includes this and puts its screen together from kit::, which also has the
// plain boxes, pictures, rows and columns of engine/ui/view.h.
#pragma once

#include "kit/buttons.h"
#include "kit/inputs.h"
#include "kit/labels.h"
#include "kit/lists.h"
#include "kit/motion.h"
#include "kit/window.h"

namespace kit {

// Registers the kit's resources.
void Register();

}  // namespace kit
