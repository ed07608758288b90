#include "match/simulation/fielding/FielderChoice.h"

#include <limits>

#include "engine/animation/Clip.h"
#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

/// A fielder wants to be set this long before the ball arrives.
constexpr float kSecondsToGetSet = frameToSeconds(9);
/// How fast fielders run, in metres a second. A sharp field is quicker to the ball...
constexpr float kSharpFieldersSpeed = 8;
constexpr float kFieldersSpeed = 7;
/// ...but goes only for a ball struck within fewer degrees either side of the line from the bat to him.
constexpr float kSharpFieldersArcDegrees = 20;
constexpr float kFieldersArcDegrees = 25;

float fromCentre(const ShotOutcome& shot, float metres) {
    return groundDistance(shot.pointAt(metres), markers::groundCenterPoint);
}

void FixBallCatchingSpot(FieldingPlan& plan, const ShotOutcome& shot) {
    constexpr float kDeepestCatch = markers::groundRadius - 2;
    float metres = shot.firstBounceDistance - plan.ballPreCatchingDistance;
    while (fromCentre(shot, metres) > kDeepestCatch) metres -= 1;
    plan.ballPreCatchingDistance = shot.firstBounceDistance - metres;
    plan.ballCatchingSpot = shot.pointAt(metres);
}

/// The slips leave to each other whatever goes to the other's side of the cordon.
bool slipReacts(float ballAngle, float headingToBall, Hand striker) {
    if (striker == Hand::Right) return (ballAngle < 110) == (headingToBall < 285);
    return ballAngle >= 75 ? headingToBall > 255 : ballAngle > 50 && headingToBall <= 255;
}

/// How far along the ball's line a fielder should make for. `abreast` is the point on it nearest to him.
float chaseDistance(const ShotOutcome& shot, Vec3 fielder, float abreast, float fielderSpeed) {
    if (abreast < shot.firstBounceDistance) {
        float metres = shot.firstBounceDistance;
        while (fromCentre(shot, metres) > markers::groundRadius) metres -= 2;
        return metres;
    }

    const auto secondsInHand = [&](float metres) {
        const float ballSeconds = metres / shot.flight.horizontalSpeed - kSecondsToGetSet;
        return ballSeconds - groundDistance(fielder, shot.pointAt(metres)) / fielderSpeed;
    };
    constexpr float kDeepestChase = markers::groundRadius - 3;
    float metres = abreast;
    while (secondsInHand(metres) > 0 && secondsInHand(metres - 1) > 0) metres -= 1;
    while (secondsInHand(metres) < 0 && fromCentre(shot, metres) < kDeepestChase) metres += 1;
    return metres;
}

}  // namespace

FieldingPlan SetActiveFielders(const ShotOutcome& shot, const FieldAtContact& field) {
    FieldingPlan plan;
    FixBallCatchingSpot(plan, shot);
    plan.fielderSpeed = field.sharp ? kSharpFieldersSpeed : kFieldersSpeed;
    const float window = field.sharp ? kSharpFieldersArcDegrees : kFieldersArcDegrees;
    const Vec3 contact = shot.flight.position;
    const float ballAngle = shot.flight.ballAngle;
    const float hangTime = (shot.firstBounceDistance - plan.ballPreCatchingDistance) / shot.flight.horizontalSpeed;
    float soonest = std::numeric_limits<float>::max();
    float pickup = std::numeric_limits<float>::max();

    for (std::size_t fielder = 0; fielder < field.places.size(); ++fielder) {
        const Vec3 place = field.places[fielder];
        const float offLine = std::abs(turnBetween(ballAngle, headingBetween(contact, place)));
        if (offLine >= window) continue;
        if (field.inTheSlips[fielder] && !slipReacts(ballAngle, headingBetween(place, contact), field.striker))
            continue;

        const float runTime = groundDistance(place, plan.ballCatchingSpot) / plan.fielderSpeed;
        if (runTime < hangTime) {
            plan.reactions.push_back({.fielder = fielder, .goesForCatch = true});
            if (runTime >= soonest) continue;
            soonest = runTime;
            plan.fielderToCatchTheBall = fielder;
            pickup = shot.firstBounceDistance;
        } else {
            const float abreast = groundDistance(contact, place) * cosDeg(offLine);
            const float metres = chaseDistance(shot, place, abreast, plan.fielderSpeed);
            plan.reactions.push_back({.fielder = fielder, .chasePoint = shot.pointAt(metres)});
            if (metres > shot.firstBounceDistance) pickup = std::min(pickup, metres);
        }
    }
    plan.shortestBallPickupDistance = std::min(plan.shortestBallPickupDistance, pickup);
    return plan;
}

}  // namespace cricket::sim
