/*
 * Takes the batsman through one ball, with `status_` as the thread: he watches, decides, commits
 * to a stroke, swings and may be beaten. The user's swipe or keys, or the computer's plan made at
 * the release, end in the same intent and aim, from which a stroke is chosen once the ball is in
 * the shot window. The swing then starts at a moment worked out from the shot table, with the
 * clip's speed set so that bat and ball arrive together. In a replay the stroke comes from
 * `play_.record` instead. `reset` has to run before each ball.
 */
#include "match/simulation/batting/Striker.h"

#include "data/GameController.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "match/simulation/batting/ComputerBatting.h"
#include "match/simulation/batting/Edges.h"
#include "match/simulation/field/ClipNames.h"
#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

constexpr float kFastestSwing = 3;
constexpr float kLeaveSpeed = 2;
/// An unhurried stroke starts this much before it must.
constexpr float kSecondsInHand = 0.1F;
constexpr float kLastMomentToSwipeZ = 2.5F;
constexpr float kTooFarDownLeg = -0.8F;
// Compared with `==` when a stroke is due, so slow motion at any other scale is left running.
constexpr float kTutorialSlowMotion = 0.4F;

constexpr Vec3 kForgivingBat{2, 1.5F, 2};
constexpr Vec3 kNarrowBat{1, 1.2F, 1};
constexpr Vec3 kDeadBat{0.6F};
constexpr Vec3 kWrongLineBy{0.25F, 0, 0};

// Gathers what the computer weighs up before it plans a shot. Innings count from 0, so
// `currentInnings == 1` is the side batting second.
BattingSituation situationOf(const Play& play, const BallReading& ball) {
    const MatchProgress& match = GameController::match;
    const TeamInfo& team = GameController::battingTeam();
    return {.ball = ball,
            .hand = play.matchup.currentBatsmanHand,
            .stance = play.field.batsman->object.position(),
            .fielders = placesOfFielders(play.field),
            .freeHit = play.delivery.freeHit,
            .difficulty = GameController::setup.difficultyMode,
            .testMatch = !GameController::rules().limitedOvers,
            .powerPlay = match.PowerPlay,
            .chasing = match.currentInnings == 1,
            .requiredRunRate = match.ReqRunRate,
            .totalOvers = match.totalOvers,
            .ballsFaced = team.currentMatchBalls,
            .wicketsLost = team.currentMatchWickets,
            .teamRank = team.rank,
            .confidence = GameController::striker().ConfidenceVal,
            .loftMeter = GameController::striker().LoftMeterFillVal};
}

}  // namespace

// Undoes what the last stroke left behind: the clip, the reach, and the bat's size, which a
// defensive shot shrinks to 0.6. The bat's parts stay disabled until `swing` turns them on, so the
// ball can't touch them sooner.
void Striker::reset() {
    status_ = Status::Watching;
    needleMoves_ = false;
    clip_ = nullptr;
    play_.field.batsman->animator.setReach(std::nullopt);
    play_.screens->showBattingMeter(false);

    const bool exacting = play_.matchup.userBats() && GameController::setup.difficultyMode == Difficulty::Hard;
    const auto& bat = play_.field.striker.batColliders;
    bat[0]->object().setLocalScale(exacting ? kNarrowBat : kForgivingBat);
    bat[1]->object().setLocalScale(Vec3{1});
    for (Collider* part : bat) part->setEnabled(false);
}

// Batting order sets the base and the team's rank is taken off it: index 5 in a team ranked 8
// gives 60 - 8 = 52.
float Striker::GetBattingAbility() {
    const int position = GameController::match.StrikerIndex;
    const int ability = position < 4 ? 70 : position < 7 ? 60 : 55;
    return static_cast<float>(ability - GameController::battingTeam().rank);
}

// The computer makes up its mind here, at once, while the user is only allowed to start choosing.
// A replay needs neither, as its stroke is already recorded, and its needle never starts.
void Striker::seeTheRelease() {
    if (play_.replayMode) return;
    needleMoves_ = true;
    if (play_.matchup.userBats()) {
        play_.rules->EnableShotSelection(true);
        if (!GameController::tutorials.battingTutorialCompleted && std::exchange(shotTutorialOffered_, false)) {
            play_.rules->ShowTutorial(TutorialHint::Shot);
        }
        return;
    }
    const BattingPlan plan = GetComputerBattingKeyInput(situationOf(play_, readTheBall()), playRandom());
    intent_ = plan.intent;
    aim_ = plan.AIBallAngle;
    status_ = Status::Decided;
    GameController::delivery.prevPowerShot = intent_.lofted;
}

