/*
 * Shows both elevens and takes the user from there to the toss or the ground. ValidateTeam checks
 * the squads, then either asks through EntryFeeConfirmation or calls Continue itself; the pop-up's
 * confirm button comes back to the same Continue. From there ConfigureGameBeforeToss sets the
 * sides and shows the loading advert, which is given GoNextPage to pick the next page. Where going
 * back leads depends on the mode and the tournament stage, both read from GameController.
 */
#include "frontend/setup/PlayingXI.h"

#include <utility>

#include "data/GameController.h"
#include "data/storage/SavePlayerPrefs.h"
#include "data/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/economy/PaymentProcess.h"
#include "frontend/league/PremierLeaguePlayOff.h"
#include "frontend/setup/EntryFeeConfirmation.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/setup/SquadCheck.h"
#include "frontend/setup/TeamSelection.h"
#include "frontend/setup/TossPage.h"
#include "frontend/shell/LoadingPanel.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/Popups.h"
#include "services/ads/AdLoadingScreen.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {
namespace {

constexpr std::size_t kLongestName = 12;
constexpr std::size_t kCutName = 10;
/// A bowler who bats above this place is an all-rounder.
constexpr int kFirstTailEnder = 7;
constexpr float kAdvertSeconds = 4;

bool inKnockouts() {
    return (GameController::inMode(PlayMode::PremierLeague) &&
            GameController::league.PremierLeagueTournamentStage > 0) ||
           (GameController::inMode(PlayMode::WorldCup) && GameController::worldCup.WCTournamentStage > 0);
}

// Decides only whether to ask. Quick play and test matches go on without the pop-up, though
// chargesFee still has the test match pay.
bool feeIsConfirmedFirst() {
    const PlayMode mode = GameController::mode();
    if (mode == PlayMode::QuickPlay || mode == PlayMode::TestMatch) return false;
    return !inKnockouts() && !PaymentProcess::alreadyPaid();
}

bool chargesFee() {
    return (isTournament(GameController::mode()) && !inKnockouts()) || GameController::inMode(PlayMode::TestMatch);
}

void SetTeamIndex() {
    const MatchSetup& setup = GameController::setup;
    MatchProgress& match = GameController::match;
    // With the user batting first, innings 0 compares true with true and the user bats; innings 1
    // compares true with false, so the opponent does. Batting second reverses both.
    const bool userBats = setup.meFirstBatting == (match.currentInnings == 0);
    match.BattingTeamIndex = userBats ? setup.myTeamIndex : setup.opponentTeamIndex;
    match.BowlingTeamIndex = userBats ? setup.opponentTeamIndex : setup.myTeamIndex;
}

void GoNextPage() {
    if (hasToss(GameController::mode())) {
        TossPage::instance()->showMe();
    } else {
        GotoGroundScene();
    }
}

const TextureRef& iconFor(const PlayerInfo& player, int place, const PlayingXI::PlayerTypeImage& icons) {
    // The keeper test comes first, so a keeper who bowls still gets the keeper icon. Places count
    // from 0: a bowler at place 6 is an all-rounder, one at place 7 a bowler.
    if (player.isKeeper) return icons.keeper;
    if (!player.BowlerList.bowlingRank) return icons.batsman;
    return place < kFirstTailEnder ? icons.allRounder : icons.bowler;
}

}  // namespace

PlayingXI::PlayingXI(Widgets widgets, PlayerTypeImage icons) : widgets_(std::move(widgets)), icons_(std::move(icons)) {
    widgets_.Holder.hide();
    widgets_.backButton.onClick = [this] { Back(); };
    widgets_.continueButton.onClick = [this] { ValidateTeam(); };
}

void PlayingXI::ShowMe() {
    NavigationBack::enterPage("playingxi", [this] { Back(); });
    widgets_.opponent.panel.setVisible(hasToss(GameController::mode()));
    SetPlayingXI(widgets_.mine, GameController::myTeam());
    SetPlayingXI(widgets_.opponent, GameController::opponentTeam());
    widgets_.Holder.show();
}

void PlayingXI::SetPlayingXI(const Squad& squad, TeamInfo& team) const {
    squad.team.showName(team);
    for (int place = 0; const PlayingXIPlayerInfo& row : squad.players) {
        PlayerInfo& player = team.player(place);
        // A name of length 12 stays whole, while one of 13 is cut to 10. The player is held by
        // reference, so the cut changes the team's own data and not just the label.
        if (player.PlayerName.size() > kLongestName) player.PlayerName.resize(kCutName);
        row.playerNameText.setText(toUpper(player.PlayerName) + (player.isCaptain ? "  (C)" : ""));
        row.playerType.texture = iconFor(player, place, icons_);
        ++place;
    }
}

void PlayingXI::ValidateTeam() {
    // The opponent is checked only where there is a toss. The check also fills in the captain,
    // keeper and bowling order of the teams, so it has to pass before the match is set up.
    TeamInfo* opponent = hasToss(GameController::mode()) ? &GameController::opponentTeam() : nullptr;
    if (const auto fault = findSquadFault(GameController::myTeam(), opponent)) {
        return Popups::instance()->open("errorPopup", "", *fault);
    }
    if (GameController::inMode(PlayMode::Practice)) return;
    if (feeIsConfirmedFirst()) {
        EntryFeeConfirmation::instance()->ShowMe();
    } else {
        Continue();
    }
}

void PlayingXI::Continue() {
    if (chargesFee()) PaymentProcess::MakePayment();
    GameController::setup.GameStartsFromSave = false;
    ConfigureGameBeforeToss();
}

void PlayingXI::ConfigureGameBeforeToss() {
    NavigationBack::enterPage("", {});
    widgets_.Holder.hide();
    SetTeamIndex();
    SavePlayerPrefs::SetTeamList();
    AdLoadingScreen::instance()->ShowLoadingAD(kAdvertSeconds, GoNextPage);
}

void PlayingXI::Back() {
    TarvikAdManager::Instance()->ShowInterstitial();
    widgets_.Holder.hide();
    returnToMatchChoice();
}

// The knock-out test must come before the plain Premier League one, which would also match and
// send a user in the play-offs to TeamSelection instead.
void returnToMatchChoice() {
    const PlayMode mode = GameController::mode();
    if (mode == PlayMode::QuickPlay || mode == PlayMode::TestMatch) {
        TeamSelection::instance()->ShowMe();
    } else if (mode == PlayMode::PremierLeague && inKnockouts()) {
        PremierLeaguePlayOff::instance()->ShowMe();
    } else if (mode == PlayMode::PremierLeague ||
               (mode == PlayMode::T20Cup && GameController::cup.TournamentStage == 0)) {
        TeamSelection::instance()->Continue();
    }
}

void GotoGroundScene() {
    GameController::match.SceneIsLoading = true;
    NavigationBack::enterPage("", {});
    LoadingPanel::instance()->ShowSceneLoading("Stadium");
}

}  // namespace cricket
