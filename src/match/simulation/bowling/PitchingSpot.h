#pragma once

#include <optional>

#include "match/simulation/Play.h"
#include "match/simulation/bowling/ComputerBowling.h"

namespace cricket::sim {

/// The marker that shows where the ball will land, and the user's steering of it during the run-up.
class PitchingSpot {
public:
    explicit PitchingSpot(Play& play) : play_(play) {}

    void FindNewBowlingSpot();
    /// In each step of the run-up.
    void update();
    /// Locks the spot, if the user hasn't already.
    void FreezeBowlingSpot();
    void HideBowlingSpot();

private:
    enum class Status { Idle, Spin };

    void UserChangingBowlingSpot();
    /// This step's drag, as metres on the pitch. None while the pointer is up.
    std::optional<Vec3> readDrag();
    void draw() const;

    Play& play_;
    ComputerBowling computer_;
    Status animationStatus_ = Status::Idle;
    std::optional<Vec2> prevMousePos_;
};

}  // namespace cricket::sim
