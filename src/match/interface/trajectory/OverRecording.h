#pragma once

#include <optional>
#include <vector>

#include "data/MatchTerms.h"
#include "match/simulation/MatchScreens.h"

namespace cricket {

struct SavedTrajectory;

/// What came of a delivery; it colours the trail.
enum class BallOutcome { Dot, Run, Four, Six, Wicket, Unknown };

/// The legal deliveries of one over.
struct OverRecording {
    struct Ball {
        RecordedFlight flight;
        BallOutcome outcome = BallOutcome::Unknown;
        StumpSide bowlerSide = StumpSide::Right;

        bool operator==(const Ball&) const = default;
    };

    std::vector<Ball> balls;
    BowlerKind bowlerKind = BowlerKind::Fast;
    Hand bowlerHand = Hand::Right;

    /// A complete over is saved with a count of 0, so that it isn't carried into the next.
    SavedTrajectory saved() const;
    /// None when the texts are damaged.
    static std::optional<OverRecording> restored(const SavedTrajectory& saved);

    bool operator==(const OverRecording&) const = default;
};

}  // namespace cricket
