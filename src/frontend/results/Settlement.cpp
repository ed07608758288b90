/*
 * Turns the finished match into a `Settlement` and carries out its consequences. settleMatch first
 * notes the outcome and the stage played, then advances the tournament, and derives the next page
 * and the payment from these. Clearing the flags and the saved match comes last. Nothing here
 * guards against a second run, so the caller must see to it that each match is settled once.
 */
#include "frontend/results/Settlement.h"

#include "data/GameController.h"
#include "data/save/AutoSave.h"
#include "data/storage/SavePlayerPrefs.h"
#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/shell/PageNames.h"
#include "frontend/tournament/T20Cup.h"
#include "frontend/tournament/WorldCup.h"

namespace cricket {
namespace {

MatchStage SetStage() {
    const PlayMode mode = GameController::mode();
    const LeagueProgress& league = GameController::league;
    switch (mode) {
        case PlayMode::T20Cup: return {mode, GameController::cup.TournamentStage};
        case PlayMode::WorldCup: return {mode, WorldCup::stage()};
        case PlayMode::PremierLeague: {
            const int stage = league.PremierLeagueTournamentStage;
            // The match index counts only in the first stage; in later ones it is given as 0.
            return {mode, stage, stage == Bracket::kFirstStage ? league.PremierLeagueMatchIndex : 0};
        }
        default: return {mode};
    }
}

// These calls change the tournament as well as report the user's standing. Modes without a
// tournament count as still in.
Standing advanceTournament(const MatchOutcome& outcome) {
    const std::string result = outcome.resultText(GameController::opponentTeam().abbrevation);
    switch (GameController::mode()) {
        case PlayMode::T20Cup: return T20Cup::tournamentUpdate(outcome.teamWon());
        case PlayMode::PremierLeague: return League().UpdateXKVIndiaTournamentData(outcome, result);
        case PlayMode::WorldCup: return WorldCup::UpdateWorldCupTournamentData(outcome, result);
        default: return Standing::StillIn;
    }
}

/// The page follows the bracket: wherever the tournament has kept the user in, a tie or a lost qualifier 1 as much
/// as a win, play goes on at his next match.
std::optional<std::string_view> DecidePageToShow(const Settlement& settled) {
    const PlayMode mode = settled.match.mode;
    if (mode == PlayMode::QuickPlay) return screen::kQuickPlay;
    if (!isTournament(mode)) return screen::kLandingPage;
    // A final ends the tournament whatever its result, so it gives no page even if the standing is
    // still StillIn.
    if (settled.match.isFinal() || settled.standing != Standing::StillIn) return std::nullopt;

    const bool league = mode == PlayMode::PremierLeague;
    // The stage is the one just played, not the next: a league match at stage 0 leads to the
    // league page even if it was the last of that stage. T20Cup has one page for its whole
    // bracket, so its stage 0 needs no case of its own.
    if (settled.match.stage == 0 && mode != PlayMode::T20Cup) return league ? screen::kLeague : screen::kWorldCupGroups;
    if (league) return screen::kPlayOffs;
    return mode == PlayMode::T20Cup ? screen::kCupFixtures : screen::kWorldCupKnockouts;
}

void closeTheBooks(const Settlement& settled) {
    const PlayMode mode = settled.match.mode;
    setFlag(keysOf(mode).paid, false);
    // The chosen team is kept as long as there is a page to play on, and given up only when the
    // tournament is over.
    if (!settled.nextPage) {
        setFlag(keysOf(mode).teamChosen, false);
        if (mode == PlayMode::T20Cup) preferences().deleteKey("tour");
    }
    // The screens can still tell which stage was played, because `settled.match` was copied before
    // this reset.
    if (mode == PlayMode::PremierLeague) GameController::league.PremierLeagueTournamentStage = 0;
    if (mode == PlayMode::WorldCup) GameController::worldCup.WCTournamentStage = 0;
    preferences().deleteKey(keyWithMode("perMatchEdgeCount"));
    AutoSave::DeleteFile();
}

}  // namespace

Settlement settleMatch(int eventCoins, int rewardMultiplier) {
    // The stage must be read before advanceTournament and closeTheBooks change it.
    Settlement settled{.outcome = MatchOutcome::current(), .match = SetStage(), .rewardMultiplier = rewardMultiplier};
    settled.standing = advanceTournament(settled.outcome);
    // DecidePageToShow reads the standing, so that has to be filled in first.
    settled.nextPage = DecidePageToShow(settled);
    const bool nowhereToGo = settled.nextPage.value_or(screen::kLandingPage) == screen::kLandingPage;
    // The second half catches a lost final, which leaves no next page, whatever standing was
    // reported for it.
    settled.showsKnockedOut = settled.standing == Standing::KnockedOut || (nowhereToGo && settled.outcome.lost());

    settled.totalCoinsInaMatch = eventCoins * rewardMultiplier;
    settled.baseCoins = CoinSystem::GetBaseEarnings(settled.match, settled.outcome) * rewardMultiplier;
    const int coins = settled.totalCoinsInaMatch + settled.baseCoins;
    SavePlayerPrefs::SaveUserCoins(coins, 0, coins);

    closeTheBooks(settled);
    return settled;
}

}  // namespace cricket
