/*
 * Drives a real match through its input devices and checks what the game makes of taps, swipes,
 * keys and a lost focus. A LiveMatch pairs a Session with an automatic player: playUntil lets that
 * player act until a condition holds, and watchUntil then steps the match with nothing but the
 * gestures a test has queued in the hands. Gestures take effect only while the match is stepped,
 * so a queued one is followed by a watch before its result is read. State is read back through the
 * global controllers, which each new LiveMatch sets up afresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/Session.h"
#include "autoplay/match/MatchOptions.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "frontend/results/TournamentFailedPopUp.h"
#include "match/interface/controls/BattingControls.h"
#include "match/interface/controls/BowlingControls.h"
#include "match/interface/overlays/Tutorial.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/batting/ShotTiming.h"

namespace cricket::autoplay {
namespace {

/// A live match. The automatic player brings it to a moment, and the test takes the controls from there.
class LiveMatch {
public:
    // The batting side is written after setUpMatch, which fills the setup, and before
    // enterStadium, which opens the match from it.
    explicit LiveMatch(Side batsFirst, InputKind input = InputKind::Touch) : player_({.input = input}, 1) {
        setUpMatch({.overs = 3});
        GameController::setup.meFirstBatting = batsFirst == Side::User;
        enterStadium(session_);
    }

    template <class Condition>
    void playUntil(Condition reached) {
        // The condition is tested before the first step, so one that already holds costs no time.
        while (!reached()) {
            player_.update();
            session_.step();
            // Only between balls is the session told that the match has moved on.
            if (!GameMode::instance()->status().ballInPlay) session_.progressed();
        }
    }
    /// With nobody at the controls, beyond what the hands have been given to do.
    template <class Condition>
    void watchUntil(Condition reached) {
        // While the hands are busy the condition isn't even evaluated, so a moment that comes and
        // goes during a gesture is missed. A condition that keeps state between calls may find
        // several steps gone by at its first look.
        while (hands().busy() || !reached()) {
            hands().update();
            session_.step();
        }
    }
    void watch(double duration = 0) {
        // Measured on the real clock, so the wait also ends while the match stands frozen at time
        // scale 0. With the default of 0 the end is already reached, and the loop runs just until
        // the hands have finished.
        watchUntil([end = clock().realNow() + duration] { return clock().realNow() >= end; });
    }
    Hands& hands() { return player_.hands(); }

private:
    // Declared before the player, so it is built first and destroyed last.
    Session session_{1};
    MatchPlayer player_;
};

auto inPhase(DeliveryPhase phase) {
    return [phase] { return MatchController::instance()->action() == phase; };
}

bool lessonShows() {
    return Tutorial::instance()->isShowing();
}

bool meterRuns() {
    return GameMode::instance()->status().action == InterfacePhase::Bowling;
}

/// Every word that a shown widget and its shown children read.
void readShown(const Widget& widget, std::vector<std::string>& words) {
    // A hidden widget cuts off its whole branch: a child marked visible under it isn't read
    // either.
    if (!widget.visible()) return;
    if (const auto* label = dynamic_cast<const Label*>(&widget)) words.emplace_back(label->text());
    for (const auto& child : widget.children()) readShown(*child, words);
}

bool paused() {
    return GameMode::instance()->isGamePaused();
}

TEST(Tutorials, EachFreezesTheMatchUntilAnyTapClickOrKeyAndIsThenNotShownAgain) {
    for (const InputKind input : {InputKind::Touch, InputKind::Mouse, InputKind::Keys}) {
        // Each input starts its own match and expects all the lessons again, so the record of
        // lessons shown mustn't carry over from the round before.
        LiveMatch match{Side::User, input};
        // Position and shot on the first ball, position on the second, the lofted shot on the third.
        for (const int ball : {0, 0, 1, 2}) {
            match.playUntil(lessonShows);
            EXPECT_EQ(GameController::battingTeam().currentMatchBalls, ball);
            // Two real seconds without a touch: the lesson has to wait for the player and not run
            // out by itself.
            match.watch(2);
            EXPECT_EQ(clock().timeScale(), 0);
            match.hands().tapPicture();
            match.watch();
            EXPECT_FALSE(lessonShows());
            EXPECT_EQ(clock().timeScale(), 1);
        }
        // Plays on to the sixth ball. Stopping at a lesson as well lets a repeated one fail the
        // next check, where otherwise the automatic player would carry on past it.
        match.playUntil([] { return lessonShows() || GameController::battingTeam().currentMatchBalls == 5; });
        EXPECT_FALSE(lessonShows());
        EXPECT_EQ(preferences().getInt("BattingTutorial") + preferences().getInt("BattingShotTutorial"), 2);
    }
}

TEST(Swipes, OneStillUnderWayWhenTheBallArrivesIsPlayedButATapIsNot) {
    for (const bool moves : {true, false}) {
        LiveMatch match{Side::User};
        // No lesson may break in here: it would stop the clock, and watchUntil has no tap queued
        // to dismiss it.
        GameController::tutorials = {true, true, true};
        // The automatic player is left behind before the ball is on its way. From here only
        // watchUntil runs, so any shot comes from the test's own pointer.
        match.playUntil(inPhase(DeliveryPhase::BatsmanSettles));
        match.watchUntil(inPhase(DeliveryPhase::BallInFlight));
        match.hands().pointer(PointerAction::Down, Hands::restingPoint());
        // The pointer is never lifted in either round. With the move, the unfinished swipe must
        // still yield a stroke; without it, the batsman must leave the ball.
        if (moves) match.hands().pointer(PointerAction::Move, Hands::restingPoint() - Vec2{80, 80});
        match.watchUntil([] { return !MatchController::instance()->shotPlayed().empty(); });
        EXPECT_EQ(MatchController::instance()->shotPlayed() != "bt6Leave", moves);
    }
}

TEST(Shots, TheKeysAndTheSwipeAreTimedByTheBallAsItWasSeenWhenTheyWentIn) {
    for (const InputKind input : {InputKind::Keys, InputKind::Mouse}) {
        LiveMatch match{Side::User, input};
        GameController::tutorials = {true, true, true};
        match.playUntil(inPhase(DeliveryPhase::BatsmanSettles));
        match.watchUntil(inPhase(DeliveryPhase::BallInFlight));
        if (input == InputKind::Keys) {
            // The direction goes in early with both devices. What is timed is the last act: the S
            // key, or lifting the pointer.
            match.hands().hold(Key::Down, true);
        } else {
            match.hands().pointer(PointerAction::Down, Hands::restingPoint());
            match.hands().pointer(PointerAction::Move, Hands::restingPoint() - Vec2{0, 80});
        }

        // The last picture before the ball passes the far edge of the perfect band: played now, the shot is timed by
        // this picture, and the ball's next place would already be late.
        const float bandEdgeZ = static_cast<float>(BattingControls::instance()->btmPerfectValue()) / 20;
        float seenZ = MatchController::instance()->ballPosition().z;
        float stepZ = 0;
        // Each look takes the distance covered since the last one and stops when another such step
        // would cross the edge. With the edge at 0.2 and a ball going from -0.5 to -0.1, the step
        // is 0.4 and the next place 0.3, so it stops with seenZ at -0.1.
        match.watchUntil([&] {
            const float z = MatchController::instance()->ballPosition().z;
            stepZ = z - std::exchange(seenZ, z);
            return z + stepZ > bandEdgeZ;
        });
        // Stops the test if the ball was already past the edge, where the grades below would prove
        // nothing.
        ASSERT_LE(seenZ, bandEdgeZ);
        input == InputKind::Keys ? match.hands().type(Key::S)
                                 : match.hands().pointer(PointerAction::Up, Hands::restingPoint() - Vec2{0, 80});
        match.watchUntil([] { return ui().findShown("timingMeter") != nullptr; });
        std::vector<std::string> meter;
        readShown(*ui().findShown("timingMeter"), meter);

        const int band = BattingControls::instance()->btmPerfectValue();
        const std::string_view expected = sim::gradeTiming({}, sim::timingNeedleAt(seenZ), band).grade;
        // Makes sure the moment can tell the two apart: if one step later earned the same grade,
        // the meter check would pass whichever position had been used.
        EXPECT_NE(sim::gradeTiming({}, sim::timingNeedleAt(seenZ + stepZ), band).grade, expected);
        EXPECT_THAT(meter, testing::Contains(std::string{expected}))
            << (input == InputKind::Keys ? "keys" : "swipe") << " with the ball seen at " << seenZ;
    }
}

TEST(Pause, HoldsTheMeterAndTakesNoTapUntilTheCountIsOver) {
    LiveMatch match{Side::Computer};
    match.playUntil(meterRuns);
    match.watch(0.3);
    match.hands().post(FocusEvent{false});
    // Getting the focus back doesn't resume the match; the pause stays until the button is
    // pressed.
    match.hands().post(FocusEvent{true});
    match.watch();
    ASSERT_TRUE(paused());
    const float reading = BowlingControls::instance()->getArrowPos();

    match.hands().press("resume");
    // This tap lands while the count is running. If it were taken, the stage would already have
    // moved on from Speed.
    match.hands().tapPicture();
    match.watch(2);
    EXPECT_EQ(BowlingControls::instance()->getArrowPos(), reading);
    EXPECT_EQ(BowlingControls::instance()->stage(), BowlingControls::Stage::Speed);

    // The count is thus still on 2 seconds after the press and must be over by 3.5, when the same
    // tap is taken.
    match.watch(1.5);
    match.hands().tapPicture();
    match.watch();
    EXPECT_EQ(BowlingControls::instance()->stage(), BowlingControls::Stage::Movement);
}

TEST(Pause, TheAppDoesNotPauseABallInTheAir) {
    LiveMatch match{Side::Computer};
    match.playUntil(inPhase(DeliveryPhase::BallInFlight));
    match.hands().post(FocusEvent{false});
    match.watch();
    EXPECT_FALSE(paused());
}

TEST(Quit, ASideThatIsKnockedOutIsToldSoOnTheWayToTheMenu) {
    LiveMatch match{Side::Computer};
    match.playUntil(meterRuns);
    match.watch(0.1);
    // The flag is set by hand, since this match is never played to a knock-out.
    TournamentFailedPopUp::instance()->showMe = true;
    for (const char* button : {"pause", "quit", "quitLeave", "knockedOutClose"}) {
        ASSERT_TRUE(match.hands().press(button)) << button;
        // Gives the next button in the chain a second to appear; press reports false if it can't
        // be pressed.
        match.watch(1);
    }
    match.watchUntil([] { return scenes().active().name() == "MainMenu"; });
    // The pause stopped the clock, and the menu would stand frozen if leaving didn't start it
    // again.
    EXPECT_EQ(clock().timeScale(), 1);
}

}  // namespace
}  // namespace cricket::autoplay
