#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "match/simulation/ball/Flight.h"
#include "match/simulation/field/Field.h"

namespace cricket::sim {

enum class BallStatus {
    WithBowler,
    Bowling,
    ShotSuccess,
    Bowled,
    OnPads,
    Held,
    Throw,
};

/// The ball in play: its flight, and the object that shows it.
class Ball {
public:
    explicit Ball(const Field& field) : object_(*field.ball), trail_(*field.ballTrail) {}

    /// Back in the bowler's hand. The same seed spins the seam the same way again.
    void reset(std::uint64_t spinSeed);
    /// Shows the ball setting off on this flight.
    void launch(const Flight& newFlight, BallStatus newStatus);
    /// Swaps it for the one in his hand.
    void giveTo(Person& holder);
    void hide();

    template <class OnLanding>
    void fly(float seconds, OnLanding onLanding) {
        if (pauseTheBall) return;
        flight.advance(seconds, onLanding);
        draw(seconds);
    }

    /// Only for the eye: the rates at which the seam turns.
    void spinSeamUp();
    void spinHard();
    void spinGently();

    Vec3 position() const { return flight.position; }
    float distanceTo(Vec3 point) const { return groundDistance(flight.position, point); }
    /// Whether it is nearer to `point` than it travels in this many clip frames.
    bool isWithinFrames(float frames, Vec3 point) const { return distanceTo(point) < flight.metresInFrames(frames); }

    Flight flight;
    BallStatus status = BallStatus::WithBowler;
    /// Stops it in mid-air, and leaves its object to whoever wants to move it.
    bool pauseTheBall = false;

private:
    void draw(float seconds);

    SceneObject& object_;
    Trail& trail_;
    Random spinChance_{0};
    float spinningSpeedInX_ = 0;  ///< Degrees a second.
    float spinningSpeedInZ_ = 0;
};

}  // namespace cricket::sim
