#pragma once

#include <optional>

#include "match/simulation/MatchController.h"

namespace cricket {
class RewardCounters;
struct PlayerInfo;
}  // namespace cricket

// Fifties and hundreds. Each is celebrated once, and so is every further fifty from 150 on.
namespace cricket::rules {

/// The celebration that the batsman's score calls for and has not had.
std::optional<Milestone> checkForCelebration(const PlayerInfo& batsman);

/// Records the milestones that his score has passed, so that they are due no more, and counts the user's.
void markMilestones(PlayerInfo& batsman, RewardCounters& counters);

/// For a resumed match, whose save does not say whether the latest fifty past a hundred was celebrated.
void scoreMoreThanCentury(PlayerInfo& batsman);

}  // namespace cricket::rules