void Striker::ShotSelected(bool isPower, float shotAngle) {
    decide(sectorOf(shotAngle), isPower, shotAngle);
}

// The first choice stands: once the status has left Watching, later swipes and keys are ignored.
void Striker::decide(ShotSector sector, bool lofted, float shotAngle) {
    if (status_ != Status::Watching || !play_.matchup.userBats() || play_.replayMode) return;
    const Hand hand = play_.matchup.currentBatsmanHand;
    status_ = Status::Decided;
    intent_ = intentOf(sector, lofted || play_.screens->lofted());
    // The sector's sides are a right-hander's, so they change places for a left-hander; the aim is
    // converted separately by `headingFor`.
    if (hand == Hand::Left) std::swap(intent_.offSide, intent_.legSide);
    aim_ = headingFor(hand, shotAngle);
    // The user keeps the grade of the last update before he chose. The computer's needle runs on
    // until the swing.
    needleMoves_ = false;
    play_.screens->showBattingMeter(true);
}

void Striker::readShotKeys() {
    if (!input().keyPressed(Key::S)) return;
    const Vec2 arrows = input().heldArrows();
    const bool lofted = input().keyHeld(Key::A);
    // Has to come before the angle is taken: with no arrows `atan2` would give 0, which below
    // means square leg.
    if (arrows == Vec2{0}) return decide(ShotSector::Defence, lofted, 0);
    const float angle = wrapDegrees(atan2Deg(arrows.y, arrows.x));
    // A swipe at exactly 0 degrees is taken for a tap, but the right arrow means square.
    decide(angle == 0 ? ShotSector::SquareLeg : sectorOf(angle), lofted, angle);
}

// Relies on the order of `Status`: everything after Decided means a stroke is already settled. A
// replay commits at once, without waiting for the window, because `isTimeToSwing` holds it back
// until the recorded moment.
void Striker::GetBattingInput() {
    if (status_ > Status::Decided) return;
    if (play_.replayMode) {
        if (play_.record.stroke) commitTo(play_.record.stroke->stroke);
        return;
    }

    const float ballZ = play_.ball.position().z;
    if (ballZ <= markers::shotActivationMinLimit) return;
    // Catches a batsman who never chose, and also one who decided but whose ball crossed the whole
    // window in a single step.
    if (ballZ >= markers::shotActivationMaxLimit) return commitTo({Shot::bt6Leave});

    // `status_` is read afresh after this, as the keys may just have decided; a swipe is then no
    // longer asked for in this step.
    if (status_ == Status::Watching) readShotKeys();
    if (status_ == Status::Watching && ballZ > kLastMomentToSwipeZ) play_.rules->GetShotSelected();
    if (status_ != Status::Decided) return;

    const BallReading ball = readTheBall();
    // Only the computer lets a ball go for its line. The user's choice is played however far down
    // leg it is.
    const bool leaves = !play_.matchup.userBats() && ball.line < kTooFarDownLeg;
    commitTo(leaves ? Stroke{Shot::bt6Leave} : chooseStroke(intent_, ball));
}

void Striker::commitTo(const Stroke& stroke) {
    status_ = Status::Committed;
    play_.facts.stroke = stroke;
}

// The line is measured from where the batsman stands now and mirrored by hand, so one set of
// limits serves both. With a mirror sign of 1 and the batsman at his starting x, it comes to minus
// `crossingX`: a ball crossing at 0.8 reads -0.8.
BallReading Striker::readTheBall() const {
    const float crossingX = play_.delivery.xAtCreaseLine();
    const float fromBatsman = play_.field.batsman->object.position().x - crossingX;
    return {.line = fromBatsman * mirrorSign(play_.matchup.currentBatsmanHand) - markers::RHBatsmanInitPos.x,
            .length = play_.delivery.ballSpotLength(),
            .crossingX = crossingX,
            .bowler = play_.matchup.currentBowlerType};
}

