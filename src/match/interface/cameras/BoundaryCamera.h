#pragma once

#include "engine/graphics/Camera.h"
#include "match/interface/cameras/LineCamera.h"

namespace cricket {

/// Cuts to a view from beside the outfielder who is waiting for a long shot. Each half of the ground has one.
class BoundaryCamera : public Component {
public:
    struct Rig {
        Camera& boundaryCam;
        LineCamera& lineCamera;  ///< On the camera's object.
        Camera& mainCam;
        const SceneObject& target;
        float RotateAngle = 0;  ///< The heading from the fielder to the camera.
        float FovEnd = 25;      ///< The lens that it closes in to in camera type 0.
    };

    explicit BoundaryCamera(Rig rig) : rig_(rig) {}

    /// A shot has come this way, to land `bouncesAt` metres from the bat. Without one the camera ignores the rest.
    void expectBall(float ballAngle, float bouncesAt);
    /// In each step in which a fielder waits for the ball.
    void setCameraPosition(Vec3 fielder);
    /// Off for the rest of this ball.
    void DisableBoundaryCam();
    void ResetCamera();

private:
    enum class Status { Off, Expecting, SettingUp, Ready, Live };

    void onCreate() override { home_ = object().position(); }
    void update() override;
    void cutIn();

    Rig rig_;
    Status status_ = Status::Off;
    float ballAngle_ = 0;
    Vec3 home_{0};
};

}  // namespace cricket
