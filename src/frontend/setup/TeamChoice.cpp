/*
 * Moves the two team indices in `GameController::setup` round the team list and keeps them in the
 * preferences. A step looks from the current index for the next team that is free and may play.
 * Restoring checks the stored numbers against the team list, so the teams have to be loaded first.
 * `SetTeams` writes one number for a tournament and otherwise two joined by a bar, such as 3|7,
 * which is the form that `restorePair` takes apart.
 */
#include "frontend/setup/TeamChoice.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "data/text/Numbers.h"
#include "data/text/Text.h"
#include "engine/storage/Preferences.h"
#include "frontend/setup/ModeKeys.h"

namespace cricket {
namespace {

constexpr std::string_view kWithoutTestStatus[] = {"KEN", "NED", "SCO", "UAE"};

// An empty optional compares less than any number, so text that didn't parse fails the first test.
bool exists(std::optional<int> team) {
    return team >= 0 && team < GameController::teamCount();
}

bool canPlay(int team) {
    if (!GameController::rules().teamsNeedTestStatus) return true;
    return std::ranges::count(kWithoutTestStatus, toUpper(GameController::team(team).abbrevation)) == 0;
}

void move(int& team, Step step, std::optional<int> taken) {
    const int count = GameController::teamCount();
    for (int distance = 1; distance < count; ++distance) {
        // Adding `count` keeps the left side of % positive: with 10 teams, a step left from 0
        // gives (0 + 10 - 1) % 10 = 9. The search ends one short of a full round, so `team` stays
        // as it was when no other fits.
        const int candidate = (team + count + static_cast<int>(step) * distance) % count;
        if (candidate != taken && canPlay(candidate)) {
            team = candidate;
            return;
        }
    }
}

void restorePair(std::string_view key) {
    MatchSetup& setup = GameController::setup;
    const std::vector<std::string> pair = split(preferences().getString(key), '|');
    if (pair.size() == 2 && exists(parseInt(pair[0])) && exists(parseInt(pair[1]))) {
        setup.myTeamIndex = *parseInt(pair[0]);
        setup.opponentTeamIndex = *parseInt(pair[1]);
    } else {
        setAsideDamaged(key);
    }
    // A side can't play itself: 4|4 becomes 4 and 3, while 0|0 becomes 0 and 1, as there is
    // nothing below 0.
    if (setup.myTeamIndex == setup.opponentTeamIndex) setup.opponentTeamIndex += setup.myTeamIndex > 0 ? -1 : 1;
}

void restoreMyTeam(std::string_view key) {
    if (!exists(preferences().getInt(key, -1))) setAsideDamaged(key);
    GameController::setup.myTeamIndex = preferences().getInt(key);
}

}  // namespace

void stepMyTeam(Step step) {
    MatchSetup& setup = GameController::setup;
    const bool alone = isTournament(GameController::mode());
    move(setup.myTeamIndex, step, alone ? std::nullopt : std::optional{setup.opponentTeamIndex});
}

void stepOpponent(Step step) {
    move(GameController::setup.opponentTeamIndex, step, GameController::setup.myTeamIndex);
}

void restoreTeams() {
    const PlayMode mode = GameController::mode();
    if (mode == PlayMode::QuickPlay) restorePair(keysOf(mode).teams);
    if (mode == PlayMode::PremierLeague) restoreMyTeam(keysOf(mode).teams);
}

void SetTeams() {
    const MatchSetup& setup = GameController::setup;
    const std::string_view key = keysOf(GameController::mode()).teams;
    if (isTournament(GameController::mode())) {
        preferences().setInt(key, setup.myTeamIndex);
    } else if (!key.empty()) {
        preferences().setString(key, fmt::format("{}|{}", setup.myTeamIndex, setup.opponentTeamIndex));
    }
}

}  // namespace cricket
