#pragma once

#include "match/simulation/Play.h"

namespace cricket::sim {

/// Cuts to the big screen, keeps the ground waiting, and shows the verdict on a referred ball.
Sequence announceThirdUmpiresVerdict(Play& play);

}  // namespace cricket::sim
