#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/teams/TeamInfo.h"

namespace cricket {

/// How the card reads for a batsman who is in, or who batted and was never dismissed.
inline constexpr std::string_view kNotOut = "not out";

/// What makes an innings' card impossible, if anything: the batsmen's runs and the extras must make the total, and
/// so must the runs off the bowlers; the bowlers' balls must be the innings' balls; and as many batsmen must be out as
/// the innings has wickets. `batting` holds the innings' total and its batsmen, `bowling` its bowlers.
std::optional<std::string> inningsCardProblem(const TeamInfo& batting, const TeamInfo& bowling);

}  // namespace cricket
