/*
 * Works the batting and bowling controls, the field map, the lesson and the trajectory view in a
 * running match, and checks a component that prunes scene objects. Most tests first bring the
 * match to a moment when the control answers, by calling balls or awaiting a named element, and
 * then press a button or call the control's instance. Results are read from what is on screen and
 * from the shared delivery, match, clock and save state.
 */
#include "data/save/AutoSave.h"
#include "engine/graphics/Trail.h"
#include "match/interface/OnScreen.h"
#include "match/interface/controls/BattingControls.h"
#include "match/interface/controls/BowlingControls.h"
#include "match/interface/overlays/HideObjects.h"
#include "match/interface/overlays/Tutorial.h"
#include "match/interface/trajectory/BallSimulationManager.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

using testing::Contains;

// Ends with the choice of the bowler's side on screen, the point from which the meters and the
// field map are used here.
void toBowlingControls(OnScreen& match) {
    match.toNextBall();
    match.await("bowlerSide");
}

TEST(BowlingControls, TheMetersReadAsTheUserStopsThem) {
    struct Case {
        BowlingType type;
        Hand arm;
        double firstWait;
        double secondWait;
        int speed;
        float movement;
    };
    // The waits decide the readings: a speed meter stopped at once gives 1, and after 0.99 seconds
    // a fast bowler gets 12. The arm counts too, as the same 0.49 seconds give an off spinner 13
    // with the right and 12.5 with the left.
    const Case cases[] = {
        {BowlingType::Fast, Hand::Right, 0, 0, 1, 0},          {BowlingType::Fast, Hand::Right, 0.99, 0.7, 12, 3},
        {BowlingType::Medium, Hand::Left, 1.49, 1.1, 6, 0},    {BowlingType::OffSpin, Hand::Right, 0, 0.49, 1, 13},
        {BowlingType::OffSpin, Hand::Left, 0, 0.49, 1, 12.5F}, {BowlingType::LegSpin, Hand::Left, 0, 0.74, 1, 6.5F},
    };
    OnScreen match{Side::Computer};
    DeliveryState& delivery = GameController::delivery;
    for (const Case& each : cases) {
        match.call({.kind = autoplay::BallKind::Legal});
        toBowlingControls(match);
        // The bowler is set before the controls are activated, so the meters start for this type
        // and arm.
        delivery.BowlerType = each.type;
        delivery.BowlerHand = each.arm;
        BowlingControls& controls = *BowlingControls::instance();
        controls.ActivateBowlingControls();
        match.run(each.firstWait);
        controls.LockSpeed();
        // The second wait starts when the speed is locked, as the meter for movement is then the
        // one running.
        match.run(each.secondWait);
        controls.LockAngle();
        EXPECT_EQ(delivery.BowlingSpeed, each.speed) << "case " << &each - cases;
        // Spinners are judged by the angle and the others by the swing, so `movement` holds
        // whichever fits the type.
        EXPECT_NEAR(isSpin(each.type) ? delivery.BowlingAngle : delivery.BowlingSwing, each.movement, 0.01F)
            << "case " << &each - cases;
    }
}

TEST(BowlingControls, InPracticeTheBallComesWithNoMetersAndNoPause) {
    OnScreen match{Side::User, {.mode = PlayMode::Practice}};
    // Zeroed so that a speed above 0 marks the new ball and not one left from before.
    GameController::delivery.BowlingSpeed = 0;
    // Practice waits to be asked for each ball.
    GameMode::instance()->BowlNextBall();
    match.runUntil([] { return GameController::delivery.BowlingSpeed > 0; });
    EXPECT_FALSE(match.shows("bowlingControls"));
    EXPECT_FALSE(match.shows("pause"));
}

TEST(BowlingControls, TheComputerMostlyBowlsStraightAndRarelyOversteps) {
    constexpr int kBalls = 3000;
    OnScreen match{Side::User};
    match.toNextBall();
    GameController::delivery.BowlerType = BowlingType::Fast;
    int straight = 0;
    int oversteps = 0;
    std::set<int> speeds;
    for (int ball = 0; ball < kBalls; ++ball) {
        // Each activation makes the computer choose afresh, so thousands of balls can be sampled
        // without playing one.
        BowlingControls::instance()->ActivateBowlingControls();
        straight += GameController::delivery.BowlingSwing == BowlingControls::kStraightBall;
        oversteps += BowlingControls::instance()->getArrowPos() > 0.642F;
        speeds.insert(GameController::delivery.BowlingSpeed);
    }
    // About 1800 straight balls and 60 oversteps are expected, give or take 120 and 30. Both
    // margins are about four standard deviations or more, so chance alone seldom breaks them.
    EXPECT_NEAR(straight, 0.6 * kBalls, 0.04 * kBalls);
    EXPECT_NEAR(oversteps, 0.02 * kBalls, 0.01 * kBalls);
    // The set is sorted, so its ends are the slowest and the fastest ball, and both limits of the
    // range must have turned up.
    EXPECT_EQ(*speeds.begin(), 2);
    EXPECT_EQ(*speeds.rbegin(), 10);
}