// The last grade is fed back in, so the path of the needle counts. With a perfect half-width of 8,
// a needle that goes from 0 to 10 turns from PERFECT to GOOD but keeps the 1.5 speed multiplier.
void Striker::UpdateBattingTimingMeter() {
    if (!needleMoves_) return;
    const float needle = timingNeedleAt(play_.ball.position().z);
    timing_ = gradeTiming(timing_, needle, play_.screens->btmPerfectValue());
    play_.screens->setTimingNeedle(needle, timing_.grade);
}

bool Striker::ExecuteTheShot() {
    if (status_ != Status::Committed) return false;
    if (clock().timeScale() == kTutorialSlowMotion) clock().setTimeScale(1);
    if (!isTimeToSwing()) return false;

    SceneObject& batsman = play_.field.batsman->object;
    // The wrong line is drawn by chance, so it is settled once here and stored; a replay reads the
    // stored result rather than drawing again.
    if (!play_.replayMode) {
        play_.record.stroke = {*play_.facts.stroke, play_.ball.position().z, batsman.position(),
                               playsDownTheWrongLine()};
    }
    batsman.setPosition(play_.record.stroke->stance);
    // The stroke starts after the ball has moved on in this step: the needle takes that last look before it stops, so
    // a batsman who waits until the ball is on him is still graded by where it is when he swings.
    UpdateBattingTimingMeter();
    needleMoves_ = false;
    swing(*play_.record.stroke);

    status_ = Status::Swinging;
    play_.facts.shotExecutionTime = clock().now();
    play_.rules->EnableShot(false);
    return true;
}

bool Striker::isTimeToSwing() const {
    if (play_.replayMode) return play_.ball.position().z >= play_.record.stroke->ballZ;
    if (play_.facts.stroke->shot == Shot::bt6Leave) return true;
    const ShotEntry& entry = ShotVariables::of(play_.facts.stroke->shot);
    const float optimalShotTime = entry.optimalShotLength / play_.ball.flight.horizontalSpeed;
    const float optimalShotActivationTime = optimalShotTime - frameToSeconds(entry.optimalShotFrame) - kSecondsInHand;
    return clock().since(*play_.facts.ballReleasedTime) > optimalShotActivationTime;
}

void Striker::swing(const PlayedStroke& played) {
    constexpr float kFadeSeconds = 0.02F;
    const Shot shot = played.stroke.shot;
    Animator& animator = play_.field.batsman->animator;
    clip_ = &animator.crossFade(clipOf(shot), kFadeSeconds);
    animator.queue(clips::kBatsmanIdle);
    // Returns with the bat's parts still disabled and no reach set, so a left ball goes past
    // untouched.
    if (shot == Shot::bt6Leave) {
        clip_->speed = kLeaveSpeed;
        return;
    }

    const ShotEntry& entry = ShotVariables::of(shot);
    const Ball& ball = play_.ball;
    const float clipSeconds = frameToSeconds(entry.optimalShotFrame);
    const float secondsLeft =
        (entry.optimalShotLength - ball.distanceTo(play_.delivery.origin)) / ball.flight.horizontalSpeed;
    // With 0.3 s of clip to contact and 0.4 s left, the speed is 0.75; with 0.05 s left it is held
    // at 3. The comparison also keeps a zero or negative time, when the ball is already past the
    // point, out of the division.
    clip_->speed = secondsLeft > clipSeconds / kFastestSwing ? clipSeconds / secondsLeft : kFastestSwing;

    const float contactZ = std::min(markers::kReleaseZ + entry.optimalShotLength, markers::kLatestBatContactZ);
    // At the cap the bat may come too late, so no meeting point is set here. Otherwise the clip
    // time at contact is worked out from the ball's remaining way: 6 metres at 30 metres a second
    // and a clip speed of 0.8 give 0.16 s.
    if (clip_->speed < kFastestSwing) {
        play_.facts.batArrivesAtZ = contactZ;
        contactClipTime_ = clip_->speed * (contactZ - ball.position().z) / ball.flight.horizontalSpeed;
    }
    const Vec3 target = predictDelivery(ball.flight, play_.delivery, contactZ);
    animator.setReach(played.downTheWrongLine ? target - placeFor(play_.matchup.currentBatsmanHand, kWrongLineBy)
                                              : target);
    for (Collider* part : play_.field.striker.batColliders) {
        part->setEnabled(!played.downTheWrongLine);
        if (isDefensive(shot)) part->object().setLocalScale(kDeadBat);
    }
}

