#pragma once

#include "match/simulation/replay/ReplayRecord.h"

namespace cricket::sim {

/// Whether this match has room for one more edge to the keeper. An edge that is allowed is counted.
bool CanProduceEdge();

/// The umpire's answer and the truth are tossed for apart, which is what makes a review worth having.
EdgeAppeal SetUltraEdgeDecision(Random& random);

}  // namespace cricket::sim