TEST(FieldMap, TheChoiceOfFieldKeepsToThePowerplayAndTheFreeHit) {
    OnScreen match{Side::Computer};
    toBowlingControls(match);
    const int& field = GameController::match.fielderChangeIndex;
    // The choice does not wrap round: going back ends on field 1, and twelve presses forward from
    // there stop at closed field 10.
    match.press("previousField");
    EXPECT_EQ(field, 1);
    for (int press = 0; press < 12; ++press) match.press("nextField");
    EXPECT_THAT(match.wordsIn("fieldMap"), Contains("CLOSED FIELD10"));

    // Six balls later the open fields may be chosen too. The first of them follows the ten closed
    // ones, so it is number 11.
    match.call({}, 6);
    toBowlingControls(match);
    match.press("nextField");
    EXPECT_THAT(match.wordsIn("fieldMap"), Contains("OPEN FIELD1"));

    MatchController::instance()->setLineFreeHit(true);
    // The field is held while the batsman on strike is the one who faced the no-ball, so both
    // conditions are set and one more press leaves it at 11.
    GameController::match.noBallFacedBatsmanId = GameController::match.StrikerIndex;
    match.press("nextField");
    EXPECT_EQ(field, 11);
}

TEST(BattingControls, ThePerfectBandGrowsWithAbilityAndEase) {
    // The band starts at 3. At ability 60 it stays there on Hard, grows to 4 on Medium and to 5 on
    // Easy, and Unset counts as Easy. On Medium an ability of 50 is not yet enough for the 4.
    const std::tuple<float, Difficulty, int> cases[] = {
        {0, Difficulty::Easy, 3},  {30, Difficulty::Hard, 3},  {60, Difficulty::Hard, 3},   {60, Difficulty::Medium, 4},
        {60, Difficulty::Easy, 5}, {60, Difficulty::Unset, 5}, {50, Difficulty::Medium, 3},
    };
    const OnScreen match{Side::User};
    for (const auto& [ability, difficulty, reach] : cases) {
        GameController::setup.difficultyMode = difficulty;
        BattingControls::instance()->updateBatsmanTiming(ability);
        EXPECT_EQ(BattingControls::instance()->btmPerfectValue(), reach) << ability << " on " << toText(difficulty);
    }
}

TEST(BattingControls, TheLoftedChoiceOutlivesTheMatch) {
    // Declared outside the inner block, so it outlives the first match and the second can read
    // what that one saved.
    platform::MemoryStore store;
    {
        OnScreen match{Side::User, {}, &store};
        EXPECT_FALSE(BattingControls::instance()->lofted());
        match.toNextBall();
        match.await("loft");
        match.press("loft");
        EXPECT_EQ(clock().timeScale(), 1) << "the button also ends a lesson";
    }
    const OnScreen next{Side::User, {}, &store};
    EXPECT_TRUE(BattingControls::instance()->lofted());
}

TEST(BattingControls, InATestMatchALoftedShotNeedsAFullMeter) {
    OnScreen match{Side::User, {.mode = PlayMode::TestMatch}};
    match.toNextBall();
    match.await("loft");
    // Just under full, the meter must keep its fraction: rounding 99.5 up would show 100% beside a
    // button that cannot be pressed yet.
    for (const auto& [percent, words] : {std::pair{99.5F, "99.5%"}, {100.F, "100%"}}) {
        GameController::striker().LoftMeterFillVal = percent;
        BattingControls::instance()->LoftMeterFill(GameController::match.StrikerIndex);
        EXPECT_THAT(match.wordsIn("loftMeter"), Contains(words));
        EXPECT_EQ(ui().pressableButton("loft") != nullptr, percent == 100);
    }
}

