/*
 * Books each ball into the teams, the bowler, the over and the match, and can undo it. A ball runs
 * from openBall, which takes a snapshot, through score to closeBall; a wicket is booked by
 * WicketBall between those two, or parked by holdWicket until it is decided. takeBack restores the
 * snapshot instead. save copies the book into AutoSave, and resume rebuilds it from there.
 */
#include "match/rules/scoring/Scorebook.h"

#include <algorithm>
#include <utility>

#include "data/GameController.h"
#include "data/teams/InningsCard.h"
#include "engine/storage/Preferences.h"
#include "match/rules/scoring/MatchFormat.h"
#include "match/rules/scoring/Milestones.h"
#include "match/rules/scoring/RewardCounters.h"
#include "match/rules/scoring/Streaks.h"

namespace cricket::rules {
namespace {

// score() steps forward before it writes, so -1 puts the first legal ball in slot 0 and the sixth
// in kLastBall.
constexpr int kBeforeFirstBall = -1;
constexpr int kLastBall = kBallsPerOver - 1;
constexpr int kByesToTheRope = 4;
constexpr const char* kWicketMark = "W";
/// The experience that a partnership has earned so far; it ends with the partnership.
constexpr const char* kPartnershipRewardKey = "partnershipXpGained";

bool inTestMatch() {
    return GameController::rules().eachSideBatsTwice();
}

BowlerInfo& bowlerOf(const BallResult& result) {
    return GameController::bowlingTeam().player(result.bowlerID).BowlerList;
}

BatsmenInfo& batsman(int index) {
    return GameController::battingTeam().player(index).BatsmanList;
}

/// The figures that must always add up.
void enter(const PlayedBall& ball) {
    const int runs = ball.totalRuns();
    const int balls = ball.result.validBall;

    TeamInfo& team = GameController::battingTeam();
    team.currentMatchScores += runs;
    team.currentMatchBalls += balls;
    team.currentMatchExtras += ball.result.extraRun;
    // The card has no column for byes: they are counted with the wides.
    (ball.noBall ? team.currentMatchNoball : team.currentMatchWideBall) += ball.result.extraRun;

    BatsmenInfo& facing = batsman(ball.result.batsmanID);
    facing.RunsScored += ball.result.runsScored;
    // The batsman's count follows canCountBall and the bowler's validBall, so the two need not
    // agree on a ball.
    facing.BallsPlayed += ball.result.canCountBall;
    if (ball.four()) ++facing.Fours;
    if (ball.six()) ++facing.Sixes;

    // Byes too are charged to the bowler.
    BowlerInfo& bowler = bowlerOf(ball.result);
    bowler.RunsGiven += runs;
    bowler.BallsBowled += balls;

    // The figures above run through the whole match; a test match also needs them by innings and
    // by day.
    if (!inTestMatch()) return;
    GameController::testMatch.ballsBowledPerDay += balls;
    GameController::ofTestInnings(team.TMcurrentMatchScores1, team.TMcurrentMatchScores2) += runs;
    GameController::ofTestInnings(team.TMcurrentMatchBalls1, team.TMcurrentMatchBalls2) += balls;
    GameController::ofTestInnings(bowler.TMRunsGiven1, bowler.TMRunsGiven2) += runs;
    GameController::ofTestInnings(bowler.TMBallsBowled1, bowler.TMBallsBowled2) += balls;
}

void changeEnds() {
    std::swap(GameController::match.StrikerIndex, GameController::match.NonStrikerIndex);
}

// Must run while the bowling side and FieldersArray are still those of the ball.
std::string dismissalText(const BallResult& wicket) {
    const std::string& bowler = GameController::bowlingTeam().player(wicket.bowlerID).ScoreboardName;
    switch (wicket.wicketType) {
        case WicketType::Bowled: return "b " + bowler;
        case WicketType::LBW: return "lbw " + bowler;
        case WicketType::Caught: {
            // For a catch, catcherID is a slot in FieldersArray, not a player number, and has to
            // be translated before it can be compared with the bowler.
            const int catcher = GameController::match.FieldersArray.at(static_cast<std::size_t>(wicket.catcherID));
            return (catcher == wicket.bowlerID ? "c & b " : "ct off b ") + bowler;
        }
        case WicketType::CaughtBehind: return "ct behind b " + bowler;
        case WicketType::Stumped: return "st, b " + bowler;
        default: return "run out";
    }
}

void creditWicket(BowlerInfo& bowler) {
    ++bowler.Wicket;
    // Counts wickets in successive balls: score() resets it on a ball without a wicket, and
    // WicketBall on a run out.
    ++bowler.WicketsInBallCount;
    if (inTestMatch()) ++GameController::ofTestInnings(bowler.TMWicket1, bowler.TMWicket2);
}

// Decides which end the new man goes to. In a run out catcherID carries the end that was broken;
// after a catch he takes strike unless the batsmen crossed; otherwise he replaces the man who is
// out at his own end.
bool newBatsmanTakesStrike(const BallResult& wicket, bool crossed) {
    if (wicket.wicketType == WicketType::RunOut) return wicket.catcherID == kRunOutAtStrikersEnd;
    if (wicket.wicketType == WicketType::Caught) return !crossed;
    return wicket.batsmanOut == GameController::match.StrikerIndex;
}

}  // namespace

BallListEntry listEntryFor(const PlayedBall& ball) {
    const auto scoreOr = [&ball](int runs) { return ball.wicket() ? kWicketMark : std::to_string(runs); };
    // The tag stands for the one-run penalty.
    if (!ball.legal()) return {scoreOr(ball.totalRuns() - 1), ball.noBall ? "nb" : "wd"};
    const bool byes = !ball.wicket() && ball.keeperMissed && ball.result.extraRun >= kByesToTheRope;
    return {scoreOr(ball.totalRuns()), byes ? "b" : " "};
}

// The batting side must be chosen before this, because both openers get their status in it.
void Scorebook::openInnings() {
    MatchProgress& match = GameController::match;
    match.StrikerIndex = 0;
    // newBatsmanIndex_ is the last man sent in, so it starts at the second opener and is raised
    // before use.
    match.NonStrikerIndex = newBatsmanIndex_ = 1;
    batsman(0).Status = batsman(1).Status = kNotOut;
    match.continousBoundaries = match.continousSixes = match.continousWickets = 0;
    over_ = {};
    preferences().deleteKey(kPartnershipRewardKey);
    openOver();
}

// Leaves the partnership and the boundary and wicket streaks alone, since they run on from one
// over to the next.
void Scorebook::openOver() {
    over_.currentBall = kBeforeFirstBall;
    over_.runsScoredInOver = over_.WicketsInOver = 0;
    MatchProgress& match = GameController::match;
    match.RunsInAOver = match.WideInAOver = match.DotInAOver = 0;
}

void Scorebook::resume() {
    over_ = AutoSave::over;
    TeamInfo& team = GameController::battingTeam();
    // With three wickets down, men 0 to 4 have come in, so the newest is 3 + 1 = 4. The limit
    // keeps the index inside the team when the last wicket has fallen.
    newBatsmanIndex_ = std::min(inningsWickets() + 1, team.playerCount() - 1);
    for (std::size_t ball = 0; ball < team.ballUpdate.size(); ++ball) {
        // The saved over is one string with one character a ball: "14W" fills three slots and
        // blanks the rest.
        team.ballUpdate[ball] = ball < over_.ballUpdate.size() ? over_.ballUpdate.substr(ball, 1) : "";
    }

    const MatchProgress& match = GameController::match;
    // Partnership figures are saved by end, not by player, so StrikerIndex and NonStrikerIndex
    // must already be restored.
    batsman(match.StrikerIndex).currPatnerShipRuns = match.strikerPartnershipRuns;
    batsman(match.StrikerIndex).currPatnerShipBalls = match.strikerPartnershipBall;
    batsman(match.NonStrikerIndex).currPatnerShipRuns = match.NonstrikerPartnershipRuns;
    batsman(match.NonStrikerIndex).currPatnerShipBalls = match.NonstrikerPartnershipBall;
    scoreMoreThanCentury(GameController::striker());
    scoreMoreThanCentury(GameController::nonStriker());
    // A held wicket falls to the batsmen who are in, who have not changed ends since the ball.
    held_ = AutoSave::heldWicket;
    // Comes last, so that the snapshot holds the restored figures.
    openBall();
}

// Has to run before anything of the ball is booked. Besides takeBack, WicketBall and closeBall use
// the snapshot to learn which two men were in when the ball was bowled.
void Scorebook::openBall() {
    before_ = {GameController::match,
               GameController::testMatch,
               GameController::battingTeam(),
               GameController::bowlingTeam(),
               over_,
               counters_};
}

void Scorebook::score(const PlayedBall& ball) {
    const BallResult& result = ball.result;
    BowlerInfo& bowler = bowlerOf(result);
    enter(ball);
    // Only a legal ball moves the over on. A wide or no-ball adds its runs but takes no slot, so
    // the over still needs six legal balls.
    if (ball.legal()) GameController::battingTeam().ballUpdate.at(++over_.currentBall) = listEntryFor(ball).score;
    over_.runsScoredInOver += ball.totalRuns();
    if (GameController::userBats()) over_.currentPartnership += ball.totalRuns();
    // A wide is not a ball faced in the partnership; a no-ball is.
    if (ball.legal() || ball.noBall) {
        batsman(result.batsmanID).currPatnerShipRuns += result.runsScored;
        ++batsman(result.batsmanID).currPatnerShipBalls;
    }

    // A wicket leaves the ends as they were, because WicketBall works out the new pair from them,
    // and leaves the bowler's run of wickets to be settled there.
    if (ball.wicket()) return;
    bowler.WicketsInBallCount = 0;
    // One or three runs leave the batsmen at opposite ends; a boundary is not run.
    if (!result.isBoundary && result.runsScored % 2 == 1) changeEnds();
}

// Call it after score(): the runs and the ball are already entered, and only the dismissal waits.
// Saving at once lets a restarted game find the wicket still open.
void Scorebook::holdWicket(const PlayedBall& ball, bool crossed) {
    const BallResult& wicket = ball.result;
    held_ = HeldWicket{.vBall = wicket.validBall,
                       .bID = wicket.batsmanID,
                       .wType = static_cast<int>(wicket.wicketType),
                       .baID = wicket.bowlerID,
                       .cID = wicket.catcherID,
                       .bOut = wicket.batsmanOut,
                       .crossed = crossed};
    save();
}

// Rebuilds just enough for WicketBall to finish the job. The runs stay at zero because score() has
// booked them, so the result must not be scored again. A vBall of 0 means a wide, 1 a fair ball.
std::optional<std::pair<PlayedBall, bool>> Scorebook::heldWicket() const {
    if (!held_) return std::nullopt;
    // Only a wide or a fair ball is held: a no-ball never brings an offer.
    const BallResult wicket{.validBall = held_->vBall,
                            .canCountBall = held_->vBall,
                            .batsmanID = held_->bID,
                            .isWicket = 1,
                            .wicketType = static_cast<WicketType>(held_->wType),
                            .bowlerID = held_->baID,
                            .catcherID = held_->cID,
                            .batsmanOut = held_->bOut};
    return std::pair{PlayedBall{.result = wicket, .wide = held_->vBall == 0}, held_->crossed};
}

void Scorebook::WicketBall(const PlayedBall& ball, bool crossed) {
    // Cleared first, so that the next save no longer offers this wicket.
    held_.reset();
    const BallResult& wicket = ball.result;
    TeamInfo& team = GameController::battingTeam();
    ++team.currentMatchWickets;
    if (inTestMatch()) ++GameController::ofTestInnings(team.TMcurrentMatchWickets1, team.TMcurrentMatchWickets2);
    batsman(wicket.batsmanOut).Status = dismissalText(wicket);
    // Includes the runs of this ball, since score() has run before.
    batsman(wicket.batsmanOut).FOW = team.currentMatchScores;

    // A run out is not the bowler's wicket: it adds nothing to his figures or to the over's
    // wickets, and it breaks his sequence.
    if (wicket.wicketType == WicketType::RunOut) {
        bowlerOf(wicket).WicketsInBallCount = 0;
    } else {
        ++over_.WicketsInOver;
        creditWicket(bowlerOf(wicket));
    }

    over_.currentPartnership = 0;
    preferences().deleteKey(kPartnershipRewardKey);
    // The survivor starts a new partnership too, so both men go back to zero.
    for (const int partner : {before_.match.StrikerIndex, before_.match.NonStrikerIndex}) {
        batsman(partner).currPatnerShipRuns = batsman(partner).currPatnerShipBalls = 0;
    }
    // In a team of eleven, index 10 is the last man; after him nobody comes in and the ends stay
    // as they are.
    if (newBatsmanIndex_ < team.playerCount() - 1) sendInNextBatsman(wicket, crossed);
}

// Say 2 is on strike, 3 is at the other end and 3 came in last. If 2 is caught before they cross,
// 4 takes strike and 3 stays; if they crossed, 3 is on strike and 4 joins him.
void Scorebook::sendInNextBatsman(const BallResult& wicket, bool crossed) {
    MatchProgress& match = GameController::match;
    // Read before either index is overwritten below.
    const int survivor = wicket.batsmanOut == match.StrikerIndex ? match.NonStrikerIndex : match.StrikerIndex;
    const bool takesStrike = newBatsmanTakesStrike(wicket, crossed);
    batsman(++newBatsmanIndex_).Status = kNotOut;
    match.StrikerIndex = takesStrike ? newBatsmanIndex_ : survivor;
    match.NonStrikerIndex = takesStrike ? survivor : newBatsmanIndex_;
}

// Runs once a ball, after any wicket is booked. After a sixth legal ball openOver() must follow
// before the next ball, or a wide then would close the same over again.
void Scorebook::closeBall() {
    // Of those who batted to the ball: a man run out going for one more has still made his fifty.
    for (const int index : {before_.match.StrikerIndex, before_.match.NonStrikerIndex}) {
        markMilestones(GameController::battingTeam().player(index), counters_);
    }
    if (!overComplete()) return;
    // Total runs count here, so a wide or a bye also spoils a maiden.
    if (over_.runsScoredInOver == 0) creditMaiden();
    // With the innings over there is no next over, so the ends stay and the over is not counted.
    if (CheckForInningsComplete()) return;
    // Adds to any change made in score(): a single off the last ball swaps the ends twice, and the
    // same man keeps the strike.
    changeEnds();
    // Counted with the over's save, so that a game stopped before the next over neither loses it nor counts it twice.
    if (GameController::rules().inningsEnds) counters_.add(Counter::PerOversPlayed);
}

void Scorebook::creditMaiden() {
    BowlerInfo& bowler = GameController::bowler().BowlerList;
    ++bowler.Maiden;
    if (inTestMatch()) ++GameController::ofTestInnings(bowler.TMMaiden1, bowler.TMMaiden2);
    if (GameController::userBowls()) counters_.add(Counter::Maiden);
}

// Returns to the last openBall(). newBatsmanIndex_ is not in the snapshot, so this belongs before
// WicketBall sends a man in. AutoSave keeps the undone ball until the next save().
void Scorebook::takeBack() {
    GameController::match = before_.match;
    GameController::testMatch = before_.testMatch;
    // The sides are addressed through the snapshot's own indices, so each copy returns to the team
    // it came from.
    GameController::team(before_.match.BattingTeamIndex) = before_.batting;
    GameController::team(before_.match.BowlingTeamIndex) = before_.bowling;
    over_ = before_.over;
    // Also rewrites the stored counts, which were changed as soon as a feat was added.
    counters_.rewindTo(before_.counters);
    storeStreaks();
    held_.reset();
}

void Scorebook::save() {
    AutoSave::heldWicket = held_;
    // ballListInfo is kept up in AutoSave, not here; without this copy the assignment below would
    // overwrite it with an old one.
    over_.ballListInfo = AutoSave::over.ballListInfo;
    over_.ballUpdate.clear();
    // Joined without separators, which resume() can split only because each legal ball is one
    // character.
    for (const std::string& text : GameController::battingTeam().ballUpdate) over_.ballUpdate += text;
    AutoSave::over = over_;

    MatchProgress& match = GameController::match;
    match.strikerPartnershipRuns = batsman(match.StrikerIndex).currPatnerShipRuns;
    match.strikerPartnershipBall = batsman(match.StrikerIndex).currPatnerShipBalls;
    match.NonstrikerPartnershipRuns = batsman(match.NonStrikerIndex).currPatnerShipRuns;
    match.NonstrikerPartnershipBall = batsman(match.NonStrikerIndex).currPatnerShipBalls;
    // Last, when the partnership figures and the over are in place.
    AutoSave::SaveInGameMatch();
}

bool Scorebook::overComplete() const {
    // Stays true from the sixth legal ball until openOver() resets the count.
    return over_.currentBall == kLastBall;
}

}  // namespace cricket::rules
