/*
 * Keeps the ball's scene object in step with its computed flight and chooses the spin seen on it.
 * `reset` hides the ball and reseeds the spin, `launch` shows it on a new flight, `fly` advances
 * and draws it, and `giveTo` hides it again. Spin rates are drawn from the seeded generator, so
 * their order matters for a repeat.
 */
#include "match/simulation/ball/Ball.h"

#include "engine/graphics/Trail.h"
#include "engine/scene/SceneObject.h"

namespace cricket::sim {

namespace {

constexpr Vec3 kSeamUpright{0, 2, 180};
constexpr float kTrailSeconds = 0.28F;
constexpr float kThrowTrailSeconds = 0.05F;

// Negative degrees a second: between 5 and 10 full turns, backwards about the axis.
float hardSpin(Random& random) {
    return random.uniform(-3600, -1800);
}

}  // namespace

void Ball::reset(std::uint64_t spinSeed) {
    flight = {.position = {0, markers::kReleaseArcHeight + markers::ballRadius, markers::kReleaseZ}};
    status = BallStatus::WithBowler;
    pauseTheBall = false;
    spinChance_ = Random{spinSeed};
    // X is drawn before `spinHard` draws Z; swapping them would change what a seed gives.
    spinningSpeedInX_ = hardSpin(spinChance_);
    spinHard();
    object_.setPosition(flight.position);
    object_.setEulerAngles(kSeamUpright);
    hide();
}

void Ball::launch(const Flight& newFlight, BallStatus newStatus) {
    flight = newFlight;
    status = newStatus;
    trail_.style.seconds = status == BallStatus::Throw ? kThrowTrailSeconds : kTrailSeconds;
    object_.setPosition(flight.position);
    object_.setActive(true);
    trail_.setEnabled(true);
}

void Ball::giveTo(Person& holder) {
    status = BallStatus::Held;
    holder.showBall(true);
    hide();
}

void Ball::hide() {
    object_.setActive(false);
}

void Ball::spinSeamUp() {
    spinningSpeedInZ_ = spinChance_.uniform(-500, 500);
}

void Ball::spinHard() {
    spinningSpeedInZ_ = hardSpin(spinChance_);
}

// One draw serves both axes, so their rates are equal.
void Ball::spinGently() {
    spinningSpeedInX_ = spinningSpeedInZ_ = spinChance_.uniform(300, 360);
}

void Ball::draw(float seconds) {
    object_.setPosition(flight.position);
    object_.rotate(kRight, spinningSpeedInX_ * seconds);
    object_.rotate(kForward, spinningSpeedInZ_ * seconds);
}

}  // namespace cricket::sim