TEST(Tutorial, TheArrowsFlyOnFrozenTimeAndAgainAtEachShowing) {
    OnScreen match{Side::User};
    const auto arrowsInSight = [] {
        // The result is used without a null check, so the arrows have to be on screen whenever
        // this is called.
        const auto& arrows = ui().findShown("shotArrows")->children();
        return std::ranges::count_if(arrows, [](const auto& arrow) { return arrow->alpha > 0; });
    };
    // The second round shows that arrows faded out in the first become visible again.
    for (int showing = 0; showing < 2; ++showing) {
        Tutorial::instance()->showShotHolder();
        EXPECT_EQ(arrowsInSight(), Tutorial::kArrows);
        match.run(1.3);
        EXPECT_EQ(arrowsInSight(), 0);
        Tutorial::instance()->hideTutorial();
        // Hiding the lesson does not restart the clock, so the next showing runs on stopped time
        // as well.
        EXPECT_EQ(clock().timeScale(), 0);
    }
}

TEST(TrajectoryView, SwitchedOnItReplaysEachOverAndHandsBack) {
    OnScreen match{Side::Computer};
    BallSimulationManager& view = *BallSimulationManager::instance();
    view.switchOn();
    // Nothing has been recorded at this point, and taking a ball back must not upset the over that
    // follows.
    view.takeBackLastBall();
    const SceneObject& camera = *scenes().active().find("BallSimulationCamera");
    // The last ball of the row is watched, since it is in place only when the replay has got
    // through the over.
    const SceneObject& lastBall = *scenes().active().find("SimulatedBalls")->children().back();

    // Two overs are played because the view must come up again after it has been closed once.
    for (int over = 0; over < 2; ++over) {
        view.SetTempData({90, 20, 2.15F, 14, 0, 0});
        match.call({.runsScored = 2}, kBallsPerOver);
        // The over summary and the bowling card come first, and each has to be dismissed before
        // the view opens.
        match.press("overSummaryContinue");
        match.press("bowlingCardContinue");
        match.await("trajectoryLegend");
        match.run(20);
        EXPECT_GT(lastBall.position().z, 9.95F);
        EXPECT_EQ(lastBall.get<Trail>()->style.headColor, trailColor(BallOutcome::Run));
        EXPECT_NEAR(camera.position().x, 1.7783F, 0.01F) << "the last of the views";

        // The tap closes the view, which empties the recording for the next over, puts the ball in
        // play and sets the clock running again.
        match.tapPicture();
        EXPECT_TRUE(view.recording().balls.empty());
        EXPECT_TRUE(GameMode::instance()->status().ballInPlay);
        EXPECT_EQ(clock().timeScale(), 1);
    }
}

TEST(TrajectoryView, ABallTakenBackNeverLeavesLessThanNoneAndAnEmptyViewClosesAtOnce) {
    OnScreen match{Side::Computer};
    BallSimulationManager& view = *BallSimulationManager::instance();
    view.switchOn();
    // The flight data is set first; the ball is in the recording once its result has been called.
    view.SetTempData({90, 20, 2.15F, 14, 0, 0});
    match.call({.runsScored = 1});
    ASSERT_EQ(view.recording().balls.size(), 1U);
    // The first call removes the one ball there is, and the other two find nothing to remove. The
    // saved count must then stay at 0 and not go below it.
    for (int rebowl = 0; rebowl < 3; ++rebowl) view.takeBackLastBall();
    EXPECT_TRUE(view.recording().balls.empty());
    EXPECT_EQ(AutoSave::trajectory.noOfBallDataSetted, "0");

    view.SetTempData({90, 20, 2.15F, 14, 0, 0});
    match.call({.runsScored = 1});
    EXPECT_EQ(AutoSave::trajectory.noOfBallDataSetted, "1") << "the count starts again from none";
    view.takeBackLastBall();

    // With nothing recorded the view opens and closes within this one call, as no step is run
    // before the checks. The clock must not be left stopped.
    view.StartBallSimulation();
    EXPECT_FALSE(view.isShowing());
    EXPECT_EQ(ui().findShown("trajectoryLegend"), nullptr);
    EXPECT_EQ(clock().timeScale(), 1);
}

TEST(HideObjects, RemovesGrandchildrenAndKeepsChildren) {
    autoplay::Session session{1};
    SceneObject& markers = scenes().active().create("Markers");
    SceneObject& marker = markers.addChild("Marker");
    marker.addChild("Shape");
    marker.addChild("Arrow");
    markers.add<HideObjects>();
    // The pruning is done by the time this first step ends. Marker, a child of Markers, stays,
    // while Shape and Arrow one level further down are removed.
    session.step();
    EXPECT_EQ(markers.children().size(), 1U);
    EXPECT_TRUE(marker.children().empty());
}

}  // namespace
}  // namespace cricket
