#pragma once

#include "match/rules/PlayedBall.h"

namespace cricket {
class RewardCounters;
}

// The tallies beside the score: runs of fours, sixes and wickets, and the feats that earn coins.
namespace cricket::rules {

void tallyStreaks(const PlayedBall& ball);
void tallyRewards(const PlayedBall& ball, RewardCounters& counters);

/// Stores the streaks as they stand, for the current mode; `tallyStreaks` does it after every ball.
void storeStreaks();
/// Reads back what `storeStreaks` stored.
void restoreStreaks();

}  // namespace cricket::rules
