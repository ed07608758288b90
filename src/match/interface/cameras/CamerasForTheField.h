#pragma once

#include "match/interface/cameras/BoundaryCamera.h"
#include "match/interface/cameras/MainCameraMovement.h"
#include "match/simulation/MatchCameras.h"

namespace cricket {

/// Passes what happens on the field to the cameras that it concerns.
class CamerasForTheField : public Component, public MatchCameras {
public:
    struct Cameras {
        BoundaryCamera& LeftFovLerp;   ///< For the +x half of the ground.
        BoundaryCamera& RightFovLerp;  ///< For the -x half.
        MainCameraMovement& follow;
    };

    explicit CamerasForTheField(Cameras cameras) : cameras_(cameras) {}

    void ResetCameras() override;
    void ballStruck(float ballAngle, float bouncesAt) override;
    void setCameraPosition(const glm::vec3& fielder) override;
    void CallDisableBoundaryCam() override;
    void StartFollowTween() override { cameras_.follow.StartFollowTween(); }

private:
    Cameras cameras_;
};

}  // namespace cricket
