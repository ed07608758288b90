#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/MatchTerms.h"

/// Ball tracking for a leg-before review: where the ball pitched, where it struck the pad, and whether it would
/// have gone on to hit the stumps. Positions are world metres; x is across the pitch, the right-hander's off side
/// toward -x.
namespace cricket::sim {

enum class RowColour { Red = 0, Green = 1, Orange = 2 };

/// The rows of the tracking panel, from the top.
enum class TrackingRow { Decision = 0, Pitching = 1, Impact = 2, Wickets = 3, ShotOffered = 4 };

struct TrackingLine {
    std::string_view text;
    RowColour colour = RowColour::Green;
};

/// What the replayed ball showed. `pitchedX` is none for a full toss.
struct TrackedBall {
    bool givenOut = false;  ///< The umpire's ruling on the field.
    Hand batsman = Hand::Right;
    std::optional<float> pitchedX;
    float impactX = 0;
    bool shotOffered = true;  ///< Anything but a leave.
    float xAtStumps = 0;
    float heightAtStumps = 0;  ///< Of the ball's centre.
};

struct TrackingReport {
    std::array<std::optional<TrackingLine>, 5> rows;
    bool isOutByDrs = true;
    bool isUmpiresCall = false;  ///< On the wickets: the ruling on the field stands, and the review is kept.
    bool pitchedOutsideLeg = false;
};

TrackingLine decisionRow(bool givenOut);
/// None for a full toss, which shows no row and counts as pitched in line.
std::optional<TrackingLine> pitchingRow(const TrackedBall& ball);
bool pitchedOutsideLeg(const TrackedBall& ball);

/// The impact row, and whether the impact allows a decision of out.
struct ImpactCall {
    TrackingLine line;
    bool impacting = false;
    bool outsideOffPlayingAShot = false;
};
ImpactCall impactCall(const TrackedBall& ball);

struct WicketsCall {
    TrackingLine line;
    bool hitting = false;
    bool umpiresCall = false;
};
WicketsCall wicketsCall(const TrackedBall& ball);

/// All the rows and the reviewed decision. A ball pitched outside leg stops the tracking at the pitching row.
TrackingReport trackLbw(const TrackedBall& ball);

/// How a review ends, for the side that asked for it.
struct ReviewVerdict {
    bool out = false;
    bool reversed = false;
    bool reviewLost = false;
    std::string_view umpireClip;
};

/// `battingSideAsked` is true when the batsman's side reviewed an out decision.
ReviewVerdict settleLbwReview(bool battingSideAsked, bool givenOut, const TrackingReport& report);

/// Who may ask for a leg-before review, and whether the computer does.
struct LbwReviewOffer {
    Side reviewer = Side::User;
    bool battingSide = true;
    bool computerAsks = false;
};

/// What the computer's captain weighs: the replayed figures that a player at the ground could guess at.
struct LbwReviewSituation {
    bool userBats = true;
    bool givenOut = false;
    int userReviewsLeft = 0;
    int computerReviewsLeft = 0;
    bool ballInline = false;  ///< Pitched in line, as the umpire judged it.
    float ballX = 0;          ///< At the pad.
    float ballHeightAtStump = 0;
};

/// None when nobody may, or will, ask. `conviction` is the computer's captain's, a draw from 0 to 49 that makes him
/// the keener the higher it is, and `chance` a draw from 0 to 9.
std::optional<LbwReviewOffer> lbwReviewOffer(const LbwReviewSituation& at, int conviction, int chance);

/// The side ruled against may contest a caught-behind decision, if it has a review left.
std::optional<Side> edgeReviewer(bool userBats, bool givenOut, int userReviewsLeft, int computerReviewsLeft);

}  // namespace cricket::sim
