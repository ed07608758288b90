#pragma once

#include "match/simulation/Play.h"
#include "match/simulation/review/ReviewScreens.h"

namespace cricket::sim {

/// An umpire whose out is overturned takes back his finger slowly, for the crowd to see him do it.
constexpr float kSorryOutSpeed = 0.2F;

/// What the two replays of a review draw with: the panels, and the things on the field that only a review shows.
struct ReviewTools {
    ReviewScreens* screens = nullptr;  ///< Never null: a scene without panels has ones that do nothing.
    ReviewStage stage;

    /// Holds the main camera where it stands and turns it off, for the review's own.
    void cutAway(const Play& play) const;
    /// Turns the review's cameras off and puts its marks away.
    void clearTheStage() const;
};

/// The review that a replay is played for, to which the third umpire's finding goes.
class ReviewOutcome {
public:
    virtual ~ReviewOutcome() = default;

    /// The reviewing side loses one of the reviews it has left.
    virtual void loseReview() = 0;
    /// The reviewing side has back the review it spent.
    virtual void refundReview() = 0;
    /// The ball goes to the book as the third umpire found, and the replay ends.
    virtual void book(const BallResult& result) = 0;
};

}  // namespace cricket::sim
