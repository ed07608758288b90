/*
 * Settles which side of the stumps the bowler comes from and places the people whose spots depend
 * on it. The side is kept in `play_.matchup`, where the random choice, the computer's switch and
 * the user's arrow keys write it. `SetBowlerSide` reads it together with the bowler's arm and
 * kind, then sets the release x and the places. The random choice and the computer's switch move
 * nobody themselves, so `SetBowlerSide` has to run after them.
 */
#include "match/simulation/bowling/BowlersMark.h"

#include "data/GameController.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

constexpr float kSideChangeSeconds = 0.2F;

/// Each run-up drifts across in its own way; these places bring the hand to the release point.
struct Start {
    StumpSide side;
    Hand arm;
    BowlerKind kind;
    float bowlerX;
    float releaseX;
    Vec2 followThroughEnd;  ///< x and z.
};

using enum BowlerKind;
// One row for each mix of two sides, two arms and three kinds. `startFor` relies on finding a
// match, so a new `BowlerKind` needs four more rows here.
constexpr std::array<Start, 12> kStarts{{
    {StumpSide::Left, Hand::Right, Fast, -0.6F, -0.7F, {-1.24F, -3.38F}},
    {StumpSide::Left, Hand::Right, Spin, -1.35F, -0.7F, {-0.85F, -7.87F}},
    {StumpSide::Left, Hand::Right, Medium, -0.95F, -0.7F, {-0.77F, -6.11F}},
    {StumpSide::Left, Hand::Left, Fast, -0.93F, -0.89F, {-0.31F, -3.4F}},
    {StumpSide::Left, Hand::Left, Spin, -0.2F, -0.89F, {-0.71F, -7.85F}},
    {StumpSide::Left, Hand::Left, Medium, -0.68F, -0.89F, {-0.91F, -6.11F}},
    {StumpSide::Right, Hand::Right, Fast, 0.93F, 0.91F, {0.31F, -3.39F}},
    {StumpSide::Right, Hand::Right, Spin, 0.23F, 0.91F, {0.725F, -7.86F}},
    {StumpSide::Right, Hand::Right, Medium, 0.77F, 0.91F, {0.96F, -6.11F}},
    {StumpSide::Right, Hand::Left, Fast, 0.7F, 0.7F, {1.32F, -3.55F}},
    {StumpSide::Right, Hand::Left, Spin, 1.4F, 0.7F, {0.9F, -7.85F}},
    {StumpSide::Right, Hand::Left, Medium, 0.91F, 0.7F, {0.71F, -6.11F}},
}};

const Start& startFor(const Matchup& matchup) {
    return *std::find_if(kStarts.begin(), kStarts.end(), [&](const Start& start) {
        return start.side == matchup.bowlerSide && start.arm == matchup.currentBowlerHand &&
               start.kind == matchup.currentBowlerType;
    });
}

/// Where the run-up's clip is anchored, which for the slower bowlers is not where it begins.
float runUpAnchorZ(BowlerKind kind) {
    return kind == Fast ? -25.1F : kind == Medium ? -12.48F : -6;
}

// True for a right-armer on the left and for a left-armer on the right, where both comparisons are
// false and so agree.
bool isOverTheWicket(const Matchup& matchup) {
    return (matchup.bowlerSide == StumpSide::Left) == (matchup.currentBowlerHand == Hand::Right);
}

}  // namespace

void BowlersMark::SetBowlerSide() const {
    const Matchup& matchup = play_.matchup;
    const Field& field = play_.field;
    const Start& start = startFor(matchup);
    GameController::match.BowlerSide = matchup.bowlerSide;
    play_.screens->UpdateBowlerSideChangeUI(other(matchup.bowlerSide));
    // The ball's heading and length are measured from this origin, so a change of side also
    // changes its line to an unmoved spot.
    play_.delivery.origin.x = start.releaseX;

    field.bowler->object.setPosition({start.bowlerX, 0, runUpAnchorZ(start.kind)});
    // A negative x scale mirrors the body, so a left-armer can use the same clips.
    field.bowler->object.setLocalScale({mirrorSign(start.arm), 1, 1});
    field.fielder10->object.setPosition({start.followThroughEnd.x, 0, start.followThroughEnd.y});
    field.fielder10->object.turnToward(markers::stump1Crease);

    // Puts the non-striker on the opposite side from the bowler: x is 1.9 for a bowler on the left
    // and -1.9 for one on the right.
    const float clearOfTheBowler = matchup.bowlerSide == StumpSide::Left ? 1 : -1;
    field.runner->object.setPosition(markers::runnerInitPosition * Vec3{clearOfTheBowler, 1, 1});
    field.runner->object.setLocalScale({-clearOfTheBowler, 1, 1});

    const bool inTheWay = matchup.isSpinner() && !isOverTheWicket(matchup);
    field.mainUmpire->object.setPosition(inTheWay ? markers::kUmpireStandingBack : markers::mainUmpireInitPosition);
}

void BowlersMark::chooseSideAtRandom() const {
    play_.matchup.bowlerSide = playRandom().chance(0.5F) ? StumpSide::Left : StumpSide::Right;
}

void BowlersMark::LookToChangeBowlerSideInBetweenTheOver() const {
    const TeamInfo& batting = GameController::battingTeam();
    const auto bowled = static_cast<std::size_t>(batting.currentMatchBalls % kBallsPerOver);
    const auto wentToTheRope = [&](std::size_t ball) {
        return batting.ballUpdate[ball] == "4" || batting.ballUpdate[ball] == "6";
    };
    // The count restarts with each over, so hits in the previous over don't matter. With six-ball
    // overs, 15 balls leave 3, and entries 2 and 1 are read. The test for two balls must come
    // first, because the unsigned indexes would wrap below zero.
    if (bowled >= 2 && wentToTheRope(bowled - 1) && wentToTheRope(bowled - 2)) {
        play_.matchup.bowlerSide = other(play_.matchup.bowlerSide);
    }
}

void BowlersMark::readSideChangeKeys() {
    if (input().keyPressed(Key::Left)) {
        BowlerSideChange(StumpSide::Left);
    } else if (input().keyPressed(Key::Right)) {
        BowlerSideChange(StumpSide::Right);
    }
}

void BowlersMark::BowlerSideChange(StumpSide to) {
    // These checks are made at the key press. The matchup keeps its old side until the task runs,
    // 0.2 seconds later.
    if (!play_.matchup.userBowls() || !bowlerIsWaiting_ || to == play_.matchup.bowlerSide) return;
    play_.tasks.after(kSideChangeSeconds, [this, to] {
        play_.matchup.bowlerSide = to;
        SetBowlerSide();
        const bool over = isOverTheWicket(play_.matchup);
        play_.screens->UpdateStripText(over ? "Bowling over the wicket" : "Bowling round the wicket");
    });
}

}  // namespace cricket::sim
