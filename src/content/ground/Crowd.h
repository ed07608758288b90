#pragma once

#include "engine/graphics/Texture.h"

namespace cricket::ground {

/// Two bays of one tier side by side, as seen from the grass, each with its aisle on the left. It tiles sideways.
Bitmap paintCrowd(Painter& painter);

}  // namespace cricket::ground
