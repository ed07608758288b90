#pragma once

#include "data/GenericSingleton.h"
#include "engine/graphics/Camera.h"

namespace cricket {

/// Camera type 0: after a shot the main camera swings out along the ball's line, and a second one goes with it to
/// take the straight hits. In type 1 nothing starts it, and every move is ignored.
class MainCameraMovement : public GenericSingleton<MainCameraMovement> {
public:
    struct Rig {
        Camera& mainCam;
        Camera& secondCam;
        const SceneObject& target;
    };

    explicit MainCameraMovement(Rig rig) : rig_(rig) {}

    /// The shot's heading, as if a right-hander had played it.
    void setBallAngle(float shotAngle);
    void setBallFirstBounce(float metres) { bouncesAt_ = metres; }
    /// Only the first call for a ball counts, and none for a blocked one.
    void StartFollowTween();
    /// Before every ball. The field puts the main camera back itself.
    void Reset();

    /// Stands the second camera a few paces beyond a point, along the shot's line.
    void setCameraPosition(Vec3 position);
    /// Closes in on the ball.
    void resetTween();
    /// Lets the main camera coast to a stop.
    void PauseTween();
    /// Carries on toward the rope.
    void MoveCamForward();
    /// Goes back to where the swing began.
    void ReverseTween();
    void StopCameraLookAt() { canLookAt_ = false; }

private:
    void onCreate() override;
    void lateUpdate() override;
    void ChangeFOV(Camera& camera) const;
    void moveMainCamera(Vec3 to, float duration);
    SceneObject& mainCamera() const { return rig_.mainCam.object(); }

    Rig rig_;
    float shotAngle_ = 0;
    float angle_ = 0;  ///< The shot's heading on the ground.
    float bouncesAt_ = 0;
    bool firstTimeCalled_ = true;
    bool canMove_ = false;
    bool canLookAt_ = true;
    Vec3 start_{0};
    Vec3 secondCamStart_{0};
    Task tween_;
};

}  // namespace cricket
