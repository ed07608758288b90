#pragma once

#include <optional>

#include "data/MatchTerms.h"
#include "match/simulation/review/LbwTracking.h"

namespace cricket {

class Camera;
class SceneObject;

enum class ReviewKind { Lbw, Edge };

/// A decision that one side may contest.
struct ReviewRequest {
    ReviewKind kind = ReviewKind::Lbw;
    Side reviewer = Side::User;
    /// The reviewing side is the one batting.
    bool battingSide = true;
    /// For the computer's side: it will ask, once its captain has had a moment to think.
    bool computerAsks = false;
};

/// What the third umpire found, as the screen announces it.
struct ReviewDecision {
    bool out = false;
    bool reversed = false;
    bool umpiresCall = false;  ///< The decision on the field stood because the ball was only clipping.
};

/// The panels of a review, which the field shows and answers. A scene may do without them: each call then does
/// nothing, and a request is never answered.
class ReviewScreens {
public:
    virtual ~ReviewScreens() = default;

    /// Counts down on real time, and answers with `MatchController::reviewAnswered` exactly once.
    virtual void askForReview(const ReviewRequest& /*request*/) {}

    // Ball tracking.
    /// Closes every row.
    virtual void resetTrackingRows() {}
    virtual void showTrackingRow(sim::TrackingRow /*row*/, const sim::TrackingLine& /*line*/) {}
    virtual void hideTracking() {}

    // The edge.
    /// The sound-wave strip under the pictures of the bat.
    virtual void showEdgeStrip(bool /*shown*/) {}
    /// `loudness` runs from 0, the murmur of the ground, to 1, leather on willow.
    virtual void listenToTheStump(float /*loudness*/) {}
    /// None hides it.
    virtual void showEdgeVerdict(std::optional<bool> /*edged*/) {}

    /// While the umpire signals it. None hides it.
    virtual void showDecision(std::optional<ReviewDecision> /*decision*/) {}
};

/// The things on the field that only a review shows. No pointer is null once connected.
struct ReviewStage {
    Camera* tracking = nullptr;        ///< Ball tracking, from behind the bowler to the stumps.
    Camera* edgeSide = nullptr;        ///< Square of the bat, close up.
    Camera* infrared = nullptr;        ///< Over it, in a corner.
    SceneObject* redTrail = nullptr;   ///< The ball's path to the pad, with a `Trail`.
    SceneObject* blueTrail = nullptr;  ///< Its path beyond, as tracking projects it.
    SceneObject* impactMarker = nullptr;
    SceneObject* inLineBand = nullptr;  ///< Lies on the pitch from stumps to stumps, as wide as them.
    SceneObject* hotSpot = nullptr;     ///< Glows where the ball touched the bat.
};

}  // namespace cricket
