#include "content/motion/Reach.h"

#include <algorithm>

#include "content/motion/HumanBones.h"

namespace cricket::motion {
namespace {

/// How far from its own line a stroke can be played. Backing away is easier than getting across.
constexpr float kFarthestAcross = 0.8F;
constexpr float kFarthestAway = 0.95F;
constexpr float kLowestBall = 0.08F;
constexpr float kHighestBall = 1.7F;
constexpr float kFarthestHandChange = 0.9F;

/// Shares of the distance to the ball that each part of the body covers.
constexpr float kFeetShare = 0.6F;
constexpr float kCatchTrunkShare = 0.45F;
constexpr float kCrouchShare = 0.4F;
constexpr float kRiseShare = 0.2F;
constexpr Vec3 kGripShare{0, 0.48F, 0.8F};

/// A rising ball is met from farther away with the bat angled out, not with the hands overhead.
constexpr float kRoomPerRise = 0.48F;
/// A ball this much higher than the clip's own is met with a straight back.
constexpr float kUprightRise = 1.1F;
constexpr float kLowestPelvis = 0.52F;
constexpr float kLeanDegreesPerMetre = 22;
constexpr float kStoopDegreesPerMetre = 50;
constexpr float kHighestSidestep = 0.07F;
/// A batsman who has moved into line stays there until he walks back, in these last frames of the clip.
constexpr float kWalkBackFrames = 16;

void crouchAndLean(Body& body, Vec3 gap) {
    const float deepestCrouch = std::min(kLowestPelvis - body.pelvis.y, 0.0F);
    body.pelvis.y += gap.y > 0 ? gap.y * kRiseShare : std::max(gap.y * kCrouchShare, deepestCrouch);
    const Quat straighten = cricket::slerp(kNoRotation, shortestArc(body.chest * kUp, kUp), gap.y / kUprightRise);
    body.chest = turnOf(Vec3{0, gap.z, gap.x} * kLeanDegreesPerMetre) * straighten * body.chest;
    body.sinkOntoFeet();
}

/// Two steps along z, the back foot first.
void sidestep(Body& body, float distance, float done) {
    constexpr float kShareOfEachStep = 0.6F;
    for (Side side : kSides) {
        const float begins = side == Right ? 0 : 1 - kShareOfEachStep;
        const float step = progressBetween(begins, begins + kShareOfEachStep, done);
        const float lift = std::min(std::abs(distance) / 4, kHighestSidestep) * sinDeg(180 * step);
        body.feet[side].ankle += Vec3{0, lift, distance * step};
    }
    body.pelvis.z += distance * done;
}

Vec3 withRoom(Vec3 gap) {
    return gap - kForward * (std::max(gap.y, 0.0F) * kRoomPerRise);
}

/// How far down the bat a ball at this height is hit: a yorker is dug out with the toe.
float meetingPointFor(float height) {
    constexpr float kNearToe = human::kGripToBatToe - 0.06F;
    constexpr float kLowestOffTheMiddle = 0.26F;
    return glm::mix(kNearToe, human::kGripToSweetSpot, progressBetween(kLowestBall, kLowestOffTheMiddle, height));
}

/// The bat as it meets the ball: the hands do what they can, and the blade's angle does the rest.
Bat batOnBall(Body body, Vec3 gap) {
    const Vec3 ball = body.bat.along(human::kGripToSweetSpot) + gap;
    sidestep(body, withRoom(gap).z * kFeetShare, 1);
    crouchAndLean(body, gap);
    body.bat.grip += withRoom(gap) * kGripShare;
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        Bat& bat = body.bat;
        bat.turn = shortestArc(bat.along(1) - bat.grip, ball - bat.grip) * bat.turn;
        bat.grip += ball - bat.along(meetingPointFor(ball.y));
        body.takeHoldOfBat();
    }
    return body.bat;
}

}  // namespace

Reach::Reach(const ReachPlan& plan, const Body& atMeeting, float clipFrames)
    : plan_(plan), atMeeting_(atMeeting), clipFrames_(clipFrames) {}

void Reach::bend(Body& body, float frame, Vec3 target) const {
    if (frame <= plan_.start) return;
    if (plan_.reacher == Reacher::Bat) {
        bendStroke(body, frame, target);
    } else if (frame < plan_.end) {
        bendCatch(body, frame, target);
    }
}

float Reach::weightAt(float frame, float keep, float end) const {
    if (frame < plan_.meet) return glm::smoothstep(plan_.start, plan_.meet, frame);
    return frame <= keep ? 1 : 1 - glm::smoothstep(keep, end, frame);
}

void Reach::bendStroke(Body& body, float frame, Vec3 target) const {
    const float swing = weightAt(frame, plan_.keep, plan_.end);
    const float footwork = weightAt(frame, std::max(plan_.keep, clipFrames_ - kWalkBackFrames), clipFrames_);
    const Vec3 sweetSpot = atMeeting_.bat.along(human::kGripToSweetSpot);
    const Vec3 gap{0, std::clamp(target.y, kLowestBall, kHighestBall) - sweetSpot.y,
                   std::clamp(target.z - sweetSpot.z, -kFarthestAway, kFarthestAcross)};
    const Bat bent = batOnBall(atMeeting_, gap);
    const float across = withRoom(gap).z * kFeetShare;

    sidestep(body, across, footwork);
    crouchAndLean(body, gap * swing);
    const Vec3 handsMove = (bent.grip - atMeeting_.bat.grip) * swing + kForward * (across * (footwork - swing));
    body.bat.grip += handsMove;
    for (Vec3& palm : body.palms) palm += handsMove;
    body.bat.turn = cricket::slerp(kNoRotation, bent.turn * glm::conjugate(atMeeting_.bat.turn), swing) * body.bat.turn;
    body.takeHoldOfBat();
}

void Reach::bendCatch(Body& body, float frame, Vec3 target) const {
    const std::array reaches{plan_.reacher != Reacher::RightHand, plan_.reacher != Reacher::LeftHand};
    const float towardRight = plan_.reacher == Reacher::Hands ? 0.5F : static_cast<float>(reaches[Right]);
    Vec3 gap = target - glm::mix(atMeeting_.palms[Left], atMeeting_.palms[Right], towardRight);
    gap *=
        weightAt(frame, plan_.keep, plan_.end) * kFarthestHandChange / std::max(glm::length(gap), kFarthestHandChange);

    const Vec3 pelvisBefore = body.pelvis;
    body.pelvis += Vec3{gap.x, 0, gap.z} * kCatchTrunkShare;
    crouchAndLean(body, gap);
    const Quat stoop = turnAbout(kRight, std::max(-gap.y, 0.0F) * kStoopDegreesPerMetre);
    body.hips = stoop * body.hips;
    body.chest = stoop * body.chest;
    for (Side side : kSides) body.palms[side] += reaches[side] ? gap : body.pelvis - pelvisBefore;
}

}  // namespace cricket::motion
