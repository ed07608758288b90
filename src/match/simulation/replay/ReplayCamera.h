#pragma once

#include "match/simulation/Play.h"

namespace cricket::sim {

/// Films a replay: the run-up from the side, and then the ball from behind.
class ReplayCamera {
public:
    explicit ReplayCamera(Play& play) : play_(play) {}

    void ActivateReplayCamera();
    /// From the bowler's last stride on.
    void followTheBall();
    /// Stays where it is, to watch the stumps fly.
    void hold() { status_ = Status::Off; }
    void ReplayCameraMovement();

private:
    enum class Status { Off, LookAt, Follow, StumpingLookAt };

    SceneObject& camera() const;
    void ReplayLookAtBowler();
    void aimAtTheBall();
    void ReplaySmoothFollow() const;

    Play& play_;
    Status status_ = Status::Off;
    Vec3 target_{0};
    float targetYaw_ = 0;
    float turnAtTheRope_ = 0;  ///< Degrees a second.
};

}  // namespace cricket::sim
