#pragma once

#include <string_view>

#include "match/simulation/BallResult.h"

namespace cricket {

/// The overlay that follows a ball.
enum class Celebration { Four = 0, Six = 1, Wicket = 2, HatTrick = 3, None = 5 };

enum class TutorialHint { Positioning = 0, Shot = 1, Bowling = 2, LoftedShot = 3 };

/// What the field asks of the match rules. Any of these calls may call straight back into `MatchController`.
class MatchRules {
public:
    virtual ~MatchRules() = default;

    /// Books a dead ball. The field stands still from here until the next `BowlNextBall` or replay.
    virtual void UpdateCurrentBall(const BallResult& result) = 0;
    virtual void InitAnimation(Celebration type) = 0;

    virtual void ShowBowlingInterface(bool open) = 0;
    virtual void EnableMovement(bool enabled) = 0;
    virtual void EnableShot(bool enabled) = 0;
    virtual void EnableShotSelection(bool enabled) = 0;
    virtual void EnableRun(bool enabled) = 0;
    virtual void EnableCancelRun(bool enabled) = 0;
    /// The ball is nearly at the bat: a swipe still under way must become a shot now.
    virtual void GetShotSelected() = 0;
    virtual void ShowTutorial(TutorialHint hint) = 0;

    virtual void GameIsOnReplay() = 0;
    virtual void GameIsOnStumpingReplay() = 0;
    virtual void GameIsNotOnStumpingReplay() = 0;
    virtual void GameIsOnThirdUmpireRunoutReplay() = 0;
    /// Must answer with `MatchController::SkipReplay`, which books a result that was waiting for its replay.
    virtual void ReplayIsNotShown() = 0;
    virtual void ReplayCompleted() = 0;

    virtual void PlayGameSound(std::string_view soundType) = 0;
    virtual void PlayComentary(std::string_view comentaryType) = 0;

    /// Sets `CanPauseGame`.
    virtual void allowPause(bool allowed) = 0;
    virtual bool isGamePaused() const = 0;
    /// The dot balls that the user's side has bowled in this match.
    virtual int dotBallsBowled() const = 0;
    /// The last type given to `InitAnimation`.
    virtual Celebration lastCelebration() const = 0;
};

}  // namespace cricket
