#pragma once

#include <memory>
#include <string_view>

#include "data/GenericSingleton.h"
#include "match/rules/MatchStatus.h"
#include "match/rules/PlayedBall.h"
#include "match/rules/RulesWidgets.h"
#include "match/rules/scoring/RewardCounters.h"
#include "match/simulation/MatchRules.h"

namespace cricket {

namespace rules {
struct Crew;
}

/// Carries a match from its first ball to its result. The field and the screens talk to this class; the work is done
/// by the members of `rules::Crew`. Add it to the scene after them: it starts, or resumes, the match when it starts.
class GameMode : public GenericSingleton<GameMode>, public MatchRules {
public:
    struct Widgets {
        SkipWidgets skip;
        RebowlWidgets rebowl;
    };

    explicit GameMode(const Widgets& widgets);
    ~GameMode() override;

    MatchStatus& status();
    const RewardCounters& counters() const;
    /// One at a time; null for none. It must outlive the match.
    void setScoreListener(ScoreListener* listener);
    void UpdateAction(InterfacePhase pageID);

    // Innings and overs.
    /// Starts the innings that `GameController::match.currentInnings` names.
    void ResetVariables();
    /// Forgets this mode's reward counters and the rebowls it has granted.
    void DeleteKeys();
    void IntroCompleted();
    void ShowBowlingScorecard();
    /// Goes on from the bowling card, to the next ball or out of the innings.
    void ShowScoreCard();
    /// In practice mode nothing else calls this: whoever runs the session asks for each ball.
    void BowlNextBall();

    // The dead ball.
    /// A result with impossible values is logged and refused, and the ball is bowled again.
    void UpdateCurrentBall(const BallResult& result) override;
    void InitAnimation(Celebration type) override;
    void AnimationCompleted();
    void batsmanExitStopped();
    void batsmanEntryStopped();
    int dotBallsBowled() const override;
    Celebration lastCelebration() const override;

    // The user's controls.
    void ShowBowlingInterface(bool open) override;
    void speedLocked();
    void SendBowlingDatasToGame();
    void EnableMovement(bool enabled) override;
    void EnableShot(bool enabled) override;
    void EnableShotSelection(bool enabled) override;
    void EnableRun(bool enabled) override;
    void EnableCancelRun(bool enabled) override;
    void GetShotSelected() override;
    /// The request lapses after a second.
    void InitRun(bool takeRun);
    void CancelRun();
    void ShowTutorial(TutorialHint hint) override;

    // Replays.
    void GameIsOnReplay() override;
    void GameIsOnStumpingReplay() override;
    void GameIsNotOnStumpingReplay() override;
    void GameIsOnThirdUmpireRunoutReplay() override;
    void ReplayIsNotShown() override;
    void ReplayCompleted() override;
    void BlinkActionReplay();
    /// Switches `ActionTxt`, the label that names a replay.
    void ShowSkipButton(bool shown);

    // Pausing and leaving.
    void allowPause(bool allowed) override;
    bool isGamePaused() const override;
    void GamePaused(bool paused);
    /// For the count back into play, during which the user's taps and keys mean nothing.
    void HideUIMenu(bool hide);
    void GameQuitted();
    static void LoadMainMenuScene();

    void PlayGameSound(std::string_view soundType) override;
    void PlayComentary(std::string_view comentaryType) override;

protected:
    void onCreate() override;
    void onStart() override;
    void update() override;
    void onAppPause(bool paused) override;
    void onSceneLoaded(int buildIndex) override;

private:
    std::unique_ptr<rules::Crew> crew_;
};

}  // namespace cricket
