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
};

/// Bends a clip so that it meets a ball that isn't quite where the clip has it. A ball beyond a real reach is
/// stretched for and missed.
class Reach {
public:
    /// `atMeeting` is the clip's own body at the plan's `meet` frame.
    Reach(const ReachPlan& plan, const Body& atMeeting, float clipFrames);

    /// `target` is in model space. A bat is bent to its line and height only: the place along the pitch, model x,
    /// belongs to the stroke.
    void bend(Body& body, float frame, Vec3 target) const;

private:
    [[nodiscard]] float weightAt(float frame, float keep, float end) const;
    void bendStroke(Body& body, float frame, Vec3 target) const;
    void bendCatch(Body& body, float frame, Vec3 target) const;

    ReachPlan plan_;
    Body atMeeting_;
    float clipFrames_;
};

}  // namespace cricket::motion
