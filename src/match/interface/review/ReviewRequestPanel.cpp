/*
 * Finds the team behind a review request and passes one answer per request to the match.
 */
#include "match/interface/review/ReviewRequestPanel.h"

#include "data/GameController.h"
#include "match/simulation/MatchController.h"

namespace cricket {

TeamInfo& reviewingTeam(const ReviewRequest& request) {
    return request.reviewer == Side::User ? GameController::myTeam() : GameController::opponentTeam();
}

bool ReviewAnswer::give(bool taken) {
    // exchange() sets the flag and returns its old value, so a second answer gets true and stops
    // here. The flag is set before the match is told, so an answer given during that call is
    // refused too.
    if (std::exchange(answered_, true)) return false;
    MatchController::instance()->reviewAnswered(taken);
    return true;
}

}  // namespace cricket
