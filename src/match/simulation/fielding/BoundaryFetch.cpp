/*
 * Sends one fielder to a ball that has settled after a good shot: update() picks him, walks him
 * over a step per call, then has stoop() start a pick-up clip that ends with the ball in his hand.
 * How far he has got is held in fetcher_ and pickUp_ (both null, then the first set, then both),
 * so reset() must clear them before the next ball.
 */
#include "match/simulation/fielding/BoundaryFetch.h"

#include "engine/scene/SceneObject.h"
#include "match/simulation/fielding/Movement.h"

namespace cricket::sim {

namespace {

constexpr float kWorthTheWalkMetres = 20;
constexpr float kWalkingSpeed = 1.6F;
constexpr float kStoopsWithinMetres = 1.25F;
constexpr float kBallInHandFrame = 8;

std::string_view clipFor(float height) {
    if (height >= 1.75F) return "highCatch";
    if (height >= 1.25F) return "chestCatch";
    return height >= 1 ? "hipCatch" : "runAndFieldForward";
}

}  // namespace

void BoundaryFetch::reset() {
    fetcher_ = nullptr;
    pickUp_ = nullptr;
}

void BoundaryFetch::update() {
    Ball& ball = play_.ball;
    if (!play_.facts.ballHasSettled || ball.status != BallStatus::ShotSuccess) return;
    if (!fetcher_) {
        // With nobody in range this stays null, and the search is made again on the next call.
        fetcher_ = chase_.nearestToTheBall(kWorthTheWalkMetres);
        if (fetcher_) fetcher_->animator.crossFade("walk");
    } else if (pickUp_) {
        if (hasReached(*pickUp_, kBallInHandFrame)) ball.giveTo(*fetcher_);
    } else if (ball.distanceTo(fetcher_->object.position()) >= kStoopsWithinMetres) {
        stepToward(*fetcher_, ball.position(), kWalkingSpeed);
    } else {
        stoop();
    }
}

void BoundaryFetch::stoop() {
    constexpr float kTrickle = 0.5F;
    Flight& flight = play_.ball.flight;
    // This can slow the ball but not speed it up: 3 becomes 0.5, while 0.2 stays 0.2.
    flight.horizontalSpeed = std::min(flight.horizontalSpeed, kTrickle);
    fetcher_->animator.setReach(flight.position);
    pickUp_ = &snapInto(*fetcher_, clipFor(flight.position.y));
}

}  // namespace cricket::sim
