/*
 * Rejects loaded values that would index outside a table or contradict each other, by throwing
 * XMLError at the first one found. The work is split in two stages. The team indices and the
 * innings number are checked while the document is still being read, because its later blocks
 * depend on them; the rest is checked once the whole match is loaded. Nothing here changes the
 * match.
 */
#include "data/save/SaveChecks.h"

#include <fmt/core.h>

#include "data/teams/InningsCard.h"
#include "data/teams/TeamDocuments.h"
#include "data/xml/XMLNode.h"

namespace cricket::save {
namespace {

constexpr int kLastCupStage = 3;

void require(bool sound, const char* otherwise) {
    if (!sound) throw XMLError(otherwise);
}

void requireWithin(std::string_view what, int value, int first, int last) {
    if (value < first || value > last) throw XMLError(fmt::format("{} {} is not {} to {}", what, value, first, last));
}

// An empty table gives the range 0 to -1, which rejects every index; a table of 11 allows 0 to 10.
void requireIndex(std::string_view what, int index, const auto& table) {
    requireWithin(what, index, 0, static_cast<int>(table.size()) - 1);
}

// The index isn't checked here, so it must be one that checkTeamsAndInnings has already passed.
const TeamInfo& teamAt(const SavedMatch& state, int index) {
    return state.teams[static_cast<std::size_t>(index)];
}

void checkTeam(const TeamInfo& team, const TeamInfo& before) {
    for (int wickets : {team.currentMatchWickets, team.TMcurrentMatchWickets1, team.TMcurrentMatchWickets2}) {
        // Wickets are held to the index range of the player list: with 11 players, 10 wickets pass
        // and 11 don't.
        requireIndex("wickets", wickets, team.PlayerList);
    }
    require(team.currentMatchScores >= 0 && team.currentMatchBalls >= 0, "a team's runs or balls are negative");
    // Fails only when the load took the ability away. A side that couldn't take the field before
    // the load either is let through.
    require(canTakeTheField(team) || !canTakeTheField(before), "a team could no longer take the field");
}

void checkPlayersOnTheField(const SavedMatch& loaded) {
    const MatchProgress& match = loaded.match;
    const TeamInfo& batting = teamAt(loaded, match.BattingTeamIndex);
    const TeamInfo& bowling = teamAt(loaded, match.BowlingTeamIndex);
    requireIndex("striker", match.StrikerIndex, batting.PlayerList);
    requireIndex("non-striker", match.NonStrikerIndex, batting.PlayerList);
    requireIndex("bowler", match.CurrentBowlerIndex, bowling.PlayerList);
    requireIndex("keeper", match.wickerKeeperIndex, bowling.PlayerList);
    // Besides the batting side's indices, -1 is accepted here.
    requireWithin("free-hit batsman", match.noBallFacedBatsmanId, -1, batting.playerCount() - 1);
    requireWithin("user's field", match.fielderChangeIndex, 1, kFieldLayoutCount);
    requireWithin("computer's field", match.computerFielderChangeIndex, 0, kFieldLayoutCount);
}

/// Both cards, as the scorebook left them after the last ball: the side in the field has either batted already or
/// has nothing on its card.
void checkCards(const SavedMatch& loaded) {
    const TeamInfo& batting = teamAt(loaded, loaded.match.BattingTeamIndex);
    const TeamInfo& bowling = teamAt(loaded, loaded.match.BowlingTeamIndex);
    // The arguments are swapped so that each card is tested with the other side as its opponent; a
    // problem on the batting side's card is reported first.
    for (const auto& problem : {inningsCardProblem(batting, bowling), inningsCardProblem(bowling, batting)}) {
        if (problem) throw XMLError("the card can't be true: " + *problem);
    }
}

void checkHeldWicket(const SavedMatch& loaded) {
    if (!loaded.heldWicket) return;
    const HeldWicket& held = *loaded.heldWicket;
    const MatchProgress& match = loaded.match;
    constexpr int kLastWicketType = 6;
    const auto atTheCrease = [&match](int batsman) {
        return batsman == match.StrikerIndex || batsman == match.NonStrikerIndex;
    };
    // The two may name the same batsman or one each; both just have to be among the current pair.
    require(atTheCrease(held.bID) && atTheCrease(held.bOut), "the held wicket's batsmen are not at the crease");
    requireIndex("held wicket's bowler", held.baID, teamAt(loaded, match.BowlingTeamIndex).PlayerList);
    requireWithin("held wicket's kind", held.wType, 1, kLastWicketType);
    requireWithin("held wicket's fielder", held.cID, 0, kPlayersPerSide - 1);
    requireWithin("held wicket's ball", held.vBall, 0, 1);
}

void checkTestInnings(const SavedMatch& loaded) {
    // Each entry is checked, not just those the save holds: innings after the current one keep
    // their values from before the load.
    for (int team : loaded.testMatch.BattingTeam) requireIndex("batting team", team, loaded.teams);
    for (int team : loaded.testMatch.BowlingTeam) requireIndex("bowling team", team, loaded.teams);
}

}  // namespace

void checkTeamsAndInnings(const SavedMatch& loaded) {
    const int mine = loaded.setup.myTeamIndex;
    const int theirs = loaded.setup.opponentTeamIndex;
    requireIndex("user's team", mine, loaded.teams);
    requireIndex("computer's team", theirs, loaded.teams);
    require(mine != theirs, "a team plays itself");

    const int batting = loaded.match.BattingTeamIndex;
    const int bowling = loaded.match.BowlingTeamIndex;
    // Accepts the two teams in either order. With mine 2 and theirs 5, batting 5 and bowling 2
    // passes, while 2 for both fails.
    require((batting == mine && bowling == theirs) || (batting == theirs && bowling == mine),
            "the batting and bowling sides are not the match's two teams");

    const bool test = loaded.setup.PlayModeSelected == PlayMode::TestMatch;
    // Counted from 0. Format::testMatch loops up to this number and casts it to unsigned, so a
    // negative one has to be refused before that block is read.
    requireWithin("innings", loaded.match.currentInnings, 0, test ? kTestInningsCount - 1 : 1);
}

void checkPlayable(const SavedMatch& loaded, const SavedMatch& before) {
    // A save holds figures for these two teams alone, so the other teams in the list are unchanged
    // by a load.
    for (int index : {loaded.setup.myTeamIndex, loaded.setup.opponentTeamIndex}) {
        checkTeam(teamAt(loaded, index), teamAt(before, index));
    }
    checkPlayersOnTheField(loaded);
    checkCards(loaded);
    checkHeldWicket(loaded);
    requireWithin("ball of the over", loaded.over.currentBall, -1, kBallsPerOver - 1);
    requireIndex("overs choice", loaded.setup.oversSelectedIndex, GameController::Overs);
    requireIndex("chase level", loaded.levels.CTLevelId, GameController::Overs);
    requireWithin("cup stage", loaded.TournamentStage, 0, kLastCupStage);
    if (loaded.setup.PlayModeSelected == PlayMode::TestMatch) checkTestInnings(loaded);
}

}  // namespace cricket::save
