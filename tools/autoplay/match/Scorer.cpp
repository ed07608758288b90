/*
 * Plays a match from dictated calls, with the field's controller switched off. For each ball,
 * awaitBall lets the MatchPlayer through the screens until a ball is in play, resultOf turns the
 * call into a result, and post hands that to the rules. resultOf reads the current striker and
 * bowler, so it has to be called before post moves the match on.
 */
#include "autoplay/match/Scorer.h"

#include "data/GameController.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket::autoplay {

Scorer::Scorer(Session& session) : session_(session), player_({}, session.seed()) {
    MatchController::instance()->setEnabled(false);
}

bool Scorer::awaitBall() {
    while (!GameMode::instance()->status().ballInPlay && !GameController::match.gameCompleted) {
        player_.update();
        session_.step();
    }
    session_.progressed();
    return !GameController::match.gameCompleted;
}

BallResult Scorer::resultOf(const Call& call) {
    constexpr int kFirstFielder = 1;
    const int striker = GameController::match.StrikerIndex;
    const bool wicket = call.wicketType != WicketType::None;
    // A legal ball sets both validBall and canCountBall, a no-ball only canCountBall, and a wide
    // neither. Without a wicket batsmanOut is 0, which is also a squad index, so isWicket must be
    // read first.
    return {.validBall = call.kind == BallKind::Legal ? 1 : 0,
            .canCountBall = call.kind == BallKind::Wide ? 0 : 1,
            .runsScored = call.runsScored,
            .extraRun = call.extraRun,
            .batsmanID = striker,
            .isWicket = wicket ? 1 : 0,
            .wicketType = call.wicketType,
            .bowlerID = GameController::match.CurrentBowlerIndex,
            .catcherID = call.wicketType == WicketType::Caught ? kFirstFielder : kRunOutAtStrikersEnd,
            .batsmanOut = wicket ? striker : 0,
            .isBoundary = call.isBoundary};
}

void Scorer::post(const BallResult& result) {
    // Skipping is what makes the field stand still, as it does by itself once it has posted a ball.
    MatchController::instance()->SkipReplay();
    GameMode::instance()->UpdateCurrentBall(result);
    session_.step();
}

}  // namespace cricket::autoplay
