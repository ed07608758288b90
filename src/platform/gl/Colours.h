/*
 * Turns the engine's colours into vectors, with the channels' values left as they are.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace cricket::platform {

inline Vec3 toVec3(Color color) {
    return {color.r, color.g, color.b};
}

inline Vec4 toVec4(Color color) {
    return {toVec3(color), color.a};
}

}  // namespace cricket::platform
