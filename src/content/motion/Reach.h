#pragma once

#include "content/motion/Body.h"

namespace cricket::motion {

enum class Reacher { Bat, Hands, LeftHand, RightHand };

/// How a clip bends toward the ball: not at all up to `start`, fully from `meet` to `keep`, and back by `end`.
struct ReachPlan {
    Reacher reacher = Reacher::Bat;
    float start = 0;
    float meet = 0;
    float keep = 0;
    float end = 0;

    [[nodiscard]] float weightAt(float frame) const;
};

/// Bends `body` by `weight` of what it would take for `atMeeting`, the same clip at the moment of contact, to meet a
/// ball at `target` (model space). A ball beyond a real reach is stretched for and missed.
///
/// A bat is bent to the ball's line and height only: its place along the pitch, model x, belongs to the stroke.
void bendToward(Body& body, const Body& atMeeting, Reacher reacher, Vec3 target, float weight);

}  // namespace cricket::motion
