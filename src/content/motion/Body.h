#pragma once

#include <array>

#include <glm/gtc/quaternion.hpp>

#include "content/motion/Posture.h"

namespace cricket::motion {

struct Foot {
    Vec3 ankle;
    Quat turn;
    float clearance;  ///< Of its lowest point above the ground.
};

struct Bat {
    Vec3 grip;
    Quat turn;

    /// The point that far down the bat from the top hand.
    [[nodiscard]] Vec3 along(float metres) const { return grip + turn * Vec3{0, -metres, 0}; }
};

/// Where the trunk and the ends of the limbs are, in model space: all but the knees and elbows.
struct Body {
    Vec3 pelvis;
    Quat hips;
    Quat chest;
    Quat head;
    std::array<Foot, 2> feet;
    std::array<Vec3, 2> palms;
    Bat bat;
    std::array<float, 2> hold;  ///< How firmly each hand is on the handle, 0 to 1.

    [[nodiscard]] Quat spine() const;
    [[nodiscard]] Vec3 hip(Side side) const;
    /// The shoulder joint against the chest. It rounds forward when both hands are on the bat, as they must to meet.
    [[nodiscard]] Vec3 shoulderOffset(Side side) const;
    [[nodiscard]] Vec3 shoulder(Side side) const;
    /// A place in model space as a hand's channel holds it.
    [[nodiscard]] Vec3 fromShoulder(Side side, Vec3 place) const;

    /// Sinks the pelvis until the feet that are on the ground can stay there.
    void sinkOntoFeet();
    /// Draws the bat within reach of the hands that hold it, and puts them on the handle.
    void takeHoldOfBat();
};

/// Positive yaw turns to the figure's right, pitch bows forward and roll leans right.
Quat turnOf(Vec3 yawPitchRollDegrees);
Quat batTurnOf(Vec4 headingSwingTiltFaceDegrees);
/// Turns one direction onto another, whatever their lengths.
Quat shortestArc(Vec3 from, Vec3 to);

/// A body without its hands and bat, which reads none of their channels.
Body trunkAndFeetOf(const Posture& posture);
Body bodyOf(const Posture& posture);

}  // namespace cricket::motion
