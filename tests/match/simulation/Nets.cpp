/*
 * Plays single balls through the real match code, standing in for the rules, the screens and the
 * user's hands. bowl() copies a plan, sets up the shared GameController state and steps the engine
 * until the match calls back with a result. Between steps, the marker drag and bat() use up the
 * plan, while step() and the callbacks fill in the report. Since GameController's state is static,
 * two Nets alive at once would overwrite each other's settings.
 */
#include "Nets.h"

#include <utility>

#include "content/match/MatchField.h"
#include "data/teams/GUIDelta.h"
#include "match/simulation/AIFieldingSetupManager.h"

namespace cricket {

namespace {

// Two minutes at 60 steps a second, so a ball or replay that never finishes fails a test instead
// of hanging it.
constexpr int kMostSteps = 120 * 60;

bool isFinite(Vec3 point) {
    // One check covers all three, since a NaN or infinity survives the sum; opposite infinities
    // add up to NaN.
    return std::isfinite(point.x + point.y + point.z);
}

}  // namespace

// The order of the draws decides which ball a seed gives, so adding or moving one changes the
// later values. Parts of the plan may go unused: spot needs the user to bowl, while swipe, runs
// and shuffle need him to bat.
BallPlan anyBall(Random& random) {
    const auto either = [&](auto a, auto b) { return random.chance(0.5F) ? a : b; };
    BallPlan plan;
    plan.batting = either(Side::User, Side::Computer);
    plan.bowling = other(plan.batting);
    plan.type = static_cast<BowlingType>(random.range(0, 4));
    plan.arm = either(Hand::Left, Hand::Right);
    plan.hand = either(Hand::Left, Hand::Right);
    plan.side = either(StumpSide::Left, StumpSide::Right);
    plan.layout = random.range(1, kFieldLayoutCount + 1);
    plan.speed = random.range(1, 11);
    // Both arguments are evaluated before either() runs, so the range draw is used up even when 2
    // is chosen.
    plan.swing = either(2.F, static_cast<float>(random.range(0, 5)));
    plan.turn = random.uniform(0, 13);
    plan.overstep = random.chance(0.03F);
    if (random.chance(0.7F)) plan.spot = Vec2{random.uniform(-0.7F, 0.7F), random.uniform(2, 11.5F)};
    if (random.chance(0.9F)) plan.swipe = Swipe{random.uniform(0, 360), random.chance(0.4F), random.uniform(-4, 4.4F)};
    plan.runs = random.range(0, 4);
    plan.sendsBack = random.chance(0.1F);
    if (random.chance(0.2F)) plan.shuffle = either(-1, 1);
    return plan;
}

Nets::Nets(std::uint64_t seed) : game(seed) {
    // Clears what an earlier test left in the static state, so it must come before the settings
    // below.
    GameController::reset();
    GUIDelta::GetWorldCupTeams();
    GameController::tutorials = {true, true, true};
    GameController::match.totalOvers = 5;
    GameController::match.totalWickets = 10;
    GameController::match.PowerPlay = false;
    GameController::match.BowlingTeamIndex = 1;

    match_ = &buildMatchField(game.scene());
    match_->connect(*this, *this);
    AIFieldingSetupManager::instance()->plansTheField = false;
    game.step();
    match_->NewInnings();
}

BallReport Nets::bowl(const BallPlan& plan) {
    // A copy, because playing the ball empties spot and swipe and counts runs down; the caller can
    // bowl the same plan again.
    plan_ = plan;
    report_ = {};
    swipeLetGo_ = false;
    MatchProgress& progress = GameController::match;
    progress.BattingTeamIndex = plan.batting == Side::User ? 0 : 1;
    // Taken from the batting side, not from plan.bowling: the default plan names the user for both
    // and still gets teams 0 and 1.
    progress.BowlingTeamIndex = 1 - progress.BattingTeamIndex;
    progress.fielderChangeIndex = progress.computerFielderChangeIndex = plan.layout;
    GameController::striker().ConfidenceVal = 5;
    DeliveryState& controls = GameController::delivery;
    controls.StrikerHand = plan.hand;
    controls.BowlerHand = plan.arm;
    controls.BowlerType = plan.type;
    controls.BowlingSpeed = plan.speed;
    controls.BowlingSwing = plan.swing;
    controls.BowlingAngle = plan.turn;
    match_->RestartBowlerSide(plan.side);
    match_->BowlNextBall(plan.batting, plan.bowling);

    // Running out of steps leaves postings at 0, which is how a caller can tell that the ball was
    // never booked.
    for (int steps = 0; steps < kMostSteps && report_.postings == 0; ++steps) {
        if (match_->action() == DeliveryPhase::RunUp && plan_.spot && plan.bowling == Side::User) {
            // The spot is emptied before the drag starts, so the marker is dragged once per ball.
            // The drag takes three steps of its own, outside this loop's count.
            dragTheMarker(*std::exchange(plan_.spot, std::nullopt));
        }
        if (!replaying_ && plan.batting == Side::User) bat();
        if (replaying_ && skipsReplays) match_->SkipReplay();
        step();
    }
    // Anything that would end the ball a second time gets its chance.
    game.run(5);
    // Read after the extra time, so a second booking shows as postings of 2. That time bypasses
    // step(), so path and onStep miss it.
    return report_;
}

std::vector<Vec3> Nets::watchReplay() {
    // Sets replaying_ before the first step; otherwise the loop would not run and step() would add
    // the replay to the report's path.
    GameIsOnReplay();
    match_->ShowReplay();
    std::vector<Vec3> path;
    for (int steps = 0; steps < kMostSteps && replaying_; ++steps) {
        step();
        if (field().ball->activeSelf()) path.push_back(match_->ballPosition());
    }
    EXPECT_FALSE(replaying_) << "the replay never ended";
    // The report is still that of the last ball, so this also catches a replay that books it
    // again.
    EXPECT_EQ(report_.postings, 1);
    return path;
}

void Nets::step() {
    game.step();
    if (!replaying_ && field().ball->activeSelf()) {
        report_.path.push_back(match_->ballPosition());
        // Written after the engine step, so a booking made during that step is timed from an
        // earlier sighting.
        ballLastSeenAt_ = clock().now();
    }
    report_.finite = report_.finite && isFinite(match_->ballPosition());
    onStep();
}

void Nets::dragTheMarker(Vec2 spot) {
    constexpr float kPixelsPerMetre = 50;
    constexpr Vec2 kFrom{640, 360};
    const Vec3 marker = field().bowlingSpot->position();
    // Only the shift from the marker's present place matters: from (0, 5) to (0.5, 7) is (25, 100)
    // pixels, ending at (665, 460).
    const Vec2 to = kFrom + (spot - Vec2{marker.x, marker.z}) * kPixelsPerMetre;
    for (const MouseEvent event :
         {MouseEvent{PointerAction::Down, kFrom}, {PointerAction::Move, to}, {PointerAction::Up, to}}) {
        game.engine().post(event);
        // Press, move and release each get their own step, so the game meets them one at a time.
        step();
    }
}

void Nets::bat() {
    match_->MoveLeftSide(plan_.shuffle < 0);
    match_->MoveRightSide(plan_.shuffle > 0);
    if (plan_.sendsBack && match_->strikerZPos() < 4) {
        // Cleared so that he is sent back once, at the first step that finds the striker below z
        // 4.
        plan_.sendsBack = false;
        match_->touchCancelRun();
    }
    // A finger lifted now is read in the next step, once the ball has moved on, as the match's own controls read it.
    if (std::exchange(swipeLetGo_, false)) {
        match_->ShotSelected(plan_.swipe->lofted, plan_.swipe->angle);
        plan_.swipe.reset();
    } else if (plan_.swipe && match_->ballReleased() && match_->ballPosition().z >= plan_.swipe->atBallZ - 0.17F) {
        // With atBallZ at 0, the finger lifts at the first step where the ball has reached z
        // -0.17, and the shot follows on the next call.
        swipeLetGo_ = true;
    }
    if (canRun_ && plan_.runs > 0) {
        // Cleared before InitRun, so an offer made during that call is kept. Each further run
        // waits for a new EnableRun(true).
        canRun_ = false;
        --plan_.runs;
        match_->InitRun(true);
    }
}

void Nets::ShowBowlingInterface(bool open) {
    if (!open || holdsTheBall) return;
    // The computer's no-ball has to be allowed before bowling starts; the user's comes from
    // getArrowPos().
    if (plan_.overstep && plan_.bowling == Side::Computer) match_->computerCanNowBowlNoBall();
    match_->StartBowling();
}

void Nets::GameIsOnReplay() {
    replaying_ = true;
    ++replaysShown;
}

void Nets::UpdateCurrentBall(const BallResult& result) {
    ++report_.postings;
    // A later booking would overwrite the result, but postings would still show it.
    report_.result = result;
    report_.secondsOutOfSight = clock().since(ballLastSeenAt_);
    report_.contact = match_->contact();
    report_.shot = match_->shotPlayed();
    report_.wide = match_->wideBall();
    report_.freeHit = match_->isFreeHitDelivery();
    const Field& people = field();
    for (const Vec3 place : placesOfFielders(people)) report_.finite = report_.finite && isFinite(place);
    for (const Person* person :
         {people.batsman.get(), people.runner.get(), people.fielder10.get(), people.wicketKeeper.get()}) {
        report_.finite = report_.finite && isFinite(person->object.position());
    }
}

}  // namespace cricket
