#pragma once

#include <glm/vec3.hpp>

namespace cricket {

/// The cameras that move by themselves, and only need telling what happened: the two on the boundary and the one
/// that follows the ball in camera type 0. A scene may do without them, so each call does nothing by default.
class MatchCameras {
public:
    virtual ~MatchCameras() = default;

    /// Before every ball and replay.
    virtual void ResetCameras() {}
    /// The ball has left the bat on this heading, to land this many metres away.
    virtual void ballStruck(float /*ballAngle*/, float /*bouncesAt*/) {}
    /// In every step in which a fielder waits for the ball or gathers it.
    virtual void setCameraPosition(const glm::vec3& /*fielder*/) {}
    virtual void CallDisableBoundaryCam() {}
    /// Camera type 0 only: in every step once the main camera has risen after the shot.
    virtual void StartFollowTween() {}
};

}  // namespace cricket
