/*
 * Shows the bowling figures and runs the choice of the next over's bowler. OverCompleted()
 * proposes a row and opens the choice, clicks and arrow keys change it through BowlerSelected(),
 * and leave() writes the result to the match before play goes on. Rows and players are different
 * numbers: currentBowler and lastBowlerIndex are rows, and BowlersIndexArray turns a row into the
 * player's index that the match record holds. ResetBowlingScorecard() has to fill that array
 * before a bowler can be proposed or restored.
 */
#include "match/interface/cards/BowlingScorecard.h"

#include <algorithm>

#include "data/GameController.h"
#include "data/text/Numbers.h"
#include "data/text/Text.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/shell/NavigationBack.h"
#include "match/interface/AdBreaks.h"
#include "match/interface/cards/Figures.h"
#include "match/interface/pause/PauseGameScreen.h"
#include "match/interface/summaries/AfterOverSummary.h"
#include "match/interface/trajectory/BallSimulationManager.h"
#include "match/rules/GameMode.h"
#include "match/rules/scoring/BowlingAttack.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

/// With more bowlers than this the computer's captain has overs to spare, and forces nobody.
constexpr int kSmallestAttack = 5;

// Collects the indices of players with a bowling style, in team order. A player's place in the
// result is his row on the card.
std::vector<int> bowlersOf(const TeamInfo& team) {
    std::vector<int> bowlers;
    for (int index = 0; index < team.playerCount(); ++index) {
        if (!team.player(index).BowlerList.Style.empty()) bowlers.push_back(index);
    }
    return bowlers;
}

void drawFigures(const BowlingScorecarBowlerDetail& row, const PlayerInfo& player) {
    const BowlerInfo& bowling = player.BowlerList;
    row.Name.setText(toUpper(player.ScoreboardName));
    row.Type.setText(GetBowlerType(bowling));
    row.Overs.setText(oversText(bowling.BallsBowled));
    row.Maiden.setText(std::to_string(bowling.Maiden));
    row.Runs.setText(std::to_string(bowling.RunsGiven));
    row.Wickets.setText(std::to_string(bowling.Wicket));
    row.ERate.setText(GetEconRate(bowling));
}

}  // namespace

BowlingScorecard::BowlingScorecard(Widgets widgets) : widgets_(std::move(widgets)) {
    widgets_.frame.scorecard.hide();
    widgets_.frame.ContinueBtn.onClick = [this] { Continue(); };
    // Back shares Continue's handler, because leave() works out for itself where to go.
    widgets_.frame.BackBtn.onClick = [this] { Continue(); };
    widgets_.swapBtn.onClick = [this] { SwapScorecard(); };
    for (int row = 0; row < std::ssize(widgets_.bowlerDetail); ++row) {
        widgets_.bowlerDetail[row].ClickBtn.onClick = [this, row] { BowlerSelected(row); };
    }
}

void BowlingScorecard::update() {
    if (!widgets_.frame.scorecard.visible()) return;
    if (input().keyPressed(Key::Up)) stepChoice(-1);
    if (input().keyPressed(Key::Down)) stepChoice(1);
}

void BowlingScorecard::Hide(bool hidden) {
    // Cleared on opening and on closing, so the card starts with the fielding side; while the
    // other team shows, the user can't choose.
    showsOtherTeam_ = false;
    if (hidden) {
        widgets_.frame.scorecard.hide();
        return;
    }
    NavigationBack::enterPage("bowlingSC", nullptr);
    // The keyboard can lead here past the over's summary.
    AfterOverSummary::instance()->HideMe();
    widgets_.frame.open();
    UpdateScorecard();
}

void BowlingScorecard::Continue() {
    // exchange() returns the old value: the first call finds false and goes on, a second finds
    // true and stops. The flag also freezes the choice until leave() clears it.
    if (std::exchange(leaving_, true)) return;
    afterAdBreak([this] { leave(); });
}

void BowlingScorecard::leave() {
    leaving_ = false;
    Hide(true);
    // A browsed card returns before the match record is touched.
    if (cardIsBrowsed()) {
        leaveBrowsedCard();
        return;
    }
    // BowlerSelected() changes only the row, so this is where the user's own pick reaches the
    // match. With rows for players 6, 8 and 10, row 1 stores 8.
    if (currentBowler) GameController::match.CurrentBowlerIndex = BowlersIndexArray[*currentBowler];
    BallSimulationClicked();
}

void BowlingScorecard::BallSimulationClicked() {
    PauseGameScreen::instance()->Hide(true);
    MatchController::instance()->EnableAllSkinRenderers(true);
    BallSimulationManager& view = *BallSimulationManager::instance();
    if (view.CanShowBallSimulation()) {
        view.StartBallSimulation();
    } else {
        view.BallSimulationSkipped();
    }
}

void BowlingScorecard::UpdateScorecard() {
    // Swapping exchanges both roles, so the totals are those of the side that faced the bowlers on
    // show. The attack below is still the fielding side's, which is why stateOf() leaves rows
    // plain while the other team shows.
    const TeamInfo& bowling = showsOtherTeam_ ? GameController::battingTeam() : GameController::bowlingTeam();
    const TeamInfo& batting = showsOtherTeam_ ? GameController::bowlingTeam() : GameController::battingTeam();
    widgets_.frame.showTeams(bowling, batting);
    widgets_.frame.showTotals(batting, '-');
    widgets_.choicePrompt.setVisible(userIsChoosing());

    const std::vector<int> bowlers = bowlersOf(bowling);
    const BowlingAttack fielding = attack();
    // Goes over the card's rows, not the bowlers, so that rows without a bowler are blanked.
    for (int index = 0; index < std::ssize(widgets_.bowlerDetail); ++index) {
        const BowlingScorecarBowlerDetail& row = widgets_.bowlerDetail[index];
        row.Highlight(stateOf(fielding, index));
        row.ClickBtn.setVisible(userIsChoosing() && isAvailable(fielding, index));
        if (index < std::ssize(bowlers)) {
            drawFigures(row, bowling.player(bowlers[index]));
        } else {
            clearLabels({&row.Name, &row.Type, &row.Overs, &row.Maiden, &row.Runs, &row.Wickets, &row.ERate});
        }
    }
}

