#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace cricket::sim {

/// Where a man stands to take a throw, with the stumps between him and the fielder, and how he would break them.
struct Station {
    Vec3 place;
    std::string_view stumpsClip;
    float secondsFromStandingUp = 0;  ///< How long a keeper takes to get there from behind a spinner's stumps.
};

/// By the heading of the shot.
Station keepersStation(float ballAngle);
/// By where the ball will be picked up.
Station bowlersStation(Vec3 pickupPoint);

}  // namespace cricket::sim
