#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace cricket {

/// Keeps its object turned toward the ball and trails it at a distance, until the ball crosses the rope.
class LineCamera : public Component {
public:
    LineCamera(const SceneObject& target, float damping) : target_(target), damping_(damping) {}

    /// Keeps the distance and the direction that it has from the target now.
    void StartFollowTarget();
    void ResetCamera() { offset_.reset(); }

private:
    void lateUpdate() override;

    const SceneObject& target_;
    float damping_;
    std::optional<Vec3> offset_;
};

}  // namespace cricket
