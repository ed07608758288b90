#pragma once

#include "data/MatchTerms.h"
#include "match/simulation/ball/Flight.h"

namespace cricket::sim {

/// Who bowls to whom, and how. It carries over from one ball to the next until the rules say otherwise.
struct Matchup {
    Side battingBy = Side::User;
    Side bowlingBy = Side::Computer;
    Hand currentBatsmanHand = Hand::Right;
    Hand currentBowlerHand = Hand::Left;
    BowlerKind currentBowlerType = BowlerKind::Fast;
    bool spinsTowardPlusX = false;
    StumpSide bowlerSide = StumpSide::Right;
    bool fieldRestriction = true;  ///< The power play is on.

    bool userBats() const { return battingBy == Side::User; }
    bool userBowls() const { return bowlingBy == Side::User; }
    bool isSpinner() const { return currentBowlerType == BowlerKind::Spin; }
};

/// One ball as the bowler bowls it. A replay bowls the same one again.
struct Delivery {
    Vec3 origin{0, 0, markers::kReleaseZ};  ///< On the ground under the release point.
    Vec3 spot{0};                           ///< Where it will pitch.
    float bowlingSpeed = 0;                 ///< The speed meter's step, 1 to 12.
    float swingValue = 0;
    float spinValue = 0;  ///< The degrees by which its heading turns off the pitch.
    bool IsFullTossBall = false;

    bool overStepBall = false;
    float bowlerHeelPosForNoBall = 0;  ///< How much too far the front foot lands.
    bool freeHit = false;              ///< The umpire had called a free hit when it was bowled, as its replay shows it.

    /// Off a no-ball or a free hit, a batsman can only be run out.
    bool canTakeWicket() const { return !overStepBall && !freeHit; }
    /// A free hit bowled with the front foot behind the line: nobody can be out but by a run out, so the fielders
    /// don't appeal. A no-ball on the free hit finds them appealing again, as they do off any no-ball.
    bool plainFreeHit() const { return freeHit && !overStepBall; }

    float ballSpotLength() const { return groundDistance(origin, spot); }
    float horizontalSpeed() const;
    /// The x at which the ball will cross the batting crease, and the line of the stumps.
    float xAtCreaseLine() const;
    float xAtStumps() const;
    /// The batsman's and the review's rough guess.
    float ballHeightAtStump() const;
    /// Where a full toss passes over the crease.
    Vec3 fullTossCrossing() const;
};

/// The flight from the bowler's hand, timed to land on the spot.
Flight FindBowlingParameters(const Delivery& delivery);

/// Shapes the next hop of a delivery that has just landed. Only the first bounce turns it.
void bounceOffThePitch(Flight& flight, const Delivery& delivery);

/// Where a delivery will be when it gets to `z`, if nothing stops it.
Vec3 predictDelivery(Flight flight, const Delivery& delivery, float z);

}  // namespace cricket::sim
