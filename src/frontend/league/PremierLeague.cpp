/*
 * Runs the league page: a row of fixture cards, and a button that leads to the next match or,
 * after the last, to the play-offs. The number of matches on record drives the page, since it is
 * also the index of the next fixture. `DisplaySeriesInfo` redraws everything from a fresh `League`
 * each time the page is shown. `PlayMatch` then picks between resuming, starting and offering
 * tickets.
 */
#include "frontend/league/PremierLeague.h"

#include <utility>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "frontend/economy/PaymentProcess.h"
#include "frontend/economy/Store.h"
#include "frontend/economy/TemporaryStore.h"
#include "frontend/league/InCompleteMatchTwo.h"
#include "frontend/league/PremierLeaguePlayOff.h"
#include "frontend/league/PremierLeaguePointsTable.h"
#include "frontend/league/SavedFixture.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/setup/PlayingXI.h"
#include "frontend/shell/MainPage.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/Popups.h"
#include "frontend/tournament/League.h"
#include "services/RatePrompt.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {
namespace {

/// "You WON" or "KES WON": the margin follows.
constexpr std::size_t kVerdictLength = 7;

// A result of "You WON by 12 runs" is split into "You WON" and " by 12 runs". For a tie both
// labels are emptied, so that no text from an earlier drawing stays.
void showResult(const PremierLeagueMatchInfo& card, const SeasonRecord::Match& match) {
    const bool tied = match.winner == SeasonRecord::kNoWinner;
    const std::string_view result = tied ? std::string_view{} : match.result;
    card.matchTieGO.setVisible(tied);
    card.wonMark.setVisible(match.winner == GameController::setup.myTeamIndex);
    card.matchResult.setText(result.substr(0, kVerdictLength));
    // `substr` throws when the start lies past the end, so a text shorter than the verdict, or the
    // empty one of a tie, is cut at its own length.
    card.wonBy.setText(result.substr(std::min(kVerdictLength, result.size())));
}

void showInvitation(const PremierLeagueMatchInfo& card) {
    const bool saved = fixtureIsSaved();
    const int fee = PaymentProcess::amountDue();
    card.playText.setText(saved ? "CONTINUE" : "PLAY NOW");
    // A saved match is resumed without paying, so its price is hidden, as is a fee of 0.
    card.amount.setVisible(!saved && fee > 0);
    card.ticketAmount.setText(std::to_string(fee));
}

}  // namespace

PremierLeague::PremierLeague(Widgets widgets) : widgets_(std::move(widgets)) {
    HideMe();
    widgets_.Playnow.onClick = [this] { PlayMatch(); };
    // The cards copy the handler, so it has to be set on `Playnow` first. Whichever button is
    // used, the next fixture is the one played.
    for (const PremierLeagueMatchInfo& card : widgets_.matchInfo) card.playButton.onClick = widgets_.Playnow.onClick;
    widgets_.ContinueBtn.onClick = [this] { Continue(); };
    widgets_.pointsTableButton.onClick = [] { PremierLeaguePointsTable::instance()->ShowMe(); };
    widgets_.resetTournament.onClick = InCompleteMatchTwo::showMe;
    widgets_.backButton.onClick = [this] { BackSelected(); };
}

void PremierLeague::ShowMe() {
    // Selected before anything is drawn, because the fee on the next card depends on the mode.
    GameController::setup.PlayModeSelected = PlayMode::PremierLeague;
    NavigationBack::enterPage("PremierLeague", [this] { BackSelected(); });
    MainPage::instance()->Hideme();
    widgets_.pageTitleText.setText(titleOf(PlayMode::PremierLeague));
    DisplaySeriesInfo();
    widgets_.holder.show();
    RatePrompt::showIfDue();
}

void PremierLeague::HideMe() {
    widgets_.holder.hide();
}

void PremierLeague::openStore() {
    HideMe();
    Store::instance()->ShowMe([this] { ShowMe(); });
}

