#pragma once

#include "match/simulation/Play.h"

namespace cricket::sim {

/// The user's striker shuffling across his crease while the bowler runs in.
class Footwork {
public:
    explicit Footwork(Play& play) : play_(play) {}

    /// Takes guard.
    void reset();
    void settle() const;
    void allowMovement();
    /// The bowler is in his stride.
    void keepStill();
    void update();

    // Toward the sides of the screen.
    void MoveLeftSide(bool held) { leftHeld_ = held; }
    void MoveRightSide(bool held) { rightHeld_ = held; }

private:
    /// Metres a second toward his off side.
    float wantedSpeed() const;
    float recordedSpeed(float at) const;
    void changeSpeed(float speed);

    Play& play_;
    std::optional<double> movingSince_;  ///< The start of the run-up, for as long as he may move.
    float speed_ = 0;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
};

}  // namespace cricket::sim
