/*
 * Runs a cup from its groups to its final on what the preferences hold. A stored bracket means
 * that the knockouts are on; without one the groups are being played.
 * UpdateWorldCupTournamentData() loads whichever applies and books the match; the last group match
 * also draws the bracket if the user qualifies. GameController::worldCup is a copy in memory,
 * refreshed on the way. A standing other than StillIn ends the cup and clears both the store and
 * the copy.
 */
#include "frontend/tournament/WorldCup.h"

#include <algorithm>

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"
#include "frontend/tournament/FixtureSimulator.h"
#include "frontend/tournament/MatchOutcome.h"

namespace cricket::WorldCup {
namespace {

constexpr std::string_view kKnockoutKey = "wcplayoff";
constexpr int kQualifiersPerGroup = 4;

/// The sixteen places of the groups, as far as the game has teams to fill them; the schedule's fixtures between
/// teams that it lacks are never played.
const RoundRobin::Format& format() {
    static RoundRobin::Format format{.schedule = WorldCupProgress::WCSchedule,
                                     .recordKey = "worldcup",
                                     .tableKey = "WCPointsTable",
                                     .nextFixtureKey = "WCLeagueMatchIndex"};
    // Set again on each call, since the format outlives the call while the team list may have
    // another size by the next one. Sixteen places and ten teams give 10.
    format.teamCount = std::min(static_cast<int>(WorldCupProgress::WCGroupDetails.size()),
                                static_cast<int>(GameController::TeamList.size()));
    return format;
}

char groupOf(int team) {
    return WorldCupProgress::WCGroupDetails[static_cast<std::size_t>(team)];
}

/// The teams of a group, from its top down.
std::vector<int> standingsOf(char group, const std::vector<int>& standings) {
    std::vector<int> teams;
    std::ranges::copy_if(standings, std::back_inserter(teams), [group](int team) { return groupOf(team) == group; });
    return teams;
}

// Takes the user's place within his own group: index 3, the fourth place, still qualifies, and
// index 4 doesn't.
bool CheckQualifiedForQuarterFinals(const RoundRobin& groups) {
    const int myTeam = groups.record().myTeam;
    const std::vector<int> mine = standingsOf(groupOf(myTeam), groups.table().SortPointsTable());
    return std::ranges::find(mine, myTeam) - mine.begin() < kQualifiersPerGroup;
}

/// Each group's winner meets the other's fourth, and each runner-up the other's third.
Bracket drawQuarterFinals(const RoundRobin& groups) {
    const std::vector<int> standings = groups.table().SortPointsTable();
    const std::vector<int> a = standingsOf('A', standings);
    const std::vector<int> b = standingsOf('B', standings);
    Bracket bracket{.myTeam = groups.record().myTeam};
    // Neighbours play each other, and then so do the winners of neighbouring pairings, which keeps
    // the two group winners apart until the final. Each group must have at least four teams, as
    // at() throws otherwise.
    bracket.round(Bracket::kFirstStage).teams = {a.at(0), b.at(3), b.at(1), a.at(2),
                                                 b.at(0), a.at(3), a.at(1), b.at(2)};
    return bracket;
}

RoundRobin loadedGroups(int myTeam) {
    RoundRobin groups(format(), myTeam);
    groups.load(FixtureSimulator::ofGame());
    return groups;
}

// A bracket that can't be read is set aside and reported as none, so the callers carry on as if
// the cup were still in its groups.
std::optional<Bracket> storedBracket() {
    if (!preferences().hasKey(kKnockoutKey)) return std::nullopt;
    std::optional<Bracket> stored = Bracket::parse(preferences().getString(kKnockoutKey), format().teamCount);
    if (!stored) setAsideDamaged(kKnockoutKey);
    return stored;
}

// Replaces the whole copy in memory, so members that aren't named here return to their defaults.
void store(const Bracket& bracket) {
    preferences().setString(kKnockoutKey, bracket.text());
    GameController::worldCup = {.WCTournamentStage = bracket.stage, .WCMyCurrentMatchIndex = bracket.matchIndex};
}

Standing bookGroupMatch(const MatchOutcome& outcome, std::string result) {
    const FixtureSimulator simulator = FixtureSimulator::ofGame();
    RoundRobin groups = loadedGroups(outcome.mine.team);
    groups.bookMyMatch(outcome, std::move(result), simulator);
    if (groups.finished()) {
        // Nothing is saved for a user who is out, as the caller clears the cup on this result.
        if (!CheckQualifiedForQuarterFinals(groups)) return Standing::KnockedOut;
        // Must come before save(), so that the stored season carries the mark.
        groups.markThroughToKnockouts();
        store(drawQuarterFinals(groups));
    }
    groups.save();
    GameController::worldCup.WCMyCurrentMatchIndex = groups.record().played();
    GameController::worldCup.WCLeagueMatchIndex = groups.nextFixture();
    return Standing::StillIn;
}

Fixture myPairing(const Bracket& bracket) {
    const KnockoutRound& round = bracket.round(bracket.stage);
    for (int pairing = 0; round.pairing(pairing); ++pairing) {
        if (round.pairing(pairing)->involves(bracket.myTeam)) return *round.pairing(pairing);
    }
    // Pairs the user with himself when the round lacks him, so that his opponent comes out as his
    // own team.
    return {bracket.myTeam, bracket.myTeam};
}

/// The user's win takes him into the next round, with the winners of the round's other matches.
Standing bookKnockoutMatch(const MatchOutcome& outcome, Bracket bracket) {
    if (outcome.lost()) return Standing::KnockedOut;
    if (bracket.stage >= Bracket::kFinalStage) return Standing::Champion;

    const FixtureSimulator simulator = FixtureSimulator::ofGame();
    const KnockoutRound& round = bracket.round(bracket.stage);
    KnockoutRound& next = bracket.round(bracket.stage + 1);
    next.teams.clear();
    for (int pairing = 0; round.pairing(pairing); ++pairing) {
        // Winners go in by the order of their pairings, which settles who meets whom next. The
        // user's own match isn't simulated, since a loss has already returned above.
        const Fixture fixture = *round.pairing(pairing);
        next.teams.push_back(fixture.involves(bracket.myTeam) ? bracket.myTeam
                                                              : simulator.AutoGenerate(fixture, bracket.stage));
    }
    ++bracket.stage;
    bracket.matchIndex = 0;
    store(bracket);
    return Standing::StillIn;
}

}  // namespace

// Asking for the stage also refreshes it in the copy in memory.
int stage() {
    const std::optional<Bracket> bracket = storedBracket();
    GameController::worldCup.WCTournamentStage = bracket ? bracket->stage : 0;
    return GameController::worldCup.WCTournamentStage;
}

int nextOpponent() {
    const int myTeam = GameController::setup.myTeamIndex;
    if (const std::optional<Bracket> bracket = storedBracket()) return myPairing(*bracket).opponentOf(myTeam);
    const RoundRobin groups = loadedGroups(myTeam);
    const std::vector<int> opponents = groups.myOpponents();
    // The number of matches played is the index of the next opponent: after two matches it is at
    // index 2. Once the groups are finished the index isn't used.
    return groups.finished() ? myTeam : opponents[static_cast<std::size_t>(groups.record().played())];
}

Standing UpdateWorldCupTournamentData(const MatchOutcome& outcome, std::string result) {
    const std::optional<Bracket> knockouts = storedBracket();
    const Standing standing =
        knockouts ? bookKnockoutMatch(outcome, *knockouts) : bookGroupMatch(outcome, std::move(result));
    if (standing != Standing::StillIn) ClearWCTournamentInfo();
    return standing;
}

void ClearWCTournamentInfo() {
    RoundRobin::erase(format());
    preferences().deleteKey(kKnockoutKey);
    GameController::worldCup = {};
}

}  // namespace cricket::WorldCup
