#pragma once

#include <optional>
#include <vector>

#include "data/GenericSingleton.h"
#include "engine/core/Color.h"
#include "match/interface/WidgetKinds.h"
#include "match/interface/trajectory/OverRecording.h"
#include "match/interface/trajectory/ReplayedBall.h"

namespace cricket {

/// The trajectory view: the over just bowled, flown again as coloured trails. It is switched off in the shipped game,
/// but the way from the bowling card to the next ball always leads through its closing.
class BallSimulationManager : public GenericSingleton<BallSimulationManager> {
public:
    struct Parts {
        /// Its children are the balls, one for each delivery of an over, each with a `Trail`.
        SceneObject& simulatedBallHolder;
        /// Says what the colours mean.
        Widget& legend;
    };

    explicit BallSimulationManager(Parts parts) : parts_(parts) {}

    bool CanShowBallSimulation() const { return switchedOn_; }
    void switchOn() { switchedOn_ = true; }

    /// At the release: keeps the flight until the ball is booked.
    void SetTempData(const RecordedFlight& flight) { tempData = flight; }
    /// When a legal ball is booked.
    void SetBallSimulationData(BallOutcome outcome, BowlerKind kind, StumpSide side, Hand hand);
    /// For a ball that is to be bowled again. Does nothing when none is recorded.
    void takeBackLastBall();
    /// On resuming a match. A damaged recording is dropped.
    void RetriveBallSimulationData();
    const OverRecording& recording() const { return recording_; }

    /// With nothing recorded it closes at once.
    void StartBallSimulation();
    void StartBallMovement();
    /// Closes the view, open or not, and lets the match go on.
    void BallSimulationSkipped();
    bool isShowing() const { return showingBallSimulation; }

private:
    void onCreate() override;
    void update() override;

    void hideBalls();
    void launch(std::size_t index);
    void flyCurrentBall();
    void ClearAllSaveData();
    void BallSimulationCompleted();

    Parts parts_;
    bool switchedOn_ = false;
    RecordedFlight tempData;
    OverRecording recording_;
    Vec3 ballOriginPosition{0};
    bool showingBallSimulation = false;
    std::size_t currentSimulationBallIndex = 0;
    std::optional<ReplayedBall> moving_;
    /// Degrees a second about the world's x and z.
    Vec2 ballSpin_{0};
};

/// The colour of a delivery's trail; none for an outcome that has no colour of its own.
std::optional<Color> trailColor(BallOutcome outcome);

}  // namespace cricket
