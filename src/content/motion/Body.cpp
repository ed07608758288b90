#include "content/motion/Body.h"

#include <algorithm>
#include <cmath>

#include "content/motion/HumanBones.h"

namespace cricket::motion {
namespace {

using namespace human;

/// Just short of straight, where a joint would snap.
constexpr float kLegReach = (kThighLength + kShinLength) * 0.995F;
constexpr float kArmReach = (kUpperArmLength + kForearmLength + kWristToPalm) * 0.99F;
constexpr float kArmFolded = 0.2F;
constexpr float kDeepestSink = 0.25F;
/// A foot this far off the ground no longer holds the hips down.
constexpr float kAirborneClearance = 0.12F;
constexpr std::array kHandDownHandle{0.0F, kGripToBottomHand};

/// A raised heel pivots on the toe and a raised toe on the heel, so that neither digs in.
Foot footOf(Vec3 sole, Vec3 angles) {
    const Vec3 pivot{0, 0, angles.y > 0 ? kAnkleToToe : -kAnkleToHeel};
    const Quat turn = turnOf(angles);
    return {sole + turnAbout(kUp, angles.x) * pivot + turn * (kUp * kAnkleHeight - pivot), turn, sole.y};
}

}  // namespace

Quat turnOf(Vec3 yawPitchRollDegrees) {
    const Vec3 angles = yawPitchRollDegrees;
    return turnAbout(kUp, angles.x) * turnAbout(kRight, angles.y) * turnAbout(kForward, -angles.z);
}

Quat batTurnOf(Vec4 headingSwingTiltFaceDegrees) {
    const Vec4 angles = headingSwingTiltFaceDegrees;
    return turnAbout(kUp, angles.x) * turnAbout(kForward, angles.z) * turnAbout(kRight, -angles.y) *
           turnAbout(kUp, angles.w);
}

Quat shortestArc(Vec3 from, Vec3 to) {
    return glm::normalize(Quat{glm::length(from) * glm::length(to) + glm::dot(from, to), glm::cross(from, to)});
}

Quat Body::spine() const {
    return glm::slerp(hips, chest, 0.5F);
}

Vec3 Body::hip(Side side) const {
    return pelvis + hips * kBones[side == Left ? LeftThigh : RightThigh].offset;
}

Vec3 Body::shoulderOffset(Side side) const {
    const Vec3 rounded{-0.015F * outward(side), -0.005F, 0.05F};
    return kBones[side == Left ? LeftUpperArm : RightUpperArm].offset + rounded * (hold[Left] * hold[Right]);
}

Vec3 Body::shoulder(Side side) const {
    return pelvis + hips * kBones[Spine].offset + spine() * kBones[Chest].offset + chest * shoulderOffset(side);
}

Vec3 Body::fromShoulder(Side side, Vec3 place) const {
    return (glm::conjugate(chest) * (place - shoulder(side))) * Vec3{outward(side), 1, 1};
}

void Body::sinkOntoFeet() {
    float sink = 0;
    for (Side side : kSides) {
        const Vec3 leg = hip(side) - feet[side].ankle;
        const float tallest = std::sqrt(std::max(kLegReach * kLegReach - leg.x * leg.x - leg.z * leg.z, 0.0F));
        const float planted = 1 - glm::smoothstep(0.0F, kAirborneClearance, feet[side].clearance);
        sink = std::max(sink, std::min(leg.y - tallest, kDeepestSink) * planted);
    }
    pelvis.y -= sink;
}

void Body::takeHoldOfBat() {
    const std::array shoulders{shoulder(Left), shoulder(Right)};
    // Satisfying one arm may pull the handle from the other; a few rounds find a place that suits both.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        for (Side side : {Right, Left}) {
            const Vec3 arm = bat.along(kHandDownHandle[side]) - shoulders[side];
            const float length = glm::length(arm);
            bat.grip += directionOf(arm) * (hold[side] * (std::clamp(length, kArmFolded, kArmReach) - length));
        }
    }
    for (Side side : kSides) palms[side] = glm::mix(palms[side], bat.along(kHandDownHandle[side]), hold[side]);
}

Body trunkAndFeetOf(const Posture& posture) {
    Body body{.pelvis = posture[PelvisPlace],
              .hips = turnOf(posture[HipsTurn]),
              .chest = turnOf(posture[ChestTurn]),
              .head = turnOf(posture[HeadTurn]),
              .hold = {posture[BatHold][Left], posture[BatHold][Right]}};
    for (Side side : kSides) body.feet[side] = footOf(posture[sided(FootPlace, side)], posture[sided(FootTurn, side)]);
    body.sinkOntoFeet();
    return body;
}

Body bodyOf(const Posture& posture) {
    Body body = trunkAndFeetOf(posture);
    for (Side side : kSides) {
        // The distance has a curve of its own, so that a hand swings round its shoulder instead of cutting across.
        const Vec4 hand = posture[sided(HandPlace, side)];
        const Vec3 toward{hand.x * outward(side), hand.y, hand.z};
        const float stretch = hand.w / std::max(glm::length(toward), 1e-4F);
        body.palms[side] = body.shoulder(side) + body.chest * (toward * stretch);
    }
    body.bat = {body.palms[Right], batTurnOf(posture[BatTurn])};
    body.bat.grip = glm::mix(body.bat.along(-kGripToBottomHand), body.palms[Left], body.hold[Left]);
    body.takeHoldOfBat();
    return body;
}

}  // namespace cricket::motion
