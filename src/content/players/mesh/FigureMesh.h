#pragma once

#include "content/players/Looks.h"
#include "content/players/mesh/Lofter.h"

namespace cricket::content {

/// A whole figure with his gear, in the skeleton's rest pose and mapped onto the atlas.
Mesh figureMesh(const Outfit& outfit, Detail detail);

}  // namespace cricket::content
