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
    /// Books the wicket that a rebowl offer was holding when the game was stopped, as if the offer had run out.
    /// False when there was none.
    bool bookHeldWicket();

    ScoreListener* listener = nullptr;

private:
    /// How far the ball being booked has got.
    enum class Stage { Scoring, Closing, HandedOn };

    void book(const PlayedBall& ball);
    /// After a fault: whatever the ball still lacks of its bookkeeping and save, then the over check, so that the
    /// match never stands still.
    void carryOn(const PlayedBall& ball);
    void score(const PlayedBall& ball);
    /// The wicket if there is one, the over's bookkeeping, and the save.
    void CurrentBallUpdate(const PlayedBall& ball, bool crossed);
    void RebowlLastBall(const PlayedBall& ball);

    Crew& crew_;
    Stage stage_ = Stage::HandedOn;
};

}  // namespace cricket::rules
