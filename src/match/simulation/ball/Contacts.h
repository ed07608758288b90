#pragma once

#include <optional>

#include "match/simulation/Play.h"

namespace cricket::sim {

/// Finds out what a delivery meets, by looking a metre ahead of it; a replay meets what the live ball did.
class Contacts {
public:
    explicit Contacts(Play& play) : play_(play) {}

    void reset() { batInTheWay_ = false; }
    /// When the ball will meet something before the next step, moves it there and says what.
    Contact CustomRayCastForBowlingBallMovement();

    /// Turns the ball off the pads, and records whether anyone appeals.
    void reboundOffThePads() const;
    void knockTheStumpsOver() const;

private:
    struct Meeting {
        Contact with;
        float z;
    };

    std::optional<Meeting> lookAhead();
    std::optional<Meeting> recordedMeeting() const;

    Play& play_;
    bool batInTheWay_ = false;
};

}  // namespace cricket::sim
