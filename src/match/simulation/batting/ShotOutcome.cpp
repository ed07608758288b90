/*
 * Works out how the ball leaves the bat. BallTiming picks a heading in a right-hander's terms,
 * lets a rare edge override it, mirrors it for the hand, and then chooses distance, speed and peak
 * by the kind of stroke, from which arcFrom builds the first hop. Later hops are left to whoever
 * flies the ball. edgeToKeeper skips all this and lets the delivery run on almost as it was.
 */
#include "match/simulation/batting/ShotOutcome.h"

#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

constexpr float kBackToTheBowler = 270;
constexpr float kToTheSlips = 105;
constexpr float kSlipEdgeChance = 0.02F;
constexpr float kUsersAimSpread = 10;

/// The first hop of a struck ball.
struct Carry {
    float distance;
    float speed;
    float peak;
};

/// A whole number from `low` up to but not including `high`.
float roll(Random& random, int low, int high) {
    return static_cast<float>(random.range(low, high));
}

float naturalHeading(const Stroke& stroke, Random& random) {
    const auto around = [&](float heading, float spread) { return heading + random.uniform(-spread, spread); };
    if (stroke.square) {
        switch (stroke.shot) {
            case Shot::bt6LegGlance:
            case Shot::legGlanceYorkerLength: return around(15, 15);
            case Shot::Morvesh_LegGlanceNew: return around(17, 15);
            case Shot::Morvesh_YorkerLegGlanceNew: return around(19, 15);
            case Shot::bt6OffDrive: return around(180, 15);
            default: break;
        }
    }
    // A square stroke without a case of its own drops out of the switch and uses the table like
    // the others.
    const ShotEntry& entry = ShotVariables::of(stroke.shot);
    return around(entry.heading, entry.spread);
}

float intendedHeading(const Strike& strike, Random& random) {
    if (!strike.aim) return naturalHeading(strike.stroke, random);
    // An aim does not steer a block: it goes back toward the bowler, up to 10 degrees either way.
    if (isDefensive(strike.stroke.shot)) return kBackToTheBowler + roll(random, -10, 10);
    // The computer's aim is kept exactly, while a user's strays by up to 10 degrees.
    return *strike.aim + (strike.byUser ? random.uniform(-kUsersAimSpread, kUsersAimSpread) : 0);
}

bool isEdgeProne(const Strike& strike) {
    return ShotVariables::of(strike.stroke.shot).edgeProne || (strike.aim && isDefensive(strike.stroke.shot));
}

Carry blocked(float contactHeight, Random& random) {
    // Met at 0.8 metres, a block drops 2.4 metres away at a speed of 4 or 5 and rises no higher
    // than it was met.
    return {.distance = 3 * contactHeight, .speed = 5 + roll(random, -1, 1), .peak = contactHeight};
}

Carry edgedToTheSlips(Random& random) {
    return {.distance = 19, .speed = 22 + random.uniform(0, 4), .peak = roll(random, 2, 4)};
}

Carry alongTheGround(const Strike& strike, float heading, float contactHeight, Random& random) {
    constexpr float kCarryPerHeight = 10;
    const float timing = strike.timing.horizontalSpeedMultiplier;
    const bool straight = heading > 250 && heading < 290;
    if (straight) return {kCarryPerHeight * contactHeight, timing * (23 + roll(random, 0, 10)), contactHeight};

    const float speed = contactHeight < 0.5F ? 18 + roll(random, 0, 10) : 28;
    const bool keptDown = strike.stroke.shot == Shot::bt6OffDrive && random.range(0, 10) <= 7;
    // Met at 0.6 metres, the ball usually peaks at 1.2 and lands 12 metres on. Kept down, or hit
    // straight, it peaks at 0.6 and lands after 6.
    const float peak = keptDown ? contactHeight : 2 * contactHeight;
    return {kCarryPerHeight * peak, timing * speed, peak};
}

bool isLateCut(Shot shot) {
    return shot == Shot::bt6LateCut || shot == Shot::lateCutLowHeight;
}

bool goesForSix(const Strike& strike, Random& random) {
    float tenths = strike.confidence / (strike.testMatch ? 10.F : 5.F);
    if (!strike.byUser) tenths += strike.difficulty == Difficulty::Hard ? 6.5F : 3.5F;
    // With confidence 8 outside a test match a user has 1.6, which beats draws of 0 and 1, so two
    // in ten. The computer on Hard has 8.1 and nine in ten. With no confidence a user never beats
    // even a 0.
    return tenths > roll(random, 0, 10) && !isLateCut(strike.stroke.shot);
}

