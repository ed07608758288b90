/*
 * Derives the shape of the current innings from the mode, the setup and the innings number, and
 * keeps the results in GameController::match. SetTeamIndex comes first in an innings, because the
 * completion test, the rates and the fielders all build on the sides, overs and wickets it stores.
 * Test matches take their own branch in most questions, since their team totals span two innings.
 */
#include "match/rules/scoring/MatchFormat.h"

#include <cstdlib>

#include "data/GameController.h"

namespace cricket::rules {
namespace {

constexpr int kPowerPlayPercent = 30;
/// The last fifth of an innings is for slogging.
constexpr int kSlogPercent = 20;
constexpr int kFourthInnings = kTestInningsCount - 1;

// The last line covers both early innings: if the user bats first, innings 0 gives true == true
// and innings 1 gives true == false.
bool userBatsThisInnings() {
    const MatchSetup& setup = GameController::setup;
    const int innings = GameController::match.currentInnings;
    switch (GameController::mode()) {
        case PlayMode::SuperOver: return setup.SuperOverMode == SuperOverSide::Bat;
        case PlayMode::SuperChase:
        case PlayMode::Practice: return true;
        default: break;
    }
    // A follow-on breaks the alternation, so the later innings of a test match are as the save names them.
    if (innings > 1) return GameController::testMatch.BattingTeam.at(innings) == setup.myTeamIndex;
    return setup.meFirstBatting == (innings == 0);
}

int oversOfTheInnings() {
    if (GameController::inMode(PlayMode::SuperOver)) return 1;
    if (GameController::inMode(PlayMode::SuperChase)) return GameController::Overs.at(GameController::levels.CTLevelId);
    return GameController::selectedOvers();
}

// Rounds down, so 20 overs have 6 power play overs, 5 have 1, and 3 or fewer have none.
int powerPlayOvers() {
    if (!GameController::rules().hasPowerPlay) return 0;
    return GameController::match.totalOvers * kPowerPlayPercent / 100;
}

// The number of completed overs from which slogging starts: 20 - 4 = 16, or 5 - 1 = 4. With 4
// overs the fifth rounds down to 0, so the start falls at the very end of the innings.
int slogOverValue() {
    const int overs = GameController::match.totalOvers;
    return overs - overs * kSlogPercent / 100;
}

int ballsLeft() {
    return GameController::match.totalOvers * kBallsPerOver - GameController::battingTeam().currentMatchBalls;
}

bool testInningsComplete() {
    const MatchProgress& match = GameController::match;
    const TeamInfo& team = GameController::battingTeam();
    // TargetToChase is here the bare difference between the sides, so drawing level does not win;
    // a difference of 100 takes 101 runs. The limited-overs test below ends the chase on reaching
    // its target.
    const bool won = match.currentInnings == kFourthInnings && inningsRuns() > match.TargetToChase;
    return won || inningsWickets() >= match.totalWickets ||
           GameController::ofTestInnings(team.isDeclared1, team.isDeclared2);
}

}  // namespace

void SetTeamIndex() {
    MatchProgress& match = GameController::match;
    const MatchSetup& setup = GameController::setup;
    const bool userBats = userBatsThisInnings();
    match.BattingTeamIndex = userBats ? setup.myTeamIndex : setup.opponentTeamIndex;
    match.BowlingTeamIndex = userBats ? setup.opponentTeamIndex : setup.myTeamIndex;
    // Needs BowlingTeamIndex from the line above, otherwise the keeper would come from the side
    // that bowled before.
    match.wickerKeeperIndex = GameController::bowlingTeam().KeeperIndex;
    match.totalOvers = oversOfTheInnings();
    match.totalWickets = GameController::rules().wicketsPerInnings;
    // Records who batted, because SetTargetToWin later goes back over these entries to tell whose
    // runs were whose.
    if (GameController::rules().eachSideBatsTwice()) {
        GameController::testMatch.BattingTeam.at(match.currentInnings) = match.BattingTeamIndex;
        GameController::testMatch.BowlingTeam.at(match.currentInnings) = match.BowlingTeamIndex;
    }
}

// In a test match currentMatchScores keeps growing over both innings, so the figure of this
// innings comes from the TM pair.
int inningsRuns() {
    const TeamInfo& team = GameController::battingTeam();
    if (!GameController::rules().eachSideBatsTwice()) return team.currentMatchScores;
    return GameController::ofTestInnings(team.TMcurrentMatchScores1, team.TMcurrentMatchScores2);
}

int inningsWickets() {
    const TeamInfo& team = GameController::battingTeam();
    if (!GameController::rules().eachSideBatsTwice()) return team.currentMatchWickets;
    return GameController::ofTestInnings(team.TMcurrentMatchWickets1, team.TMcurrentMatchWickets2);
}

bool isChase() {
    if (GameController::rules().chasesAGivenTarget) return true;
    return GameController::match.currentInnings == 1 && !GameController::rules().eachSideBatsTwice();
}

bool hasOneInnings() {
    return GameController::rules().innings == 1;
}

bool isLastInnings() {
    return GameController::match.currentInnings > 0 || hasOneInnings();
}

bool CheckForInningsComplete() {
    // Must come first: where an innings has no end, neither balls, wickets nor target may close
    // it.
    if (!GameController::rules().inningsEnds) return false;
    if (GameController::rules().eachSideBatsTwice()) return testInningsComplete();
    const MatchProgress& match = GameController::match;
    return (isChase() && inningsRuns() >= match.TargetToChase) || ballsLeft() <= 0 ||
           inningsWickets() >= match.totalWickets;
}

void refreshRates() {
    MatchProgress& match = GameController::match;
    const TeamInfo& team = GameController::battingTeam();
    // Whole overs only, so a 20-over power play lasts through ball 36: after it 6 < 6 is false.
    const int oversBowled = team.currentMatchBalls / kBallsPerOver;
    match.PowerPlay = oversBowled < powerPlayOvers();
    match.SlogOvers = oversBowled >= slogOverValue();
    if (team.currentMatchBalls > 0) {
        // Integer division drops the fraction: 50 runs off 40 balls is 300 / 40 = 7. Before the
        // first ball there is nothing to divide by, and RunRate keeps its value.
        const int wholeRunsAnOver = team.currentMatchScores * kBallsPerOver / team.currentMatchBalls;
        match.RunRate = static_cast<float>(wholeRunsAnOver);
    }
    if (match.currentInnings == 1 && ballsLeft() > 0) {
        // With 51 to get off 36 balls this is 306 / 36 = 8. Once no balls are left, the last rate
        // stays.
        const int wholeRunsAnOver = (match.TargetToChase - team.currentMatchScores) * kBallsPerOver / ballsLeft();
        match.ReqRunRate = static_cast<float>(wholeRunsAnOver);
    }
}

void SetTargetToWin() {
    MatchProgress& match = GameController::match;
    int lead = 0;
    // Not the innings in progress: its runs count toward the target, and must not move it.
    for (int innings = 0; innings < match.currentInnings; ++innings) {
        const int teamIndex = GameController::testMatch.BattingTeam.at(innings);
        const TeamInfo& team = GameController::team(teamIndex);
        // Innings 0 and 1 hold each side's first score, innings 2 and 3 the second.
        const int runs = innings < kTestInningsCount / 2 ? team.TMcurrentMatchScores1 : team.TMcurrentMatchScores2;
        lead += teamIndex == match.BattingTeamIndex ? runs : -runs;
    }
    // Say the others made 300 and 200 and the side now batting 400: -300 + 400 - 200 = -100, so
    // the target is 100.
    match.TargetToChase = std::abs(lead);
}

void SetFielders() {
    MatchProgress& match = GameController::match;
    const TeamInfo& team = GameController::bowlingTeam();
    match.FieldersArray = {team.KeeperIndex};
    for (int player = 0; player < team.playerCount(); ++player) {
        if (player != team.KeeperIndex && player != match.CurrentBowlerIndex) match.FieldersArray.push_back(player);
    }
    // Cuts or pads the list so that the bowler lands in the last slot of a full side whatever the
    // team's size. Catcher numbers are slots in this list.
    match.FieldersArray.resize(kPlayersPerSide - 1);
    match.FieldersArray.push_back(match.CurrentBowlerIndex);
}

}  // namespace cricket::rules
