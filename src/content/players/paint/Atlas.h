#pragma once

#include "content/players/Looks.h"
#include "engine/core/Math.h"
#include "engine/graphics/Texture.h"

namespace cricket {
struct Kit;
}

namespace cricket::content {

/// The pieces of the one texture that a figure wears. The first seven are pictures, unrolled with the front in the
/// middle; the rest are flat colours.
enum class Patch { Head, Shirt, Arm, Leg, Pad, Bat, Shoe, Skin, Hair, Primary, Secondary, Trim, Linen, Steel };

/// Where a patch lies in the texture. A flat colour is a single point, so that no neighbour ever bleeds into it.
Rect areaOf(Patch patch);

Bitmap paintAtlas(Painter& painter, const Kit& kit, const Looks& looks, bool longSleeves);

}  // namespace cricket::content
