/*
 * Turns what happens in a match into JSON lines for the sink and has the audit check the books.
 * The owner calls update after each step, which polls for a match starting, a ball coming into
 * play and the match completing; the rules call ballBooked and ballTakenBack once beginMatch has
 * registered the log with them. Both routes share ballStart_, which update sets and ballBooked
 * clears. Lines are written before the audit is asked, so the output includes the ball whose books
 * were wrong.
 */
#include "autoplay/match/MatchLog.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "autoplay/Session.h"
#include "data/GameController.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket::autoplay {
namespace {

// In the order of `Contact`.
constexpr std::array<std::string_view, 4> kContacts{"none", "bat", "pad", "stumps"};

double toHundredths(double seconds) {
    return std::round(seconds * 100) / 100;
}

// A held wicket isn't in the team's total yet, so the caller adds it: with 3 down and one held,
// the line says 4.
Line scoreLine(int wicketsHeld = 0) {
    const TeamInfo& team = GameController::battingTeam();
    return {{"runs", team.currentMatchScores},
            {"wickets", team.currentMatchWickets + wicketsHeld},
            {"balls", team.currentMatchBalls}};
}

Line resultLine(const BallResult& result) {
    return {{"validBall", result.validBall},
            {"canCountBall", result.canCountBall},
            {"runsScored", result.runsScored},
            {"extraRun", result.extraRun},
            {"batsmanID", result.batsmanID},
            {"isWicket", result.isWicket},
            {"wicketType", static_cast<int>(result.wicketType)},
            {"bowlerID", result.bowlerID},
            {"catcherID", result.catcherID},
            {"batsmanOut", result.batsmanOut},
            {"isBoundary", result.isBoundary}};
}

/// The lists run over the whole squads, so that a ball's `batsmanID` and `bowlerID` index them.
Line inningsLine(Side side) {
    const TeamInfo& batting = side == Side::User ? GameController::myTeam() : GameController::opponentTeam();
    const TeamInfo& bowling = side == Side::User ? GameController::opponentTeam() : GameController::myTeam();
    Line line{{"battingBy", toText(side)},
              {"runs", batting.currentMatchScores},
              {"wickets", batting.currentMatchWickets},
              {"balls", batting.currentMatchBalls},
              {"extras", batting.currentMatchExtras}};
    for (const PlayerInfo& player : batting.PlayerList) {
        line["batsmen"].push_back({{"runs", player.BatsmanList.RunsScored}, {"balls", player.BatsmanList.BallsPlayed}});
    }
    for (const PlayerInfo& player : bowling.PlayerList) {
        const BowlerInfo& bowler = player.BowlerList;
        line["bowlers"].push_back(
            {{"runs", bowler.RunsGiven}, {"balls", bowler.BallsBowled}, {"wickets", bowler.Wicket}});
    }
    return line;
}

}  // namespace

// The rules can outlive the log, and would go on calling it through the pointer that beginMatch
// gave them. rules_ is empty if no match was ever noticed.
MatchLog::~MatchLog() {
    if (rules_) rules_->setScoreListener(nullptr);
}

void MatchLog::update() {
    GameMode* rules = GameMode::instance();
    // A match has no score until it has started.
    if (!rules || rules->status().ScoreStr.empty()) return;
    // Another match is told by another GameMode object, so beginMatch runs once for each and not
    // on every step.
    if (rules != rules_.get()) beginMatch(*rules);
    reviews_.update();
    // Only the first step that sees the ball in play sets its start; later steps leave it alone
    // until ballBooked takes it.
    if (!ballStart_ && rules->status().ballInPlay) {
        ballStart_ = clock().realNow();
        session_.progressed();
    }
    // playing_ keeps the match line from being written again on later steps, or after a caller has
    // ended the match itself.
    if (playing_ && GameController::match.gameCompleted) endMatch();
}

void MatchLog::beginMatch(GameMode& rules) {
    rules_ = rules;
    rules.setScoreListener(this);
    playing_ = true;
    audit_ = {};
    ballStart_.reset();
    matchStart_ = clock().realNow();
    wallStart_ = std::chrono::steady_clock::now();
    session_.progressed();
    if (GameController::setup.GameStartsFromSave) {
        sink_({{"event", "resume"}, {"innings", GameController::match.currentInnings}, {"score", scoreLine()}});
    }
}

void MatchLog::ballBooked(const PlayedBall& ball, bool wicketHeld) {
    const MatchController& field = *MatchController::instance();
    const double now = clock().realNow();
    // The exchange empties ballStart_ for the next ball, and a ball that was never seen in play
    // gets 0 seconds. One that is both a wide and a no-ball is marked as a no-ball alone.
    Line line{{"event", "ball"},
              {"seed", session_.seed()},
              {"innings", GameController::match.currentInnings},
              {"battingBy", toText(GameController::battingSide())},
              {"shot", field.shotPlayed()},
              {"contact", kContacts.at(static_cast<std::size_t>(field.contact()))},
              {"wide", ball.wide && !ball.noBall},
              {"noBall", ball.noBall},
              {"freeHit", ball.freeHit},
              {"seconds", toHundredths(now - std::exchange(ballStart_, std::nullopt).value_or(now))}};
    line.update(resultLine(ball.result));
    line["score"] = scoreLine(wicketHeld ? 1 : 0);
    if (std::optional<Line> review = reviews_.takeForBall(ball.wicket())) {
        line["review"] = std::move(*review);
        if (const auto problem = ReviewWatch::problemAfterReview()) session_.fail(*problem);
    }
    sink_(line);
    session_.progressed();
    check(audit_.ballBooked(ball));
}

void MatchLog::ballTakenBack() {
    sink_({{"event", "rebowl"}});
    check(audit_.ballTakenBack());
}

void MatchLog::endMatch() {
    playing_ = false;
    Line innings = Line::array();
    // After the first innings, the side now bowling has already batted, so its line goes first and
    // the list follows the order of play. During innings 0 the list holds the batting side alone.
    if (GameController::match.currentInnings > 0) innings.push_back(inningsLine(GameController::bowlingSide()));
    innings.push_back(inningsLine(GameController::battingSide()));
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart_;
    sink_({{"event", "match"},
           {"seed", session_.seed()},
           {"mode", static_cast<int>(GameController::mode())},
           {"overs", GameController::match.totalOvers},
           {"gameSeconds", toHundredths(clock().realNow() - matchStart_)},
           {"wallSeconds", std::round(wall.count() * 1000) / 1000},
           {"innings", innings}});
    session_.progressed();
    check(Audit::matchEnded());
}

// Under Laws::Assumed the audit is still called, but what it finds is dropped here.
void MatchLog::check(const std::optional<std::string>& problem) const {
    if (problem && laws_ == Laws::Audited) session_.fail("the books are wrong: " + *problem);
}

}  // namespace cricket::autoplay