void BowlingScorecard::SwapScorecard() {
    showsOtherTeam_ = !showsOtherTeam_;
    UpdateScorecard();
}

void BowlingScorecard::ResetBowlingScorecard() {
    BowlersIndexArray = bowlersOf(GameController::bowlingTeam());
    currentBowler.reset();
    lastBowlerIndex.reset();
    // Closed together with the clearing of currentBowler, because an open choice promises that
    // there is one.
    choiceIsOpen_ = false;
    UpdateScorecard();
}

void BowlingScorecard::RestartGame() {
    // The match record holds a player's index, which is turned back into a row here: with players
    // 6, 8 and 10, a stored 8 gives row 1. If it isn't found, currentBowler stays as it was.
    const auto found = std::ranges::find(BowlersIndexArray, GameController::match.CurrentBowlerIndex);
    if (found != BowlersIndexArray.end()) currentBowler = static_cast<int>(found - BowlersIndexArray.begin());
    UpdateScorecard();
}

void BowlingScorecard::OverCompleted() {
    if (BowlersIndexArray.empty()) return;
    // Must be taken before a new bowler is set, since attack() passes it on as the last bowler.
    lastBowlerIndex = currentBowler;

    const BowlingAttack fielding = attack();
    const int completedOvers = GameController::battingTeam().currentMatchBalls / kBallsPerOver;
    // The user's side is checked for a forced bowler whatever its size, the computer's only with
    // five bowlers or fewer. With six, the computer goes straight to a proposal.
    const bool mayBeForced = fielding.size() <= kSmallestAttack || GameController::userBowls();
    const std::optional<int> forced = mayBeForced ? forcedBowler(fielding) : std::nullopt;
    currentBowler = forced ? *forced : proposeBowler(fielding, completedOvers, playRandom());
    choiceIsOpen_ = true;
    choiceIsForced_ = forced.has_value();
    // The proposal is recorded at once, so it stands if the user picks nobody.
    GameController::match.CurrentBowlerIndex = BowlersIndexArray[*currentBowler];
    UpdateScorecard();
}

void BowlingScorecard::BowlerSelected(int index) {
    // Clicks and keys both end here, so this one test guards the choice.
    if (!userIsChoosing() || !isAvailable(attack(), index)) return;
    currentBowler = index;
    UpdateScorecard();
}

void BowlingScorecard::stepChoice(int direction) {
    if (!userIsChoosing()) return;
    const BowlingAttack fielding = attack();
    // Skips rows that may not bowl and doesn't wrap round: from row 1 with row 2 barred, Down
    // lands on row 3, and with nobody further on nothing changes. Reading currentBowler needs no
    // test, because the choice opens only after one is set.
    for (int row = *currentBowler + direction; row >= 0 && row < fielding.size(); row += direction) {
        if (isAvailable(fielding, row)) return BowlerSelected(row);
    }
}

void BowlingScorecard::ContinueSelected() {
    // choiceIsForced_ can keep its value, as it counts only while the choice is open and
    // OverCompleted() sets it again.
    choiceIsOpen_ = false;
}

void BowlingScorecard::InningsCompleted() {
    choiceIsOpen_ = false;
    UpdateScorecard();
}

// Built afresh on each call from the current records. ballsBowled follows BowlersIndexArray, so a
// position in the attack is also a row on the card.
BowlingAttack BowlingScorecard::attack() const {
    BowlingAttack fielding{.lastBowler = lastBowlerIndex,
                           .oversInInnings = GameController::selectedOvers(),
                           .oversChoice = GameController::setup.oversSelectedIndex,
                           .quotaApplies = GameController::rules().limitedOvers};
    for (int player : BowlersIndexArray) {
        fielding.ballsBowled.push_back(GameController::bowlingTeam().player(player).BowlerList.BallsBowled);
    }
    return fielding;
}

bool BowlingScorecard::userIsChoosing() const {
    return choiceIsOpen_ && GameController::userBowls() && !showsOtherTeam_ && !leaving_ && !cardIsBrowsed();
}

bool BowlingScorecard::isAvailable(const BowlingAttack& attack, int row) const {
    if (row < 0 || row >= attack.size()) return false;
    // The current bowler's row is available even if mayBowl() would refuse it. While a forced
    // choice is open it is the only one, so the user can't move off it.
    return row == currentBowler || (attack.mayBowl(row) && !(choiceIsOpen_ && choiceIsForced_));
}

RowState BowlingScorecard::stateOf(const BowlingAttack& attack, int row) const {
    const bool inningsIsOn = !showsOtherTeam_ && !GameMode::instance()->status().inningsCompleted;
    if (!inningsIsOn || row >= attack.size()) return RowState::Plain;
    // Tested before availability, which is also true for the current bowler and would leave his
    // row plain.
    if (row == currentBowler) return RowState::Current;
    return isAvailable(attack, row) ? RowState::Plain : RowState::Spent;
}

}  // namespace cricket
