#pragma once

#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "data/GenericSingleton.h"
#include "data/MatchTerms.h"
#include "match/simulation/DeliveryPhase.h"
#include "match/simulation/replay/DeliveryRerun.h"
#include "match/simulation/replay/ReplayRequests.h"

namespace cricket {

class MatchCameras;
class MatchRules;
class MatchScreens;
class ReviewScreens;
struct Field;
struct ReviewStage;

namespace sim {
struct Cast;
}

enum class Milestone { HalfCentury, Century };

/// Conducts one delivery after another, from the bowler's mark until the ball is dead and reported to the rules.
/// The work is done by the members of `sim::Cast`; this class says who acts when.
class MatchController : public GenericSingleton<MatchController>,
                        public sim::ReplayRequests,
                        public sim::DeliveryRerun {
public:
    explicit MatchController(Field field);
    ~MatchController() override;

    /// Must be called while the scene is being built. Both must last as long as the scene.
    void connect(MatchRules& rules, MatchScreens& screens);
    void connect(MatchCameras& cameras);
    void connect(ReviewScreens& screens, const ReviewStage& stage);

    // From ball to ball.
    void NewInnings();
    void NewOver();
    void BowlNextBall(Side batting, Side bowling);
    /// Puts everyone back for the same ball, and opens the bowling input again.
    void ResetAll() override;
    void ResetFielders();
    void ChangePlayersJersy();
    void GameIsPaused(bool pauseStatus);
    /// Whether the next resume counts 3, 2, 1 first.
    void setCanShowCountDown(bool countDown);

    // Bowling.
    /// Starts the delivery with the speed, swing and angle in `GameController::delivery`.
    void StartBowling() override;
    void computerCanNowBowlNoBall();
    void ActivateBowlerSideChangeViaUI();
    void BlockBowlerSideChange();
    void RestartBowlerSide(StumpSide side);

    // Batting.
    /// `shotAngle` is the swipe's direction on the screen, in degrees anticlockwise from the right.
    void ShotSelected(bool isPower, float shotAngle);
    void MoveLeftSide(bool held);
    void MoveRightSide(bool held);
    void InitRun(bool takeRun);
    void touchCancelRun();
    /// Lets the next delivery show the shot tutorial, if that is still owed.
    void offerShotTutorial();

    // No-balls and the free hit, whose one record is `MatchProgress::freeHit`.
    /// True from the umpire's signal until a legal ball has been bowled and booked.
    bool lineFreeHit() const;
    /// The umpire's call alone, as a resumed match finds it in the book.
    void setLineFreeHit(bool freeHit);
    /// Book and call both: no free hit is carried into the next innings.
    void resetNoBallVairables();
    /// Signals and books a four or six off a no-ball, once its overlay has played.
    void updateBoundaryBall();

    // Replays.
    void ShowReplay() override;
    void SkipReplay() override;
    void SkipStumpingReplay() { SkipReplay(); }
    void SkipThirdUmpireRunoutReplay() { SkipReplay(); }

    // Reviews.
    /// The answer to a review's request: `taken` starts the review, otherwise the decision on the field is booked.
    void reviewAnswered(bool taken);
    /// A review is being asked for or played.
    bool underReview() const;

    // Around the play.
    void initGameIntro();
    void StartIntroFielderAnimation();
    void StopIntroFielderAnimation();
    void IntroCompleted();
    void initBatsmanExit();
    void batsmanCelebration(Milestone milestone);
    void destroyCelebrationBatsman();
    void ChangeFieldersToWinningTeam(bool ismyTeamWin);
    void SetCeremonyFielders();
    void ShowCeremonyCemera();
    void AnimateCameraToFieldersCelebration();
    void StopFieldersCelebration();
    void ShowPreviewCamera(bool status);
    void ShowAllPlayers();
    void ShowBowler(bool shown);
    void EnableFielders(bool shown);
    void EnableAllSkinRenderers(bool shown);

    // This delivery. The answers hold until the next `BowlNextBall`, so also while the ball is being booked.
    DeliveryPhase action() const;
    BowlerKind currentBowlerType() const;
    Hand currentBowlerHand() const;
    Hand currentBatsmanHand() const;
    StumpSide bowlerSide() const;
    bool overStepBall() const;
    bool wideBall() const;
    bool isFreeHitDelivery() const;
    bool ballReleased() const;
    bool ballOnboundaryLine() const;
    bool keeperMissedTheBall() const;
    Contact contact() const;
    /// The stroke's name; empty until one has been chosen.
    std::string_view shotPlayed() const;
    glm::vec3 ballPosition() const;
    /// Below 0 once the striker has passed the middle of the pitch.
    float strikerZPos() const;

    /// The people, props and cameras, for those who film or stage them.
    Field& field();

protected:
    void onStart() override;
    void update() override;
    void lateUpdate() override;

private:
    void ZoomCameraToBowlerOnComplete();
    Sequence settleAndRunIn();
    void onRunUpEvent(std::string_view event);
    void FreezeTheBowlingSpot();
    void ReleaseTheBall();

    void Action3Functions();
    void Action4Functions();
    void OnCustomTriggerEnter(Contact contact);
    void onBat();
    void onPads();
    void onStumps();
    void goAfterTheBall();
    void watchTheBallAway();

    std::unique_ptr<sim::Cast> cast_;
};

}  // namespace cricket
