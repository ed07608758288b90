#pragma once

#include "match/simulation/Play.h"

namespace cricket::sim {

/// Films a live ball: in behind the bowler's arm, up after the shot, and then across the ground from the side.
class LiveCamera {
public:
    explicit LiveCamera(Play& play) : play_(play) {}

    /// Back to the top of the bowler's run. Switches nothing on.
    void InitCamera();
    void ZoomCameraToPitch();
    void ZoomCameraToUmpire();
    void LookForMainCameraTopDownView();

private:
    bool isAboutToPassOverhead() const;
    void watchTheSlips() const;
    void riseAfterTheShot() const;
    void followFromTheSide(Camera& side, float fieldOfView);

    Play& play_;
    bool sideCameraSelected_ = false;
};

}  // namespace cricket::sim
