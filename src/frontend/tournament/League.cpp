/*
 * Carries the user's season from a round robin into play-offs, with `playOffs_` as the switch:
 * while it is empty the methods work on `leagueStage_`, afterwards on the bracket. The constructor
 * picks the phase from the keys it finds in the store. Before a match,
 * `checkForLeagueMatchCompletion` brings the other fixtures up to date and sets the opponent;
 * after it, `UpdateXKVIndiaTournamentData` books the score. Progress leaves through `save`, which
 * ends by copying the position to `GameController`.
 */
#include "frontend/tournament/League.h"

#include <algorithm>

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/tournament/FixtureSimulator.h"
#include "frontend/tournament/MatchOutcome.h"

namespace cricket {
namespace {

constexpr RoundRobin::Format kFormat{.schedule = LeagueProgress::PremierLeagueSchedule,
                                     .teamCount = League::kTeamCount,
                                     .recordKey = "PremierLeague",
                                     .tableKey = "PremierLeaguePointsTable",
                                     .nextFixtureKey = "PremierLeagueMatchIndex"};
constexpr std::string_view kPlayOffKey = "PremierLeaguePlayOff";

}  // namespace

League::League() : leagueStage_(kFormat, GameController::setup.myTeamIndex) {
    // The season's key is tried first because, between the stages, the play-off key holds a copy
    // of the season, which is no bracket.
    if (preferences().hasKey(kFormat.recordKey)) {
        damage_ = leagueStage_.load(FixtureSimulator::ofGame());
    } else if (preferences().hasKey(kPlayOffKey)) {
        loadPlayOffs();
    }
    // `RoundRobin::load` erases just its own three keys, so the play-off key has to go too, or the
    // next start would read it.
    if (damage_ == Damage::Progress) ClearPremierLeagueTournamentInfo();
    if (preferences().hasKey(keysOf(PlayMode::PremierLeague).overs)) {
        GameController::setup.oversSelectedIndex = storedOversIndex(PlayMode::PremierLeague);
    }
    share();
}

void League::loadPlayOffs() {
    playOffs_ = PlayOffs::parse(preferences().getString(kPlayOffKey), kFormat.teamCount);
    if (playOffs_) return;
    // `playOffs_` stays empty here and the constructor goes on with a blank league stage. The text
    // is set aside now because the constructor then deletes the key.
    setAsideDamaged(kPlayOffKey);
    damage_ = Damage::Progress;
}

bool League::inProgress() {
    return preferences().hasKey(kFormat.recordKey) || preferences().hasKey(kPlayOffKey);
}

void League::ClearPremierLeagueTournamentInfo() {
    RoundRobin::erase(kFormat);
    preferences().deleteKey(kPlayOffKey);
    GameController::league = {};
}

void League::checkForLeagueMatchCompletion() {
    MatchSetup& setup = GameController::setup;
    if (playOffs_) {
        playOffs_->CheckForTeam(FixtureSimulator::ofGame());
        setup.opponentTeamIndex = playOffs_->nextFixture().opponentOf(setup.myTeamIndex);
    } else {
        leagueStage_.playOtherFixtures(FixtureSimulator::ofGame());
        if (!leagueStage_.finished()) {
            // The number of results booked is also the index of the next opponent: after 3
            // matches, entry 3 is the fourth. Once finished there is no such entry.
            setup.opponentTeamIndex = leagueStage_.myOpponents()[leagueStage_.record().matches.size()];
        }
    }
    save();
}

bool League::DeleteLeagueInfo() {
    // Clearing touches the store and `GameController`, not `leagueStage_`, so the final table can
    // still be read below. The season's keys must be gone before the bracket is saved, or the
    // constructor would load the season again.
    ClearPremierLeagueTournamentInfo();
    if (!qualified()) return false;
    playOffs_.emplace(leagueStage_.table().SortPointsTable(), leagueStage_.record().myTeam);
    save();
    return true;
}

Standing League::UpdateXKVIndiaTournamentData(const MatchOutcome& outcome, std::string result) {
    Standing standing = Standing::StillIn;
    if (playOffs_) {
        // Asked before `SaveData`, which may move the bracket on to another match. A tied final
        // counts as won, in line with `teamWon`.
        const bool wonFinal = playOffs_->nextMatch() == PlayOffs::Match::Final && !outcome.lost();
        if (!playOffs_->SaveData(outcome.teamWon())) standing = wonFinal ? Standing::Champion : Standing::KnockedOut;
    } else {
        leagueStage_.bookMyMatch(outcome, std::move(result), FixtureSimulator::ofGame());
        if (leagueStage_.finished() && !qualified()) standing = Standing::KnockedOut;
    }

    if (standing == Standing::StillIn) {
        save();
    } else {
        ClearPremierLeagueTournamentInfo();
    }
    return standing;
}

bool League::qualified() const {
    const std::vector<int> standings = leagueStage_.table().SortPointsTable();
    // Positions count from 0, so 3 is in and 4 is out.
    return std::ranges::find(standings, leagueStage_.record().myTeam) - standings.begin() < PlayOffs::kTeamCount;
}

void League::save() const {
    if (playOffs_) {
        preferences().setString(kPlayOffKey, playOffs_->bracket().text());
    } else {
        leagueStage_.save();
        // Between qualifying and the start of the play-offs, their key holds a copy of the season.
        if (leagueStage_.finished()) preferences().setString(kPlayOffKey, leagueStage_.record().text());
    }
    share();
}

void League::share() const {
    if (playOffs_) {
        const Bracket& bracket = playOffs_->bracket();
        GameController::league = {.PremierLeagueTournamentStage = bracket.stage,
                                  .PremierLeagueMatchIndex = bracket.matchIndex};
        GameController::setup.myTeamIndex = bracket.myTeam;
    } else {
        GameController::league = {.PremierLeagueMatchIndex = leagueStage_.nextFixture(),
                                  .PremierLeagueMyCurrentMatchIndex = leagueStage_.record().played()};
        GameController::setup.myTeamIndex = leagueStage_.record().myTeam;
    }
}

}  // namespace cricket
