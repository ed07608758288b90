#pragma once

#include <optional>
#include <string_view>

#include "match/simulation/BallResult.h"

namespace cricket::rules {

/// What makes `result` impossible as the next ball of this match; none when it can be booked.
std::optional<std::string_view> faultIn(const BallResult& result);

}  // namespace cricket::rules