// Only the computer does this, and only to a ball within 0.1 of dead straight. The dot balls
// needed are drawn between the match's overs and 60, so in a 20-over match 19 of them are never
// enough.
bool Striker::playsDownTheWrongLine() const {
    constexpr float kDeadStraight = 0.1F;
    constexpr int kDotBallsThatBreakAnyone = 60;
    if (play_.matchup.userBats() || std::abs(play_.delivery.xAtCreaseLine()) >= kDeadStraight) return false;
    if (!playRandom().chance(GameController::rules().limitedOvers ? 0.35F : 0.05F)) return false;
    // Dot balls build the pressure.
    const int patience = playRandom().range(GameController::match.totalOvers, kDotBallsThatBreakAnyone);
    return play_.rules->dotBallsBowled() >= patience;
}

bool Striker::getsAThinEdge() const {
    constexpr float kTooFullToEdge = 14.8F;
    if (!GameController::rules().givesThinEdges) return false;
    return play_.facts.stroke->shot == Shot::bt6StraightDrive && play_.delivery.canTakeWicket() &&
           play_.delivery.ballSpotLength() <= kTooFullToEdge && CanProduceEdge();
}

// Needs a stroke under way, as it reads `clip_`, and has to be called before `followThrough`,
// which sets the clip's speed to 1 and would lose how hurried the shot was.
ShotOutcome Striker::hitTheBall() const {
    const Hand hand = play_.matchup.currentBatsmanHand;
    if (getsAThinEdge()) return edgeToKeeper(hand, play_.ball.flight, playRandom());

    const int ballsLeft =
        GameController::match.totalOvers * kBallsPerOver - GameController::battingTeam().currentMatchBalls;
    const Strike strike{.stroke = *play_.facts.stroke,
                        .timing = timing_,
                        .clipSpeed = clip_->speed,
                        .aim = aim_,
                        .hand = hand,
                        .byUser = play_.matchup.userBats(),
                        .confidence = GameController::striker().ConfidenceVal,
                        .difficulty = GameController::setup.difficultyMode,
                        .testMatch = !GameController::rules().limitedOvers,
                        .ballsLeft = ballsLeft};
    return BallTiming(strike, play_.ball.flight, playRandom());
}

void Striker::meetTheBall() const {
    // The ball has been moved on to the bat, so the stroke has to catch up by the end of this step.
    if (play_.facts.batArrivesAtZ) clip_->time = contactClipTime_ - clock().delta();
}

// `clip_` is null from `reset` until the swing, so a call in between does nothing.
void Striker::followThrough() const {
    if (clip_) clip_->speed = 1;
}

// The move to Beaten makes sure confidence is lost once per ball. A leave passes through Swinging
// too, so it ends here in the same way.
void Striker::noticeIfBeaten() {
    const Ball& ball = play_.ball;
    if (status_ != Status::Swinging || ball.status != BallStatus::Bowling) return;
    if (ball.position().z <= markers::outOfPitchZPos) return;
    status_ = Status::Beaten;
    followThrough();
    DecreaseConfidenceLevel();
}

// One failure weighs more in a short match, with a separate scale up to 9 overs: 20 overs give a
// weight of 0.5, 5 overs 0.4. The floor of 1 over keeps the division from zero.
void Striker::DecreaseConfidenceLevel() const {
    if (play_.matchup.userBats() || play_.replayMode) return;
    const int overs = std::max(GameController::match.totalOvers, 1);
    const float weight = (overs > 9 ? 10.F : 2.F) / static_cast<float>(overs);
    PlayerInfo& striker = GameController::striker();
    striker.ConfidenceVal = std::max(striker.ConfidenceVal - striker.ConfidenceDec * weight, 0.F);
}

}  // namespace cricket::sim
