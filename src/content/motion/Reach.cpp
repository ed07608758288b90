#include "content/motion/Reach.h"

#include <algorithm>

#include "content/motion/HumanBones.h"

namespace cricket::motion {
namespace {

constexpr float kFarthestLineChange = 0.7F;
constexpr float kLowestSweetSpot = 0.16F;
constexpr float kHighestSweetSpot = 1.7F;
constexpr float kFarthestHandChange = 0.9F;

/// Shares of the distance to the ball that other parts of the body cover for the arms.
constexpr float kFeetShare = 0.6F;
constexpr float kCrouchShare = 0.4F;
constexpr float kGripLineShare = 0.8F;
constexpr float kGripHeightShare = 0.55F;
constexpr float kCatchTrunkShare = 0.45F;
/// A rising ball is met standing taller and farther from it, with the bat angled out, not with the hands overhead.
constexpr float kRiseShare = 0.2F;
constexpr float kRoomPerRise = 0.4F;
constexpr float kLowestPelvis = 0.42F;
constexpr float kLeanDegreesPerMetre = 25;

void moveTrunk(Body& body, Vec3 gap, float share) {
    const float deepestCrouch = std::min(kLowestPelvis - body.pelvis.y, 0.0F);
    const float rise = gap.y > 0 ? gap.y * kRiseShare : std::max(gap.y * kCrouchShare, deepestCrouch);
    body.pelvis += Vec3{gap.x * share, rise, gap.z * share};
    body.chest = turnOf(Vec3{0, gap.z, gap.x} * kLeanDegreesPerMetre) * body.chest;
    body.sinkOntoFeet();
}

Vec3 withRoom(Vec3 gap) {
    return gap - Vec3{0, 0, std::max(gap.y, 0.0F) * kRoomPerRise};
}

void getIntoLine(Body& body, Vec3 gap) {
    gap = withRoom(gap);
    for (Foot& foot : body.feet) foot.ankle.z += gap.z * kFeetShare;
    moveTrunk(body, gap, kFeetShare);
}

/// The bat as it meets the ball: the hands do what they can, and the blade's angle does the rest.
Bat batOnBall(Body body, Vec3 gap) {
    const Vec3 ball = body.bat.along(human::kGripToSweetSpot) + gap;
    getIntoLine(body, gap);
    body.bat.grip += withRoom(gap) * Vec3{0, kGripHeightShare, kGripLineShare};
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        Bat& bat = body.bat;
        bat.turn = shortestArc(bat.along(1) - bat.grip, ball - bat.grip) * bat.turn;
        bat.grip += ball - bat.along(human::kGripToSweetSpot);
        body.takeHoldOfBat();
    }
    return body.bat;
}

void bendStroke(Body& body, const Body& atMeeting, Vec3 target, float weight) {
    const Vec3 sweetSpot = atMeeting.bat.along(human::kGripToSweetSpot);
    const Vec3 gap{0, std::clamp(target.y, kLowestSweetSpot, kHighestSweetSpot) - sweetSpot.y,
                   std::clamp(target.z - sweetSpot.z, -kFarthestLineChange, kFarthestLineChange)};
    const Bat bent = batOnBall(atMeeting, gap);
    const Vec3 gripChange = (bent.grip - atMeeting.bat.grip) * weight;

    getIntoLine(body, gap * weight);
    body.bat.grip += gripChange;
    for (Vec3& palm : body.palms) palm += gripChange;
    const Quat tilt = bent.turn * glm::conjugate(atMeeting.bat.turn);
    body.bat.turn = glm::slerp(kNoRotation, tilt, weight) * body.bat.turn;
    body.takeHoldOfBat();
}

void bendCatch(Body& body, const Body& atMeeting, Reacher reacher, Vec3 target, float weight) {
    const std::array reaches{reacher != Reacher::RightHand, reacher != Reacher::LeftHand};
    const float towardRight = reacher == Reacher::Hands ? 0.5F : static_cast<float>(reaches[Right]);
    Vec3 gap = target - glm::mix(atMeeting.palms[Left], atMeeting.palms[Right], towardRight);
    gap *= weight * kFarthestHandChange / std::max(glm::length(gap), kFarthestHandChange);

    const Vec3 pelvisBefore = body.pelvis;
    moveTrunk(body, gap, kCatchTrunkShare);
    for (Side side : kSides) body.palms[side] += reaches[side] ? gap : body.pelvis - pelvisBefore;
}

}  // namespace

float ReachPlan::weightAt(float frame) const {
    if (frame < meet) return glm::smoothstep(start, meet, frame);
    return frame <= keep ? 1 : 1 - glm::smoothstep(keep, end, frame);
}

void bendToward(Body& body, const Body& atMeeting, Reacher reacher, Vec3 target, float weight) {
    if (weight <= 0) return;
    if (reacher == Reacher::Bat) {
        bendStroke(body, atMeeting, target, weight);
    } else {
        bendCatch(body, atMeeting, reacher, target, weight);
    }
}

}  // namespace cricket::motion
