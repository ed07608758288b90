#pragma once

#include "match/simulation/Play.h"
#include "match/simulation/replay/ReplayRequests.h"

namespace cricket::sim {

/// How the umpire calls a no-ball, and for how long the camera stays on him.
struct NoBallSignal {
    std::string_view clip = "NoBallFreeHit_New";
    float secondsWithFreeHit = 4;
    float secondsWithout = 1.5F;
    bool closeUp = true;  ///< False when he is in the picture already.
    /// Where the keeper ends the ball the commentator skips the no-ball and goes straight to the free hit.
    bool saysNoBall = true;
};

/// The call of a no-ball that ends in the keeper's gloves or at his stumps.
inline constexpr NoBallSignal kNoBallAtTheKeepersEnd{.saysNoBall = false};

/// True when these runs, or this many wickets down, finish the match.
bool checkForMatchComplete(int runInThisBall, int currentMatchWickets);

/// The one way out of a delivery: here a no-ball is signalled, the free hit is armed or ended, and the result goes
/// to the rules, once.
class DeadBall {
public:
    /// A new ground: the umpire has called nothing yet, whatever the book owes.
    DeadBall(Play& play, ReplayRequests& replays);

    /// Nothing more can happen to the ball. After `delay` a replay is over, while a live ball goes on to `ruling`,
    /// which has to end in one of the three below.
    void call(float delay, Sequence ruling);

    /// `result` is what the ball would have been with the bowler's foot behind the line, without the players' names.
    Sequence declare(BallResult result, NoBallSignal signal = {});
    /// For a close thing that deserves another look before it is booked.
    Sequence declareAfterReplay(BallResult result, NoBallSignal signal = {});
    /// Shows the replay and leaves it to the third umpire to announce the result.
    void refer(BallResult result, End from);

    /// Keeps the result for `post`, replacing any kept before: for a decision under review.
    void hold(BallResult result) const { record(result); }
    /// Books the result, if it has been waiting for a replay.
    void post();

    /// The free hit is on the board, from the umpire's call until the legal ball that took it has been booked.
    bool lineFreeHit() const;
    /// The rules still see the free hit while they book it, and may start the next ball before they return.
    void forgetTakenFreeHit() const;

private:
    Sequence waitThenRule(float delay, Sequence ruling);
    void record(BallResult result) const;
    Sequence signalNoBall(NoBallSignal signal);
    void offerReplay() const;

    Play& play_;
    ReplayRequests& replays_;
};

}  // namespace cricket::sim
