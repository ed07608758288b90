#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "data/MatchTerms.h"

namespace cricket {

/// The fielding side without the bowler and the keeper.
constexpr int kFielderCount = 9;
/// Layouts 1 to 10 keep to the power play's limit of two in the outfield.
constexpr int kClosedFieldCount = 10;

/// Where the nine stand for a right-handed batsman, in world metres.
using FieldLayout = std::array<glm::vec3, kFielderCount>;
/// Layout n is entry n - 1.
using FieldLayouts = std::array<FieldLayout, kFieldLayoutCount>;

}  // namespace cricket
