/*
 * Pictures the screens of a match. Most are caught by sightings, small tests on the game's state
 * and shown widgets that are combined and handed to the gallery, which plays matches until each
 * has held for long enough. Moments that ordinary play won't bring are forced: a scorer dictates a
 * hat-trick, buttons are pressed for the pause menu, and some watches change the game's state
 * before every step. A sighting that never turns up throws from the watch, so the steps after it
 * don't run.
 */
#include <fmt/core.h>

#include "autoplay/Session.h"
#include "autoplay/gallery/Chapters.h"
#include "autoplay/match/Scorer.h"
#include "autoplay/player/Hands.h"
#include "data/GameController.h"
#include "frontend/tournament/Bracket.h"
#include "match/interface/trajectory/BallSimulationManager.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket::autoplay {
namespace {

using Test = std::function<bool()>;

constexpr MatchOptions kShortMatch{.overs = 5, .player = {.input = InputKind::Mouse}};

// Captures copies of both tests, so temporaries can be passed in and the result can outlive them.
// The second is asked only when the first holds.
Test both(const Test& first, const Test& second) {
    return [=] { return first() && second(); };
}

Test during(InterfacePhase phase) {
    return [phase] { return GameMode::instance()->status().action == phase; };
}

Test during(DeliveryPhase phase) {
    return [phase] { return MatchController::instance()->action() == phase; };
}

// Innings count from 0, so 1 is the second.
bool chasing() {
    return GameController::match.currentInnings == 1;
}

// With six-ball overs, 10 balls give 10 % 6 = 4 and pass, while 12 give 0 and don't.
bool lateInTheOver() {
    return GameController::battingTeam().currentMatchBalls % kBallsPerOver >= 4;
}

bool oversHaveBeenBowled() {
    return GameController::battingTeam().currentMatchBalls >= 3 * kBallsPerOver;
}

bool inningsIsOver() {
    return GameMode::instance()->status().inningsCompleted;
}

std::vector<Sighting> sightsOfAMatch() {
    const Test batting = GameController::userBats;
    const Test bowling = GameController::userBowls;
    const Test choosingPace = both(bowling, during(DeliveryPhase::AwaitingBowlingInput));
    // Each sighting is tested on its own at every step, so the order here doesn't matter and one
    // moment may serve several. Where two share a widget, the looser test takes its first showing
    // and the stricter one waits: "batting-card-start" is content with any batting card,
    // "batting-card" needs the innings to be over.
    return {
        {"intro-flight", during(InterfacePhase::Intro), 1},
        {"intro-opener", both(during(InterfacePhase::Intro), showing("batsmanIn")), 1},
        {"batting-card-start", showing("battingCard")},
        {"batting-card", both(showing("battingCard"), inningsIsOver)},
        {"bowling-card-choice", both(showing("bowlingCard"), both(bowling, oversHaveBeenBowled))},
        {"bowling-card", both(showing("bowlingCard"), inningsIsOver)},
        {"lesson-positioning", showing("positioningLesson")},
        {"lesson-shot", showing("shotLesson"), 0.3F},
        {"lesson-lofted", showing("loftedShotLesson")},
        {"batting-run-up", both(both(batting, lateInTheOver), during(DeliveryPhase::RunUp)), 2.5F},
        {"batting-timing", both(showing("timingMeter"), during(DeliveryPhase::AfterContact)), 0.1F},
        {"batting-run", both(showing("run"), during(DeliveryPhase::AfterContact)), 1.2F},
        {"batting-turn-back", showing("cancelRun"), 0.4F},
        {"batting-field-changed", both(showing("fieldChanged"), during(DeliveryPhase::RunUp)), 1},
        {"bowling-speed", both(showing("bowlerSide"), lateInTheOver), 0.3F},
        {"bowling-pace", both(both(choosingPace, lateInTheOver), showing("swingLines")), 0.6F},
        {"bowling-spin", both(both(choosingPace, showing("spinNeedle")), [] { return !ui().findShown("bowlerSide"); }),
         0.15F},
        {"bowling-aim", both(both(bowling, chasing), during(DeliveryPhase::RunUp)), 2},
        {"free-hit", both(showing("freeHit"), during(DeliveryPhase::RunUp)), 1},
        {"six-distance", showing("sixDistance"), 1},
        {"celebration-four", showing("fourBanner"), 1},
        {"celebration-six", showing("sixBanner"), 1},
        {"celebration-wicket", showing("wicketBanner"), 1},
        {"loading-panel", showing("inGameLoading"), 0.7F},
        {"batsman-out", during(InterfacePhase::BatsmanOut), 1},
        {"batsman-in", during(InterfacePhase::BatsmanIn), 1},
        {"over-summary", showing("overSummaryContinue")},
        {"over-summary-chase", both(showing("overSummaryContinue"), chasing)},
        {"target-to-chase", both(showing("targetScreen"), bowling)},
        {"target-to-defend", both(showing("targetScreen"), batting)},
        {"rebowl-offer", showing("rebowlDecline"), 0.3F},
    };
}

// Steps the session until at least that much game time has passed; zero or less takes no step.
void wait(Session& session, float seconds) {
    for (double waited = 0; waited < seconds; waited += kStepSeconds) session.step();
}

// Returns only once the hands have finished, stepping the session along with them, so a picture
// can be taken straight afterwards.
void press(Session& session, std::string_view button) {
    Hands hands{InputKind::Mouse};
    if (!hands.press(button)) session.fail(fmt::format("\"{}\" can't be pressed", button));
    while (hands.busy()) {
        hands.update();
        session.step();
    }
}

/// Nobody can play for a hat-trick, so a scorer calls the balls. Then the pause menu, which no sighting would open.
void pictureHatTrickAndPause(Gallery& gallery) {
    Session session{kShortMatch.seed};
    gallery.frame(session);
    setUpMatch(kShortMatch);
    // Set after setUpMatch, so that the set-up can't replace it, and before enterStadium, so that
    // the match begins with it.
    GameController::setup.meFirstBatting = false;
    enterStadium(session);

    Scorer scorer{session};
    // The three wickets must fall on successive balls to make a hat-trick, so nothing else is
    // posted in between. The loop also ends if no further ball comes.
    for (int wickets = 0; wickets < 3 && scorer.awaitBall(); ++wickets) {
        scorer.post(Scorer::resultOf({.wicketType = WicketType::Bowled}));
    }
    wait(session, 1);
    gallery.shoot("celebration-hat-trick");

    // The pause button is pressed a second into the wait for the next ball, once the celebration
    // has been pictured.
    scorer.awaitBall();
    wait(session, 1);
    press(session, "pause");
    gallery.shoot("pause");
    press(session, "quit");
    gallery.shoot("quit-confirmation");
    // Declining to quit keeps the match alive, so that "resume" can still be pressed and its
    // countdown caught 0.6 seconds in.
    press(session, "quitStay");
    press(session, "resume");
    wait(session, 0.6F);
    gallery.shoot("resume-countdown");
}

void pictureDormantScreens(Gallery& gallery) {
    MatchOptions testMatch = kShortMatch;
    testMatch.mode = PlayMode::TestMatch;
    gallery.watch(testMatch, {{"test-match-loft-meter", both(showing("loftMeter"), lateInTheOver), 1}});

    MatchOptions leagueFinal = kShortMatch;
    leagueFinal.mode = PlayMode::PremierLeague;
    // The stage is written again before every step, so it also holds in each new match that the
    // watch sets up.
    gallery.watch(leagueFinal, {{"over-summary-league-final", showing("overSummaryContinue")}},
                  [] { GameController::league.PremierLeagueTournamentStage = Bracket::kFinalStage; });

    const Test open = showing("trajectoryLegend");
    // The three share one test and so count together: the legend must stay up for more than 17
    // seconds without a break to give them all in one go. If it closed after 10, the rear view
    // would be done and the other two would start again from 0.
    gallery.watch(kShortMatch,
                  {{"trajectory-rear", open, 9}, {"trajectory-low", open, 13}, {"trajectory-side", open, 17}},
                  [] { BallSimulationManager::instance()->switchOn(); });
}

}  // namespace

void pictureMatchScreens(Gallery& gallery) {
    gallery.watch(kShortMatch, sightsOfAMatch());
    pictureHatTrickAndPause(gallery);
    pictureDormantScreens(gallery);
}

}  // namespace cricket::autoplay