/// How far a lofted shot would go, before its timing counts.
float loftedDistance(const Strike& strike, Random& random) {
    if (goesForSix(strike, random)) return roll(random, 85, 105);

    float distance = 8 * strike.confidence;
    // The user's clip speed is best at 0.8: at 0.5 the shot loses 3 metres.
    if (strike.byUser) distance -= 10 * std::abs(0.8F - strike.clipSpeed);
    if (strike.confidence < roll(random, 0, 10) || distance > 90) {
        // In the last two overs he mostly swings through his doubts.
        if (strike.ballsLeft >= 2 * kBallsPerOver || random.range(0, 10) <= 1) distance -= roll(random, 10, 20);
    }
    // A weak hit is replaced, not topped up: anything under 40 becomes 50 to 59 metres.
    return distance < 40 ? 40 + roll(random, 10, 20) : distance;
}

float afterUsersTiming(float distance, const Strike& strike, Random& random) {
    if (strike.timing.perfectShot) {
        // Perfect timing discards the distance worked out so far and gives 95 to 104 metres. Poor
        // timing only pulls back a hit of more than 60, to between 60 and 69.
        distance = 90 + roll(random, 5, 15);
    } else if (strike.timing.mistimedShot && distance > 60) {
        distance = 50 + roll(random, 10, 20);
    } else {
        distance *= strike.timing.firstBounceMultiplier;
    }
    // Hard takes its tenth from a perfect shot as well: 95 metres become 85.5.
    return strike.difficulty == Difficulty::Hard ? distance * 0.9F : distance;
}

Carry lofted(const Strike& strike, Random& random) {
    float speed = (strike.byUser ? 25 : strike.confidence + 18) + roll(random, 1, 6);
    float distance = loftedDistance(strike, random);
    if (strike.byUser) distance = afterUsersTiming(distance, strike, random);
    if (isLateCut(strike.stroke.shot) || strike.stroke.shot == Shot::bt6ReverseSweep) {
        // Deflections travel a quarter of the way, so this has to follow the timing, which may set
        // the distance afresh.
        distance *= 0.25F;
        speed = 22 + roll(random, 0, 5);
    }
    // The divisor is 5, 6 or 7, so a carry of 90 metres peaks at 18, 15 or about 12.9.
    return {distance, speed, distance / (6 + roll(random, -1, 2))};
}

}  // namespace

Vec3 ShotOutcome::pointAt(float metres) const {
    // Measured from the spot on the ground beneath the ball, along its heading.
    return onGround(flight.position) + along(flight.ballAngle) * metres;
}

ShotOutcome BallTiming(const Strike& strike, const Flight& delivery, Random& random) {
    ShotOutcome outcome;
    float heading = wrapDegrees(intendedHeading(strike, random));
    outcome.slipShot = isEdgeProne(strike) && random.chance(kSlipEdgeChance);
    if (outcome.slipShot) heading = kToTheSlips;
    // Judged before the heading is mirrored, so one range serves both hands.
    outcome.ballToFineLeg = heading > 20 && heading < 90;
    heading = headingFor(strike.hand, heading);

    const float contactHeight = delivery.position.y;
    const Carry carry = [&] {
        if (isDefensive(strike.stroke.shot)) return blocked(contactHeight, random);
        if (outcome.slipShot) return edgedToTheSlips(random);
        return strike.stroke.lofted ? lofted(strike, random) : alongTheGround(strike, heading, contactHeight, random);
    }();
    outcome.firstBounceDistance = carry.distance;
    outcome.flight = {.position = delivery.position,
                      .ballAngle = heading,
                      .horizontalSpeed = carry.speed,
                      .arc = arcFrom(contactHeight, carry.peak, carry.distance, carry.speed)};
    return outcome;
}

ShotOutcome edgeToKeeper(Hand hand, const Flight& delivery, Random& random) {
    // The ball keeps its speed and arc and turns to between 95.1 and 95.6 degrees for a
    // right-hander. Swing is not copied, so its line no longer bows.
    const Flight flight{.position = delivery.position,
                        .ballAngle = headingFor(hand, 95 + random.uniform(0.1F, 0.6F)),
                        .horizontalSpeed = delivery.horizontalSpeed,
                        .arc = delivery.arc};
    // The distance is the time left on the delivery's arc times its speed. edgeCatch makes
    // StruckBall leave both speed and bounce alone.
    return {
        .flight = flight, .firstBounceDistance = flight.secondsToLanding() * flight.horizontalSpeed, .edgeCatch = true};
}

}  // namespace cricket::sim
