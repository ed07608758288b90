/*
 * Fills the shared setup, levels and match state from the options, and then loads the stadium.
 * setUpMatch has to run before enterStadium, because the match starts from the state it leaves.
 * All draws come from one Random in a fixed order, so adding or moving a draw changes the matches
 * that existing seeds give.
 */
#include "autoplay/match/MatchOptions.h"

#include <algorithm>

#include "autoplay/Session.h"
#include "data/GameController.h"
#include "data/teams/GUIDelta.h"

namespace cricket::autoplay {
namespace {

constexpr int kSuperOverLevels = 18;
constexpr int kLowestChaseRate = 5;
constexpr int kHighestChaseRate = 14;

int oversIndexOf(int overs) {
    const auto found = std::ranges::find(GameController::Overs, overs);
    if (found == GameController::Overs.end()) throw Failure(fmt::format("no match is {} overs long", overs));
    return static_cast<int>(found - GameController::Overs.begin());
}

void drawFixture(Random& random) {
    const bool loaded = GameController::inMode(PlayMode::PremierLeague) ? GUIDelta::GetPremierLeagueTeams()
                                                                        : GUIDelta::GetWorldCupTeams();
    if (!loaded) throw Failure("the teams could not be loaded");
    MatchSetup& setup = GameController::setup;
    const int teams = GameController::teamCount();
    setup.myTeamIndex = random.range(0, teams);
    // An offset from 1 to teams - 1 can't lead back to the user's own team, and the remainder
    // wraps it round: with 10 teams, index 7 and offset 5 give 2.
    setup.opponentTeamIndex = (setup.myTeamIndex + random.range(1, teams)) % teams;
    setup.meFirstBatting = random.chance(0.5F);
    setup.SuperOverMode = setup.meFirstBatting ? SuperOverSide::Bat : SuperOverSide::Bowl;
}

}  // namespace

void setUpMatch(const MatchOptions& options) {
    MatchSetup& setup = GameController::setup;
    // Must be set before drawFixture, which picks the teams to load by the mode.
    setup.PlayModeSelected = options.mode;
    setup.oversSelectedIndex = oversIndexOf(options.overs);
    setup.difficultyMode = options.difficulty;
    for (const char* key : {"exdiff", "tourdiff", "premierleaguediff", "wcdiff"}) {
        preferences().setString(key, toText(options.difficulty));
    }

    Random random{options.seed};
    drawFixture(random);
    if (options.mode == PlayMode::SuperOver) GameController::levels.LevelId = random.range(0, kSuperOverLevels);
    if (options.mode == PlayMode::SuperChase) {
        GameController::levels.CTLevelId = setup.oversSelectedIndex;
        // The target grows with the length of the match: 5 overs at a drawn rate of 8 make 40.
        GameController::match.TargetToChase = options.overs * random.range(kLowestChaseRate, kHighestChaseRate);
    }
}

void enterStadium(Session& session) {
    session.game().start("Stadium");
    // One step loads the scene, and its components start in the next.
    session.step();
    session.step();
}

}  // namespace cricket::autoplay
