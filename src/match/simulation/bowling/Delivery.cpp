/*
 * Turns a `Delivery`, which says where the ball is released, where it pitches and how it moves,
 * into a `Flight` and into forecasts of its path. The x forecasts follow straight lines through
 * the spot, bent there by the spin, while `predictDelivery` steps a copy of the flight and applies
 * the same bounce as a real landing.
 */
#include "match/simulation/bowling/Delivery.h"

#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

/// Even a ball dropped at the bowler's feet travels this far before it pitches, so that its timing stays finite.
constexpr float kShortestLength = 1;

/// How far x changes for each metre down the pitch, on a heading `turn` degrees from the aimed line.
float drift(const Delivery& delivery, float turn) {
    return xPerMetreAlongZ(headingBetween(delivery.origin, delivery.spot) + turn);
}

float lengthOf(const Delivery& delivery) {
    return std::max(delivery.ballSpotLength(), kShortestLength);
}

// Up to the spot the ball keeps its aimed line; beyond it the heading turns by `spinValue`, and a
// positive value turns it toward -x. Without spin, a ball from x -0.7, z -8.8 to x 0, z 6 drifts
// about 0.047 per metre and crosses z 8.8 at about x 0.13.
float xAt(const Delivery& delivery, float z) {
    const float beyondSpot = z - delivery.spot.z;
    return delivery.spot.x + beyondSpot * drift(delivery, beyondSpot > 0 ? delivery.spinValue : 0);
}

}  // namespace

float Delivery::horizontalSpeed() const {
    // Steps 1 to 12 give 19.2 to 21.4 metres per second.
    return 19 + bowlingSpeed / 5;
}

float Delivery::xAtCreaseLine() const {
    return IsFullTossBall ? fullTossCrossing().x : xAt(*this, markers::kCreaseZ);
}

float Delivery::xAtStumps() const {
    if (!IsFullTossBall) return xAt(*this, markers::kStumpsZ);
    return fullTossCrossing().x + (markers::kStumpsZ - markers::kFullTossTriggerZ) * drift(*this, spinValue);
}

float Delivery::ballHeightAtStump() const {
    constexpr float kYorkerLength = 17.4F;
    constexpr float kYorkerHeight = 0.2F;
    // With the release at z -8.8, any ball that gets past this test pitches short of the crease,
    // so the distances below add up.
    if (ballSpotLength() > kYorkerLength) return kYorkerHeight;
    const float toCrease = groundDistance(spot, {xAtCreaseLine(), 0, markers::kCreaseZ});
    const float toStumps = toCrease + markers::kStumpsZ - markers::kCreaseZ;
    // A ball pitching straight at z 6 has a length of 14.8 and 4 metres left to the stumps:
    // sin(24.3) * 2.15 is about 0.89.
    return markers::kReleaseArcHeight * sinDeg(90 * toStumps / lengthOf(*this));
}

Vec3 Delivery::fullTossCrossing() const {
    const float shortOfSpot = spot.z - markers::kFullTossTriggerZ;
    const float phase = Arc::kLanding - 90 * shortOfSpot / std::max(spot.z - markers::kReleaseZ, kShortestLength);
    // A swinging ball comes in to the spot from the side that it will then leave by.
    const float x = spot.x - shortOfSpot * drift(*this, swingValue != 0 ? spinValue : 0);
    return {x, Arc{}.ballHeightAt(phase), markers::kFullTossTriggerZ};
}

Flight FindBowlingParameters(const Delivery& delivery) {
    const float speed = delivery.horizontalSpeed();
    const float secondsToPitch = lengthOf(delivery) / speed;
    // The arc falls from peak to landing in exactly the time the ball takes to reach the spot:
    // 14.8 metres at 20 metres per second is 0.74 seconds.
    const Arc arc{.degreesPerSecond = (Arc::kLanding - Arc::kPeak) / secondsToPitch};
    return {.position = delivery.origin + Vec3{0, arc.ballHeightAt(arc.phase), delivery.bowlerHeelPosForNoBall},
            .ballAngle = headingBetween(delivery.origin, delivery.spot),
            .horizontalSpeed = speed,
            .arc = arc,
            .swing = {.strength = delivery.swingValue, .degreesPerSecond = 180 / secondsToPitch}};
}

void bounceOffThePitch(Flight& flight, const Delivery& delivery) {
    constexpr float kLowestBounce = 0.01F;
    flight.arc.degreesPerSecond *= 1.1F;
    flight.arc.height *= 0.6F;
    if (flight.arc.height < kLowestBounce) flight.arc.roll();
    // The count must already include this landing. Later bounces still lose height above, but keep
    // their heading.
    if (flight.ballNoOfBounce > 1) return;
    flight.swing = {};
    flight.ballAngle += delivery.spinValue;
}

Vec3 predictDelivery(Flight flight, const Delivery& delivery, float z) {
    // Once the ball is past `z` the time is zero, and its present position is returned.
    const float seconds = std::max(z - flight.position.z, 0.F) / flight.horizontalSpeed;
    flight.advance(seconds, [&](Flight& landed) { bounceOffThePitch(landed, delivery); });
    return flight.position;
}

}  // namespace cricket::sim
