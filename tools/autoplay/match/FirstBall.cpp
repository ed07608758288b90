/*
 * Sets up a match with the user's side in the field, loads the stadium and lets a MatchPlayer
 * drive it step by step until bowlerIsAtHisMark holds, or fails if the match completes first.
 */
#include "autoplay/match/FirstBall.h"

#include "autoplay/Session.h"
#include "autoplay/player/MatchPlayer.h"
#include "data/GameController.h"
#include "match/simulation/MatchController.h"

namespace cricket::autoplay {
namespace {

/// The camera is tweened back to the bowler's end after the intro; let it come to rest.
constexpr double kSettlingSeconds = 3;

bool bowlerIsAtHisMark() {
    const MatchController* field = MatchController::instance();
    return field && field->action() == DeliveryPhase::AwaitingBowlingInput && GameController::userBowls();
}

}  // namespace

void walkOutToBowl(Session& session, const MatchOptions& options) {
    setUpMatch(options);
    // Comes after setUpMatch, whose own toss would overwrite it, and before the scene is loaded.
    GameController::setup.meFirstBatting = false;
    enterStadium(session);
    MatchPlayer player{options.player, options.seed};
    while (!bowlerIsAtHisMark()) {
        if (GameController::match.gameCompleted) session.fail("the match ended before the user bowled");
        player.update();
        session.step();
    }
    session.progressed();
    // The player gets no updates here, so he can't start the delivery while the camera settles.
    for (double waited = 0; waited < kSettlingSeconds; waited += kStepSeconds) session.step();
}

}  // namespace cricket::autoplay
