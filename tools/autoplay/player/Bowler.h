#pragma once

#include "autoplay/player/Hands.h"
#include "engine/core/Random.h"

namespace cricket::autoplay {

/// Bowls for the user: sets a field, stops the two meters, then moves the marker to a good line and length.
class Bowler {
public:
    Bowler(Hands& hands, Random& random, Ability ability);

    void update();

private:
    void plan();
    /// One press toward the field that he likes. False once there is nothing to press.
    bool spreadTheField();
    void stopMeters();
    void aim();
    void dragMarker(Vec2 metres);
    void steerMarker(Vec2 metres);

    Hands& hands_;
    Random& random_;
    Ability ability_;
    int openField_;
    bool planned_ = false;
    float speedReading_ = 0;
    int stepsToSecondTap_ = 0;
    Vec2 spot_{0};  ///< Across the pitch and along it.
    bool aimed_ = false;
};

}  // namespace cricket::autoplay
