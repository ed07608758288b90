/*
 * Slows, bounces and tracks a ball that has got away, using one state, whereabouts_, that moves
 * only forward until reset. Crossing the rope leads either to a rebound off the boards or to a
 * flight over the fence, and both end in Stopping, where the strong friction and the quicker hops
 * apply. The movement step changes the flight, and the boundary scan reads the position that it
 * leaves.
 */
#include "match/simulation/ball/StruckBall.h"

namespace cricket::sim {

namespace {

// Friction is the share of its speed that the ball loses in a second.
constexpr float kRollingFriction = 0.1F;
constexpr float kStoppingFriction = 0.9F;
constexpr float kSlowestRoll = 0.4F;
constexpr int kBouncesBeforeRolling = 4;
constexpr float kSpeedKeptAtTheFence = 0.2F;
constexpr float kSettledSpeed = 0.5F;

}  // namespace

void StruckBall::reset() {
    whereabouts_ = Whereabouts::OnTheField;
    boundaryHeight_ = 0;
    savedSixDistance_ = 0;
    play_.screens->hideSixDistance();
}

void StruckBall::BattingBallMovement() {
    if (play_.ball.status != BallStatus::ShotSuccess || play_.ball.pauseTheBall) return;
    // Half of the friction on either side of the move keeps the path the same at any time scale.
    slowDown(clock().delta() / 2);
    play_.ball.fly(clock().delta(), [this](Flight& flight) { land(flight); });
    slowDown(clock().delta() / 2);
    showSixDistance();
}

void StruckBall::slowOffTheBoards() const {
    if (play_.struck() || whereabouts_ != Whereabouts::Stopping) return;
    Flight& flight = play_.ball.flight;
    flight.horizontalSpeed *= 1 - kStoppingFriction * clock().delta();
}

void StruckBall::land(Flight& flight) {
    constexpr float kTooHighABounce = 2.5F;
    constexpr float kHighestBounce = 2.2F;
    // Flight counts the landing before it calls here, so the fourth landing already flattens the
    // arc, and the ball makes no hop after it.
    if (flight.ballNoOfBounce >= kBouncesBeforeRolling) return flight.arc.roll();
    if (play_.shot().edgeCatch) return;

    // A faster phase shortens the time of the next hop, and with it the distance covered.
    flight.arc.degreesPerSecond *= whereabouts_ == Whereabouts::Stopping ? 2 : 1.1F;
    // After the boards the hops halve from the height of impact: 0.8 gives 0.4, then 0.2. Without
    // an impact each hop is a fifth of the last, so a 10 metre arc is followed by one of 2 metres.
    boundaryHeight_ /= 2;
    flight.arc.height = boundaryHeight_ > 0 ? boundaryHeight_ : flight.arc.height * 0.2F;
    if (flight.arc.height > kTooHighABounce) flight.arc.height = kHighestBounce;
}

void StruckBall::slowDown(float seconds) const {
    Flight& flight = play_.ball.flight;
    if (play_.shot().edgeCatch) return;
    if (whereabouts_ == Whereabouts::Stopping) flight.horizontalSpeed *= 1 - kStoppingFriction * seconds;
    // Rolling friction depends on the stroke and not on contact with the ground, so a lofted ball
    // is spared it even after it has landed.
    if (!play_.facts.stroke->lofted) {
        flight.horizontalSpeed = std::max(flight.horizontalSpeed * (1 - kRollingFriction * seconds), kSlowestRoll);
    }
    if (flight.ballNoOfBounce >= kBouncesBeforeRolling && flight.horizontalSpeed < kSlowestRoll) {
        flight.horizontalSpeed = 0;
    }
}

void StruckBall::showSixDistance() {
    constexpr int kCountsFromMetres = 31;
    const float carry = play_.shot().firstBounceDistance;
    const auto metres = static_cast<int>(play_.ball.distanceTo(markers::groundCenterPoint));
    // The count runs only for a hit that carries past the boards, and it stops at the first
    // bounce, so that the roll afterwards adds nothing.
    if (carry <= markers::groundBannerRadius || static_cast<float>(metres) > carry) return;
    // Whole metres that only rise: steps at 45.2 and 45.8 both give 45, and the screen is told
    // once.
    if (metres < kCountsFromMetres || metres <= savedSixDistance_) return;
    savedSixDistance_ = metres;
    play_.screens->showSixDistance(metres);
}

bool StruckBall::ScanForBoundaryOrSix() {
    Ball& ball = play_.ball;
    if (ball.status != BallStatus::ShotSuccess && ball.status != BallStatus::Bowling) return false;
    const float fromCentre = ball.distanceTo(markers::groundCenterPoint);
    // Past the rope the answer is false from here on, which keeps the crossing from being reported
    // twice.
    if (whereabouts_ != Whereabouts::OnTheField) {
        meetTheBoards(fromCentre);
        return false;
    }
    if (fromCentre <= markers::groundRadius) return false;

    whereabouts_ = Whereabouts::OverTheRope;
    play_.facts.ballOnboundaryLine = true;
    ball.spinGently();
    // The boards stand a metre behind the rope: a ball that crosses it late in a step may reach them in the next.
    meetTheBoards(fromCentre);
    return true;
}

void StruckBall::meetTheBoards(float fromCentre) {
    constexpr float kDeepInTheCrowd = markers::groundRadius + 15;
    Flight& flight = play_.ball.flight;
    if (whereabouts_ == Whereabouts::OverTheRope) {
        if (flight.horizontalSpeed < kSettledSpeed) play_.facts.ballHasSettled = true;
        // It is turned in the step before it would be seen inside the boards.
        if (fromCentre + flight.horizontalSpeed * clock().delta() <= markers::groundBannerRadius) return;
        // The angle is drawn in live play and kept in the record. A replay draws nothing and
        // rebounds only if the record holds an angle.
        if (!play_.replayMode && flight.position.y <= markers::boundaryFenceHeight) {
            play_.record.glanceOffTheBoards = static_cast<float>(playRandom().range(-20, 20));
        }
        // This asks whether an angle is present, not whether it differs from zero: a straight
        // rebound of 0 counts too.
        if (play_.record.glanceOffTheBoards) return BallRebouncesFromBoundary();
        whereabouts_ = Whereabouts::OverTheFence;
    } else if (whereabouts_ == Whereabouts::OverTheFence && fromCentre > kDeepInTheCrowd) {
        whereabouts_ = Whereabouts::Stopping;
        flight.horizontalSpeed *= kSpeedKeptAtTheFence;
    }
}

void StruckBall::BallRebouncesFromBoundary() {
    Flight& flight = play_.ball.flight;
    // Heading 90 with a glance of 10 comes back at 280.
    flight.ballAngle = wrapDegrees(flight.ballAngle + 180 + *play_.record.glanceOffTheBoards);
    flight.horizontalSpeed *= kSpeedKeptAtTheFence;
    flight.arc.degreesPerSecond *= 1.5F;
    // land halves this at the next bounce, so it must be taken here, while the ball is still at
    // the height of impact.
    boundaryHeight_ = flight.position.y;
    whereabouts_ = Whereabouts::Stopping;
    play_.facts.ballHasSettled = true;
}

}  // namespace cricket::sim
