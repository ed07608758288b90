/*
 * Feeds key events and pause calls to a running match and checks what they do to the stroke, the
 * bowling spot, the bowler's side and the clock. Keys stay down until a matching release is
 * posted, so a test that goes on to another ball lets go first.
 */
#include "Nets.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/AIFieldingSetupManager.h"
#include "match/simulation/field/Headings.h"

namespace cricket {
namespace {

void post(Nets& nets, std::initializer_list<Key> keys, bool down) {
    for (const Key key : keys) nets.game.engine().post(KeyEvent{key, down});
}

TEST(Controls, AShotOnTheKeysIsTimedAndAimedLikeTheSwipe) {
    struct Case {
        Hand hand;
        Key across;
        Key along;
        float heading;
    };
    // The same two keys give 225 for either hand, so keys name a direction on the ground, not one
    // relative to the batsman. Right pressed with itself is plain 0.
    for (const Case& each : {Case{Hand::Right, Key::Left, Key::Down, 225}, Case{Hand::Left, Key::Left, Key::Down, 225},
                             Case{Hand::Right, Key::Right, Key::Right, 0}, Case{Hand::Left, Key::Right, Key::Up, 45}}) {
        Nets nets;
        bool pressed = false;
        nets.onStep = [&] {
            // The ball travels towards +z. The keys go down once, on the first step at or past z
            // -0.17, a moment that must be graded perfect.
            if (pressed || nets.match().ballPosition().z < -0.17F) return;
            pressed = true;
            post(nets, {each.across, each.along, Key::S}, true);
        };
        EXPECT_EQ(nets.bowl({.hand = each.hand, .spot = Vec2{-0.1F * (each.hand == Hand::Right ? 1 : -1), 6}}).contact,
                  Contact::Bat);
        EXPECT_EQ(nets.timingGrade, "PERFECT");
        // The captain reads the stroke as a right-hander's.
        const float asTheCaptainSeesIt = sim::headingFor(each.hand, each.heading);
        EXPECT_LE(std::abs(turnBetween(AIFieldingSetupManager::instance()->lastHittedAngle, asTheCaptainSeesIt)), 10);
    }
}

TEST(Controls, OnlyADragMakesAFullToss) {
    Nets nets;
    bool fullTossShown = false;
    nets.onStep = [&] { fullTossShown = fullTossShown || nets.field().fullTossSpot->activeSelf(); };

    post(nets, {Key::Up}, true);
    nets.bowl({});
    EXPECT_FLOAT_EQ(nets.field().bowlingSpot->position().z, 11.5F);
    EXPECT_FALSE(fullTossShown);

    // Up has to be released or it would go on moving the spot. The drag then stops at 11, short of
    // the 11.5 reached by key, so distance alone does not make a full toss.
    post(nets, {Key::Up}, false);
    nets.bowl({.spot = Vec2{0, 11}});
    EXPECT_TRUE(fullTossShown);
}

TEST(Controls, TheBowlerChangesSideOnlyUntilHisPaceIsSet) {
    Nets nets;
    nets.holdsTheBall = true;
    nets.match().RestartBowlerSide(StumpSide::Left);
    nets.match().BowlNextBall(Side::Computer, Side::User);
    nets.game.run(0.5);

    nets.game.press(Key::Right);
    nets.game.run(0.5);
    EXPECT_EQ(nets.match().bowlerSide(), StumpSide::Right);
    EXPECT_GT(nets.field().bowler->object.position().x, 0);
    EXPECT_LT(nets.field().runner->object.position().x, 0);

    nets.match().BlockBowlerSideChange();
    nets.match().ActivateBowlerSideChangeViaUI();
    nets.game.run(0.5);
    EXPECT_EQ(nets.match().bowlerSide(), StumpSide::Right);
}

TEST(Controls, AResumeCountsDownAndAnotherPauseDoesNotLoseTheClock) {
    Nets nets;
    clock().setTimeScale(0.5F);
    nets.match().setCanShowCountDown(true);
    // The second pause comes 1.5 s into the first countdown and starts it afresh: 2.9 s later the
    // clock still stands, though 4.4 s have run in all. The further 0.2 s below completes about
    // three seconds and brings back the scale of 0.5, not 1.
    for (const double wait : {1.5, 2.9}) {
        nets.match().GameIsPaused(true);
        nets.match().GameIsPaused(false);
        nets.game.run(wait);
        EXPECT_EQ(clock().timeScale(), 0);
    }
    nets.game.run(0.2);
    EXPECT_EQ(clock().timeScale(), 0.5F);
}

}  // namespace
}  // namespace cricket
