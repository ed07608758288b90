#pragma once

#include "match/rules/PlayedBall.h"

namespace cricket {
class RewardCounters;
}

// The tallies beside the score: runs of fours, sixes and wickets, and the feats that earn coins.
namespace cricket::rules {

void tallyStreaks(const PlayedBall& ball);
void tallyRewards(const PlayedBall& ball, RewardCounters& counters);

/// Reads back what `tallyStreaks` stored for the current mode.
void restoreStreaks();

}  // namespace cricket::rules
