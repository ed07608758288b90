#pragma once

#include <string_view>

#include "match/simulation/ball/Flight.h"

namespace cricket::sim {

/// How the keeper goes for a ball that has passed the bat.
struct KeepersTake {
    std::string_view clip;
    float catchingFrame = 0;
    float offsetX = 0;  ///< From him to the ball's line, in world metres.
    bool withinReach = true;
    bool stepsAcross = false;  ///< He gets his body behind it.
    bool fullStretch = false;  ///< He is in no position to stump anyone.
};

/// `lowFromASpinner` is a ball that pitches too near to him to rise to his chest.
KeepersTake chooseKeepersTake(const Flight& ball, Vec3 keeper, bool edged, bool lowFromASpinner);

}  // namespace cricket::sim
