#pragma once

#include "match/rules/PlayedBall.h"

namespace cricket::rules {

struct Crew;

/// Takes each dead ball from the field into the records, the screens and the save, and then hands it on: to a rebowl
/// offer if one is due, and otherwise to the `Aftermath`.
class Booking {
public:
    explicit Booking(Crew& crew) : crew_(crew) {}

    void UpdateCurrentBall(const BallResult& result);

    ScoreListener* listener = nullptr;

private:
    void book(const PlayedBall& ball);
    void score(const PlayedBall& ball);
    /// The wicket if there is one, the over's bookkeeping, and the save.
    void CurrentBallUpdate(const PlayedBall& ball);
    void RebowlLastBall(const PlayedBall& ball);

    Crew& crew_;
};

}  // namespace cricket::rules
