/*
 * Solves a body into joint rotations. solveJoints first fills one array with the bones' turns in
 * model space, using two-bone IK for legs and arms, and only then relates each bone to its parent.
 * The ball's turn and the bat's offset come after the limbs because they read the hands' turns.
 * The bones of a limb are reached by counting on from its first one, so their order in the enum
 * matters.
 */
#include "content/motion/Joints.h"

#include <algorithm>
#include <cmath>

namespace cricket::motion {
namespace {

using namespace human;
using Turns = std::array<Quat, kBoneCount>;

constexpr float kFistDegrees = 125;
constexpr float kGripCurl = 0.8F;
// The arm's IK aims the palm, not the wrist, so its lower bone runs on through the hand.
constexpr float kLowerArmLength = kForearmLength + kWristToPalm;

struct Limb {
    Quat upper;
    Quat lower;
};

/// Two-bone IK. The middle joint turns about `hinge`, the bones' x axis, and sticks out along their z axis times
/// `jointAhead`: 1 for a knee, -1 for an elbow.
Limb solveLimb(Vec3 span, Vec3 hinge, float upper, float lower, float jointAhead) {
    // A bone points down its own -y, so y runs from the limb's end back to its start. The cross
    // product drops any part of `hinge` that lies along the limb.
    const Vec3 y = -directionOf(span);
    const Vec3 z = directionOf(glm::cross(hinge, y));
    const Quat straight = glm::quat_cast(glm::mat3{glm::cross(y, z), y, z});

    // A target out of reach is brought to full stretch, where both angles are 0 and the limb
    // points straight at it. The lower bound keeps the length above zero for the division below.
    const float length = std::clamp(glm::length(span), std::abs(upper - lower) + 0.05F, upper + lower);
    const auto angleBeside = [length](float bone, float opposite) {
        return std::acos(
            std::clamp((bone * bone + length * length - opposite * opposite) / (2 * bone * length), -1.0F, 1.0F));
    };
    const Vec3 axis{jointAhead, 0, 0};
    // Bones of 0.3 and 0.4 with a span of 0.5 give 53 and 37 degrees, which bends the joint at a
    // right angle. Both turns start from `straight`; the lower one is not relative to the upper.
    return {straight * glm::angleAxis(-angleBeside(upper, lower), axis),
            straight * glm::angleAxis(angleBeside(lower, upper), axis)};
}

void solveLeg(const Body& body, Side side, Turns& turns) {
    const Foot& foot = body.feet[side];
    // A knee follows its foot more than it follows the hips.
    const Vec3 hinge = body.hips * kRight + foot.turn * kRight * 2.0F;
    const Limb leg = solveLimb(foot.ankle - body.hip(side), hinge, kThighLength, kShinLength, 1);
    const int thigh = side == Left ? LeftThigh : RightThigh;
    turns[thigh] = leg.upper;
    turns[thigh + 1] = leg.lower;
    turns[thigh + 2] = foot.turn;
}

/// The elbow hangs down and a little out from an arm held forward, and is carried from there along with the arm. That
/// suits every direction but the opposite one, behind the neck, where no arm goes.
Vec3 elbowHinge(const Body& body, Side side, Vec3 span, float liftDegrees) {
    const Vec3 forward = glm::normalize(Vec3{0.35F * outward(side), -0.3F, 1});
    const Vec3 elbow{0.55F * outward(side), -1, -0.4F};
    const Vec3 arm = glm::conjugate(body.chest) * directionOf(span);
    const Quat carry = shortestArc(forward, arm);
    const Quat lift = turnAbout(arm, liftDegrees * outward(side));
    return body.chest * (lift * (carry * glm::cross(forward, elbow)));
}

void solveArm(const Body& body, const Posture& posture, Side side, Turns& turns) {
    const Vec3 span = body.palms[side] - body.shoulder(side);
    const Vec3 hinge = elbowHinge(body, side, span, posture[sided(ElbowLift, side)].x);
    const Limb arm = solveLimb(span, hinge, kUpperArmLength, kLowerArmLength, -1);

    const auto towardPalm = [side](float degrees) { return turnOf({0, 0, degrees * outward(side)}); };
    const Vec4 wrist = posture[sided(WristTurn, side)];
    // The forearm takes half of the twist and the hand all of it: 90 degrees turn them by 45 and
    // 90.
    const Quat halfTwist = turnOf({-wrist.y * outward(side) / 2, 0, 0});
    const Quat hand = arm.lower * halfTwist * halfTwist * towardPalm(wrist.x);
    const Vec4 curl = posture[sided(FingerCurl, side)];
    // With both hands firmly on the handle this is 1 and the fingers close to 0.8 of 125, or 100
    // degrees. With either hand off it is 0 and the pose's own curl counts.
    const float bothOnHandle = body.hold[Left] * body.hold[Right];

    const int upperArm = side == Left ? LeftUpperArm : RightUpperArm;
    turns[upperArm] = arm.upper;
    turns[upperArm + 1] = arm.lower * halfTwist;
    turns[upperArm + 2] = hand;
    turns[upperArm + 3] = hand * towardPalm(glm::mix(curl.x, kGripCurl, bothOnHandle) * kFistDegrees);
    turns[upperArm + 4] = hand * towardPalm(glm::mix(curl.y, kGripCurl, bothOnHandle) * kFistDegrees);
}

}  // namespace

Joints solveJoints(const Body& body, const Posture& posture) {
    Turns turns;
    turns[Root] = kNoRotation;
    turns[Pelvis] = body.hips;
    turns[Spine] = body.spine();
    turns[Chest] = body.chest;
    turns[Neck] = glm::slerp(body.chest, body.head, 0.5F);
    turns[Head] = body.head;
    for (Side side : kSides) {
        solveLeg(body, side, turns);
        solveArm(body, posture, side, turns);
    }
    turns[human::Bat] = body.bat.turn;
    turns[Ball] = turns[RightHand];

    // The wrist is taken from where the solved arm ends, so the bat stays at its grip even if the
    // arm falls short.
    const Vec3 leftWrist = body.shoulder(Left) + turns[LeftUpperArm] * kBones[LeftForearm].offset +
                           turns[LeftForearm] * kBones[LeftHand].offset;
    Joints joints{.batOffset = glm::conjugate(turns[LeftHand]) * (body.bat.grip - leftWrist)};
    joints.turns[Root] = turns[Root];
    for (int bone = Pelvis; bone < kBoneCount; ++bone) {
        joints.turns[bone] = glm::conjugate(turns[kBones[bone].parent]) * turns[bone];
    }
    return joints;
}

}  // namespace cricket::motion
