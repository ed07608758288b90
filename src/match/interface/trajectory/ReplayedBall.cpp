/*
 * Computes the ball's path step by step from the recorded figures: x and z follow the bowling
 * angle, the height follows `arcPhase_`, and `swingPhase_` adds a sideways drift. `advance` moves
 * them all and calls `bounce` when an arc ends. The caller keeps advancing until `reachedStumps`
 * is true.
 */
#include "match/interface/trajectory/ReplayedBall.h"

namespace cricket {
namespace {

constexpr float kBallRadius = 0.05F;
constexpr float kStumpsZ = 9.95F;

// The height follows a sine: the ball leaves the hand at the top of an arc, and each bounce starts a whole one.
constexpr float kTopOfArc = 270;
constexpr float kEndOfArc = 360;
constexpr float kStartOfArc = 180;
constexpr float kSwingDegrees = 180;
constexpr float kArcRateGain = 1.1F;
constexpr float kBounceHeightKept = 0.6F;

float releaseX(StumpSide side, Hand arm) {
    if (side == StumpSide::Left) return arm == Hand::Left ? -0.89F : -0.7F;
    return arm == Hand::Left ? 0.7F : 0.91F;
}

}  // namespace

// The rates put the first bounce at `spotLength`: length 10 at speed 20 takes 0.5 seconds, so the
// arc turns 180 degrees a second to cover its 90. The swing covers 180 in that time, out and back
// again. `spotLength` must not be zero.
ReplayedBall::ReplayedBall(const OverRecording::Ball& ball, Hand bowlerHand, BowlerKind bowlerKind, Vec3 origin)
    : flight_(ball.flight),
      bowlerKind_(bowlerKind),
      position_(releaseX(ball.bowlerSide, bowlerHand), origin.y, origin.z),
      arcPhase_(kTopOfArc),
      arcRate_((kEndOfArc - kTopOfArc) / flight_.spotLength * flight_.horizontalSpeed),
      swingRate_(kSwingDegrees / flight_.spotLength * flight_.horizontalSpeed) {}

void ReplayedBall::advance(float elapsed) {
    const float travel = flight_.horizontalSpeed * elapsed;
    position_.x += cosDeg(flight_.angle) * travel - flight_.swingValue * cosDeg(swingPhase_) * elapsed;
    // At 270 the sine is -1, so a height of 2 gives 2.05; at 360 the ball is down at 0.05.
    position_.y = kBallRadius - flight_.projectileHeight * sinDeg(arcPhase_);
    position_.z += sinDeg(flight_.angle) * travel;
    arcPhase_ += arcRate_ * elapsed;
    swingPhase_ += swingRate_ * elapsed;
    if (arcPhase_ >= kEndOfArc) bounce();
}

void ReplayedBall::bounce() {
    arcPhase_ = kStartOfArc;
    arcRate_ *= kArcRateGain;
    flight_.projectileHeight *= kBounceHeightKept;
    if (++bounces_ > 1) return;
    // Only the first bounce turns the ball. The swing is tested before it is cleared, since
    // without a spin bowler only a swinging ball turns.
    if (bowlerKind_ == BowlerKind::Spin || flight_.swingValue != 0) flight_.angle += flight_.spinValue;
    if (bowlerKind_ != BowlerKind::Spin) flight_.swingValue = 0;
}

bool ReplayedBall::reachedStumps() const {
    return position_.z > kStumpsZ;
}

}  // namespace cricket
