/*
 * Shows the scorecard of the finished match and offers the ways on from it. showMe fills the card
 * from the two teams in GameController and settles which side the ceremony honours, which
 * TrophyCeremany later asks for. From there the user can open a full scorecard, leave at once, or
 * go on to the ceremony. Leaving at once books the result here, while on the ceremony's path
 * GameOverDisplay does it.
 */
#include "frontend/results/MatchSummary.h"

#include <utility>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Numbers.h"
#include "data/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/results/BestPlayers.h"
#include "frontend/results/GameOverScreen.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/PageNames.h"
#include "match/interface/cards/BattingScorecard.h"
#include "match/interface/cards/BowlingScorecard.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

std::string resultLine(const MatchOutcome& outcome) {
    // The tie is dealt with first because the sentence below needs a winner and a margin.
    if (outcome.tied()) return "Match Tied";
    return fmt::format("{} won the match by {}", outcome.won() ? "You" : GameController::opponentTeam().teamName,
                       outcome.margin(GameController::match.totalWickets).text());
}

std::string GetScore(const TeamInfo& team) {
    return fmt::format("{}/{} in {} Overs", team.currentMatchScores, team.currentMatchWickets,
                       oversText(team.currentMatchBalls));
}

// An unbeaten 45 from 30 balls reads "45*(30)", and the same innings ended by a wicket "45(30)".
// The star depends on the exact status text "not out".
std::string battingFigures(const PlayerInfo& player) {
    const BatsmenInfo& batting = player.BatsmanList;
    return fmt::format("{}{}({})", batting.RunsScored, batting.Status == "not out" ? "*" : "", batting.BallsPlayed);
}

// Wickets come first: three for 24 reads "3-24".
std::string bowlingFigures(const PlayerInfo& player) {
    return fmt::format("{}-{}", player.BowlerList.Wicket, player.BowlerList.RunsGiven);
}

// With no player to show, both labels are blanked and `figuresOf` isn't called, so the formatters
// can take a reference.
void show(const MatchSummary::Performer& row, const PlayerInfo* player, std::string (*figuresOf)(const PlayerInfo&)) {
    row.name.setText(player ? player->ScoreboardName : "");
    row.figures.setText(player ? figuresOf(*player) : "");
}

// One innings needs both teams: its best bowler comes from the side that was in the field.
void SetTeamInfo(const MatchSummary::Innings& innings, const TeamInfo& batting, const TeamInfo& bowling) {
    innings.team.showName(batting);
    innings.shortName.setText(toUpper(batting.abbrevation));
    innings.score.setText(GetScore(batting));
    show(innings.batsman, bestBatsman(batting), battingFigures);
    show(innings.bowler, bestBowler(bowling), bowlingFigures);
}

}  // namespace

MatchSummary::MatchSummary(const Widgets& widgets) : widgets_(widgets) {
    hideMe();
    widgets_.homeButton.onClick = [this] { btnSelected(Choice::Leave); };
    widgets_.battingCardButton.onClick = [this] { btnSelected(Choice::BattingCard); };
    widgets_.bowlingCardButton.onClick = [this] { btnSelected(Choice::BowlingCard); };
    widgets_.swapButton.onClick = [this] { SwapScorecard(); };
    widgets_.nextBtn.onClick = [this] { ShowMatchCeremony(); };
}

void MatchSummary::showMe() {
    NavigationBack::instance()->deviceBack = nullptr;
    // This must come before ChangeFieldersToWinningTeam, as it sets `ismyTeamWin_`.
    DisPlayResult();
    widgets_.holder.show();
    GameMode::instance()->PlayGameSound("MatchComplete");
    MatchController::instance()->ChangeFieldersToWinningTeam(ismyTeamWin_);
}

void MatchSummary::hideMe() {
    widgets_.holder.hide();
}

// Only fills the card; unlike GameOverScreen's method of the same name, it books nothing and can
// be repeated.
void MatchSummary::DisPlayResult() {
    const TeamInfo& mine = GameController::myTeam();
    const TeamInfo& opponent = GameController::opponentTeam();
    // If the user batted first, his team goes into slot 0 and the opponent into 1 - 0 = 1;
    // otherwise the two change places.
    const std::size_t myInnings = GameController::setup.meFirstBatting ? 0 : 1;
    SetTeamInfo(widgets_.innings[myInnings], mine, opponent);
    SetTeamInfo(widgets_.innings[1 - myInnings], opponent, mine);
    widgets_.MatchResultTxt.setText(resultLine(MatchOutcome::current()));

    const TeamInfo& honoured = honouredTeam(mine, opponent);
    const PlayerInfo* best = GetManOfTheMatch(honoured);
    // Comparing addresses is enough, as honouredTeam returns one of the two references it was
    // given. After a tie this can be true although the user didn't win.
    ismyTeamWin_ = &honoured == &mine;
    widgets_.manOfTheMatch.setText(best ? fmt::format("Man of the Match: {} ({})", best->PlayerName, honoured.teamName)
                                        : "");
}

void MatchSummary::btnSelected(Choice choice) {
    GameMode::instance()->UpdateAction(InterfacePhase::None);
    hideMe();
    switch (choice) {
        case Choice::Leave: return quitGame();
        case Choice::BattingCard: return BattingScorecard::instance()->Hide(false);
        case Choice::BowlingCard: return BowlingScorecard::instance()->Hide(false);
    }
}

void MatchSummary::quitGame() {
    // The result has to be booked before the match is left, since this way skips GameOverDisplay.
    // The landing page is then opened even if the tournament goes on.
    GameOverScreen::instance()->DisPlayResult();
    GameController::menu.screenToDisplay = screen::kLandingPage;
    GameMode::instance()->GameQuitted();
}

void MatchSummary::SwapScorecard() {
    std::swap(widgets_.innings[0].team.flag.texture, widgets_.innings[1].team.flag.texture);
}

void MatchSummary::ShowMatchCeremony() {
    // The scene takes several frames to load. Hiding this button and blocking the rest of the card
    // keeps a second click from loading it twice, and keeps the user from leaving meanwhile.
    widgets_.nextBtn.hide();
    widgets_.holder.setInteractable(false);
    start(LoadCeremonySceneAsync());
}

Sequence MatchSummary::LoadCeremonySceneAsync() {
    // Additive loading keeps the match scene, whose fielders and camera the ceremony goes on to
    // use.
    const std::shared_ptr<SceneLoad> load = scenes().loadAsync("Ceremony", LoadMode::Additive);
    while (!load->done) co_await nextFrame();
    // The card stays up until the load is done, so it covers the wait.
    hideMe();
    MatchController::instance()->SetCeremonyFielders();
    MatchController::instance()->ShowCeremonyCemera();
    GameMode::instance()->PlayComentary("Winning");
}

}  // namespace cricket
