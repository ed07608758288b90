/*
 * Compares two points by the straight-line distance between them, not axis by axis, and on a miss
 * gives GoogleTest a message with both points.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace cricket {

inline testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance = 1e-4F) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace cricket
