#pragma once

#include "engine/graphics/Camera.h"

// Small habits to give a camera. Each goes on the camera's own object, and rests while the camera is off.
namespace cricket {

/// Keeps a camera turned toward its target.
class SmoothLookAt : public Component {
public:
    SmoothLookAt(Camera& camera, const SceneObject& target, float damping = 6)
        : camera_(camera), target_(target), damping_(damping) {}

    bool canLookAt = true;

private:
    void lateUpdate() override;

    Camera& camera_;
    const SceneObject& target_;
    float damping_;
};

/// A side camera's habit in camera type 0: it turns toward its target, and is late to close in on it.
class SideCameraLookAt : public Component {
public:
    SideCameraLookAt(Camera& camera, const SceneObject& target) : camera_(camera), target_(target) {}

    bool canLookAt = true;

private:
    void lateUpdate() override;

    Camera& camera_;
    const SceneObject& target_;
    float lerpTime_ = 0;  ///< Since the camera came on.
};

/// Tightens the lens as the ball goes out from the middle, so that it and whoever chases it stay a fair size.
class AutoFocus : public Component {
public:
    struct Zoom {
        float maxDistance = 60;  ///< Metres from the middle, beyond which the lens stays as it is.
        float startFov = 48;
        float dampingFactor = 1.5F;  ///< Metres for each degree.
    };

    AutoFocus(Camera& cam, const SceneObject& ball, Zoom zoom) : cam_(cam), ball_(ball), zoom_(zoom) {}

private:
    void lateUpdate() override;

    Camera& cam_;
    const SceneObject& ball_;
    Zoom zoom_;
};

}  // namespace cricket