void PremierLeague::DisplaySeriesInfo() {
    League league;
    // Runs before the record is read, so that the cards and the `finished` checks below see its
    // outcome.
    league.checkForLeagueMatchCompletion();
    const RoundRobin& season = league.leagueStage();
    for (std::size_t match = 0; match < widgets_.matchInfo.size(); ++match) showCard(match, season);
    // With 3 matches played this centres card 3, titled "MATCH 4". With all 9 played the index
    // would be one past the end, so it stops at the last card. There must be at least one card, or
    // the subtraction wraps round.
    SnapTo(std::min(season.record().matches.size(), widgets_.matchInfo.size() - 1));

    widgets_.topPanel.showName(GameController::myTeam());
    widgets_.BottomPanelText.setText(
        toUpper(fmt::format("{} VS {}", GameController::myTeam().teamName, GameController::opponentTeam().teamName)));
    widgets_.BottomPanelText.setVisible(!season.finished());
    widgets_.Playnow.setVisible(!season.finished());
    widgets_.PlayoffsText.setVisible(season.finished());
    widgets_.ContinueBtn.setVisible(season.finished());
}

void PremierLeague::showCard(std::size_t match, const RoundRobin& season) const {
    const PremierLeagueMatchInfo& card = widgets_.matchInfo[match];
    const std::vector<SeasonRecord::Match>& played = season.record().matches;
    card.matchNoText.setText(fmt::format("MATCH {}", match + 1));
    card.myTeam.showAbbreviation(GameController::myTeam());
    // `at` throws if there are more cards than fixtures in the team's list.
    card.opponent.showAbbreviation(GameController::team(GameController::myTeam().MatchList.at(match).teamID));
    // With 3 matches played, cards 0 to 2 show results, card 3 invites to play and the rest wait.
    // The three conditions exclude each other, so exactly one panel is visible.
    card.playedGameGO.setVisible(match < played.size());
    card.playNowGO.setVisible(match == played.size());
    card.yetToPlayGO.setVisible(match > played.size());
    if (match < played.size()) showResult(card, played[match]);
    if (match == played.size()) showInvitation(card);
}

void PremierLeague::SnapTo(std::size_t match) const {
    const Widget& card = widgets_.matchInfo[match].card;
    // Puts the middle of the card in the middle of the view. A card 300 wide at 1000 in a view 800
    // wide gives 1000 - 250 = 750, and 750 + 400 is the card's centre, 1150.
    widgets_.scrollView.scrollTo(card.position().x + (card.size().x - widgets_.scrollView.size().x) / 2);
}

// The saved match is tried first, so resuming it needs no tickets. Enough tickets only open the
// team page, as nothing is charged here. Otherwise the user is offered the smallest pack, or told
// of the shortage when holding fewer than its 250 coins.
void PremierLeague::PlayMatch() {
    constexpr std::size_t kSmallestPack = 0;
    if (fixtureIsSaved()) {
        // The failed resume has changed what the next card should say, so the cards are drawn
        // again.
        if (!resumeSavedFixture()) return DisplaySeriesInfo();
        HideMe();
    } else if (balanceOf(Currency::Tickets) >= PaymentProcess::amountDue()) {
        HideMe();
        PlayingXI::instance()->ShowMe();
    } else if (balanceOf(Currency::Coins) < Store::CoinsPrice[kSmallestPack]) {
        MainPage::instance()->showShortage(Currency::Tickets);
    } else {
        TemporaryStore::instance()->ShowMe(kSmallestPack);
    }
}

void PremierLeague::Continue() {
    HideMe();
    // The call does more than delete: its result decides whether the user goes on to the
    // play-offs.
    if (League().DeleteLeagueInfo()) return PremierLeaguePlayOff::instance()->ShowMe();

    // Only a table that had to be rebuilt can leave the user outside the top four this late.
    setFlag(keysOf(PlayMode::PremierLeague).teamChosen, false);
    MainPage::instance()->ShowMe();
    Popups::instance()->showNotice("KNOCKED OUT", "Your team finished outside the top four.");
}

void PremierLeague::BackSelected() {
    TarvikAdManager::Instance()->ShowInterstitial();
    HideMe();
    MainPage::instance()->ShowMe();
}

}  // namespace cricket
