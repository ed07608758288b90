#pragma once

#include "match/rules/PlayedBall.h"

namespace cricket {
struct PlayerInfo;
}

// How a ball changes the batsman who faced it.
namespace cricket::rules {

/// Runs raise it, the faster the shorter the match; a dot ball lowers it a little. Wides and no-balls leave it.
void IncreaseConfidenceLevel(PlayerInfo& batsman, const PlayedBall& ball);

/// In a test match a lofted shot must be earned: runs along the ground fill the meter, and the shot spends it.
void updateLoftMeter(PlayerInfo& batsman, const PlayedBall& ball);

}  // namespace cricket::rules
