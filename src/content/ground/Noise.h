#pragma once

#include "engine/core/Math.h"

namespace cricket::ground {

/// The same number from 0 to 1 for the same cell.
float speckle(int x, int y, int seed = 0);

/// Soft blotches from 0 to 1, `cells` of them across the unit square, which tiles. Each further octave is twice as
/// fine and half as strong.
float blotches(Vec2 uv, glm::ivec2 cells, int octaves = 1);

}  // namespace cricket::ground
