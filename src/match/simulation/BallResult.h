#pragma once

namespace cricket {

enum class WicketType { None = 0, Bowled = 1, LBW = 2, Caught = 3, RunOut = 4, CaughtBehind = 5, Stumped = 6 };

/// `BallResult::catcherID` of a run out: the end at which the wicket was broken, and so where the new batsman goes.
constexpr int kRunOutAtStrikersEnd = 0;
constexpr int kRunOutAtBowlersEnd = 1;

/// A dead ball, as the field reports it to the scorer. Every delivery ends in exactly one.
struct BallResult {
    int validBall = 1;     ///< 1 for a ball of the over; 0 for a wide or a no-ball.
    int canCountBall = 1;  ///< 1 when the batsman is charged with facing it; 0 for a wide.
    int runsScored = 0;    ///< Off the bat, 0 to 6.
    int extraRun = 0;      ///< Byes, or the penalty of a wide or no-ball with the runs that came of it.
    int batsmanID = 0;     ///< Who faced the ball, in the batting team's `PlayerList`.
    int isWicket = 0;      ///< 0 or 1.
    WicketType wicketType = WicketType::None;
    int bowlerID = 0;    ///< In the bowling team's `PlayerList`.
    int catcherID = 0;   ///< Caught: the catcher's place in the field, 1 to 9. Run out: the end, as above.
    int batsmanOut = 0;  ///< Means nothing unless `isWicket` is 1.
    bool isBoundary = false;

    bool operator==(const BallResult&) const = default;
};

}  // namespace cricket
