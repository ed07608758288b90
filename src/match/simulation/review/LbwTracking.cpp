#include "match/simulation/review/LbwTracking.h"

#include <cmath>

namespace cricket::sim {

namespace {

constexpr float kPitchedInLine = 0.14F;
constexpr float kImpactInLine = 0.12F;
constexpr float kImpactUmpiresCall = 0.16F;
constexpr float kHittingHalfWidth = 0.13F;
constexpr float kHittingHeight = 0.775F;
constexpr float kClippingHalfWidth = 0.171F;
constexpr float kClippingHeight = 0.817F;

constexpr TrackingLine kInLine{"IN-LINE", RowColour::Green};
constexpr TrackingLine kUmpiresCall{"UMPIRE'S CALL", RowColour::Orange};
constexpr TrackingLine kOutsideLeg{"OUTSIDE LEG", RowColour::Red};

/// Positive toward this batsman's off side.
float towardOff(float x, Hand batsman) {
    return batsman == Hand::Right ? -x : x;
}

}  // namespace

TrackingLine decisionRow(bool givenOut) {
    return givenOut ? TrackingLine{"OUT", RowColour::Red} : TrackingLine{"NOT OUT", RowColour::Green};
}

std::optional<TrackingLine> pitchingRow(const TrackedBall& ball) {
    if (!ball.pitchedX) return std::nullopt;
    const float x = *ball.pitchedX;
    if (std::abs(x) < kPitchedInLine) return kInLine;
    if (towardOff(x, ball.batsman) > 0) return TrackingLine{"OUTSIDE OFF", RowColour::Green};
    return kOutsideLeg;
}

bool pitchedOutsideLeg(const TrackedBall& ball) {
    return ball.pitchedX && std::abs(*ball.pitchedX) >= kPitchedInLine && towardOff(*ball.pitchedX, ball.batsman) < 0;
}

ImpactCall impactCall(const TrackedBall& ball) {
    const float x = ball.impactX;
    if (std::abs(x) < kImpactInLine) return {.line = kInLine, .impacting = true};
    if (towardOff(x, ball.batsman) > 0) {
        // Struck outside the off stump, a batsman who offers a shot is not out, whatever the ball would have done.
        const TrackingLine line{"OUTSIDE OFF", RowColour::Red};
        if (ball.shotOffered) return {.line = line, .impacting = false, .outsideOffPlayingAShot = true};
        return {.line = line, .impacting = true};
    }
    if (-towardOff(x, ball.batsman) > kImpactUmpiresCall) return {.line = kOutsideLeg, .impacting = false};
    return {.line = kUmpiresCall, .impacting = true};
}

WicketsCall wicketsCall(const TrackedBall& ball) {
    const float x = std::abs(ball.xAtStumps);
    const float height = ball.heightAtStumps;
    if (height <= kHittingHeight && x < kHittingHalfWidth)
        return {.line = {"HITTING", RowColour::Green}, .hitting = true};
    if (height <= kClippingHeight && x <= kClippingHalfWidth) return {.line = kUmpiresCall, .umpiresCall = true};
    return {.line = {"MISSING", RowColour::Red}};
}

TrackingReport trackLbw(const TrackedBall& ball) {
    TrackingReport report;
    report.rows[static_cast<int>(TrackingRow::Decision)] = decisionRow(ball.givenOut);
    report.rows[static_cast<int>(TrackingRow::Pitching)] = pitchingRow(ball);
    if (pitchedOutsideLeg(ball)) {
        report.pitchedOutsideLeg = true;
        report.isOutByDrs = false;
        return report;
    }

    const ImpactCall impact = impactCall(ball);
    report.rows[static_cast<int>(TrackingRow::Impact)] = impact.line;
    if (!impact.impacting) report.isOutByDrs = false;
    if (impact.outsideOffPlayingAShot) {
        report.rows[static_cast<int>(TrackingRow::ShotOffered)] = TrackingLine{"", RowColour::Red};
        return report;
    }

    const WicketsCall wickets = wicketsCall(ball);
    report.rows[static_cast<int>(TrackingRow::Wickets)] = wickets.line;
    if (wickets.umpiresCall) {
        report.isUmpiresCall = true;
        // Clipping the stumps keeps the decision on the field, but can't make out a ball that missed the line.
        report.isOutByDrs = report.isOutByDrs && ball.givenOut;
    } else if (!wickets.hitting) {
        report.isOutByDrs = false;
    }
    return report;
}

ReviewVerdict settleLbwReview(bool battingSideAsked, bool givenOut, const TrackingReport& report) {
    const bool out = report.isOutByDrs;
    const bool reversed = out != givenOut;
    std::string_view clip;
    if (battingSideAsked) {
        clip = reversed ? "DRS_SorryNotOut" : "DRS_Out";
    } else {
        clip = reversed ? "DRS_SorryOut" : "DRS_NotOut";
    }
    return {.out = out, .reversed = reversed, .reviewLost = !reversed && !report.isUmpiresCall, .umpireClip = clip};
}

std::optional<LbwReviewOffer> lbwReviewOffer(const LbwReviewSituation& at, int conviction, int chance) {
    constexpr int kLikely = 45;
    constexpr int kAsksFrom = 26;
    constexpr int kUnsureUpTo = 30;
    /// Nine times in ten the captain sees a plain mistake for what it is.
    constexpr int kSeesItBelow = 9;
    /// At the pad, a ball this far either side of middle stump looks to be missing, or this near to be hitting.
    constexpr float kLooksMissingMetres = 0.16F;
    constexpr float kLooksHittingMetres = 0.172F;
    /// At the stumps, a ball above this looks to be going over, and one below it to be hitting.
    constexpr float kLooksHighMetres = 0.75F;
    constexpr float kLooksLowMetres = 0.74F;
    const bool out = at.givenOut;
    if (at.userBats && at.userReviewsLeft > 0 && out) return LbwReviewOffer{Side::User, true, false};
    if (!at.userBats && at.userReviewsLeft > 0 && !out) return LbwReviewOffer{Side::User, false, false};

    // The computer's captain is the more eager the plainer the umpire's mistake looks.
    const float x = std::abs(at.ballX);
    const bool seesIt = chance < kSeesItBelow;
    if (!at.userBats && !at.ballInline && (x > kLooksMissingMetres) && seesIt) conviction = kLikely;
    if (at.userBats && at.ballInline && (x < kLooksHittingMetres) && seesIt) conviction = kLikely;
    if (conviction < kAsksFrom || at.computerReviewsLeft <= 0) return std::nullopt;

    if (!at.userBats && out) {
        bool asks = conviction <= kUnsureUpTo ? !at.ballInline : true;
        if (at.ballHeightAtStump > kLooksHighMetres) asks = true;
        return LbwReviewOffer{Side::Computer, true, asks};
    }
    if (at.userBats && !out) {
        bool asks = conviction <= kUnsureUpTo ? at.ballInline : true;
        if (at.ballHeightAtStump < kLooksLowMetres) asks = true;
        return LbwReviewOffer{Side::Computer, false, asks};
    }
    return std::nullopt;
}

std::optional<Side> edgeReviewer(bool userBats, bool givenOut, int userReviewsLeft, int computerReviewsLeft) {
    const bool userRuledAgainst = userBats == givenOut;
    if (userRuledAgainst) return userReviewsLeft > 0 ? std::optional{Side::User} : std::nullopt;
    return computerReviewsLeft > 0 ? std::optional{Side::Computer} : std::nullopt;
}

}  // namespace cricket::sim
