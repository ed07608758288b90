#pragma once

#include "data/GenericSingleton.h"

namespace cricket {

class Camera;

/// Circles the ground, on real time, while a panel holds up play.
class StandbyCam : public GenericSingleton<StandbyCam> {
public:
    /// Both cameras hang from the pivot.
    struct Rig {
        SceneObject& standbyCamPivot;
        Camera& standbyCam;
        Camera& standByCamArcadeMode;
    };

    explicit StandbyCam(Rig rig) : rig_(rig) {}

    void RotateStandbyCam();
    /// A quicker sweep with the other camera, to and fro.
    void RotateStandbyCamArcadeMode();
    /// Switches both cameras off.
    void PauseTween();

private:
    void onCreate() override { PauseTween(); }

    void sweepOut();
    void RotateBack();
    void turn(float fromYaw, float toYaw, float duration, Action then);

    Rig rig_;
    Task tween_;
};

}  // namespace cricket
