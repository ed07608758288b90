/*
 * Moves a four-team bracket from match to match. `SaveData` enters the winner, and where needed
 * the loser, into a later round and steps on; `CheckForTeam` feeds it simulated winners until the
 * user is due to play. Reading a stored bracket uses the same path: the matches are booked again
 * from the opening four, and the outcome must equal what was stored.
 */
#include "frontend/tournament/PlayOffs.h"

#include <algorithm>
#include <set>

#include "frontend/tournament/FixtureSimulator.h"

namespace cricket {

PlayOffs::PlayOffs(std::span<const int> standings, int myTeam) : bracket_{.myTeam = myTeam} {
    // The order carries the pairings: entries 0 and 1 meet in qualifier 1, entries 2 and 3 in the
    // eliminator.
    bracket_.round(Bracket::kFirstStage).teams.assign(standings.begin(), standings.begin() + kTeamCount);
}

std::optional<PlayOffs> PlayOffs::parse(std::string_view text, int teamCount) {
    const std::optional<Bracket> bracket = Bracket::parse(text, teamCount);
    if (!bracket) return std::nullopt;
    const PlayOffs playOffs(*bracket);
    if (!playOffs.couldHaveHappened() || !playOffs.userIsIn()) return std::nullopt;
    return playOffs;
}

std::string_view PlayOffs::nameOf(Match match) {
    constexpr std::string_view kNames[] = {"QUALIFIER 1", "ELIMINATOR", "QUALIFIER 2", "FINAL"};
    return kNames[static_cast<std::size_t>(match)];
}

PlayOffs::Match PlayOffs::matchAt(int stage, int matchIndex) {
    if (stage == Bracket::kFirstStage) return matchIndex == 0 ? Match::Qualifier1 : Match::Eliminator;
    return stage == Bracket::kSecondStage ? Match::Qualifier2 : Match::Final;
}

PlayOffs::Match PlayOffs::nextMatch() const {
    return matchAt(bracket_.stage, bracket_.matchIndex);
}

void PlayOffs::CheckForTeam(const FixtureSimulator& simulator) {
    // `SaveData` doesn't step on from the final, so without the first test a final that the user
    // isn't in would loop for ever.
    while (nextMatch() != Match::Final && !nextFixture().involves(bracket_.myTeam)) {
        SaveData(simulator.AutoGenerate(nextFixture(), bracket_.stage));
    }
}

bool PlayOffs::SaveData(int winner) {
    const auto& [opening, qualifier2, final] = bracket_.rounds;
    switch (nextMatch()) {
        case Match::Qualifier1:
            SetXKVFinalTeams(winner);
            // The side that the user beats is entered only after the eliminator.
            if (winner != bracket_.myTeam) SetXKVQualifier2(nextFixture().opponentOf(winner));
            moveOn(Bracket::kFirstStage, 1);
            break;
        case Match::Eliminator:
            SetXKVQualifier2(winner);
            // A single entry makes no pairing, which happens when the user won qualifier 1. With
            // an opening of 4, 7, 1, 9, the user as 4 and 9 winning here, 7 joins as the opponent
            // of finalist 4.
            if (!qualifier2.pairing(0)) SetXKVQualifier2(opening.pairing(0)->opponentOf(final.teams.front()));
            moveOn(Bracket::kSecondStage, 0);
            break;
        case Match::Qualifier2:
            SetXKVFinalTeams(winner);
            moveOn(Bracket::kFinalStage, 0);
            break;
        case Match::Final: return false;
    }
    return userIsIn();
}

void PlayOffs::moveOn(int stage, int matchIndex) {
    bracket_.stage = stage;
    bracket_.matchIndex = matchIndex;
}

bool PlayOffs::couldHaveHappened() const {
    const auto& [opening, qualifier2, final] = bracket_.rounds;
    if (opening.size() != kTeamCount || std::set(opening.teams.begin(), opening.teams.end()).size() != kTeamCount) {
        return false;
    }

    // Play the matches again, each won by the side that the stored rounds show going on.
    PlayOffs replay(opening.teams, bracket_.myTeam);
    // The round that each match's winner goes to, in playing order.
    for (const KnockoutRound* nextRound : {&final, &qualifier2, &final}) {
        if (replay.bracket_ == bracket_) return true;
        const Fixture fixture = replay.nextFixture();
        // Qualifier 1's loser can still reach the final through qualifier 2, so being among the
        // finalists doesn't show who won it. The first entry does.
        const bool byFirstFinalist = replay.nextMatch() == Match::Qualifier1;
        const bool firstWon = byFirstFinalist ? !final.teams.empty() && final.teams.front() == fixture.first
                                              : nextRound->has(fixture.first);
        replay.SaveData(firstWon ? fixture.first : fixture.second);
    }
    return replay.bracket_ == bracket_;
}

bool PlayOffs::userIsIn() const {
    const auto& [opening, qualifier2, final] = bracket_.rounds;
    // Losing qualifier 1 leaves the bracket in its first stage, where the opening four all count
    // as in.
    if (bracket_.stage == Bracket::kFirstStage) return opening.has(bracket_.myTeam);
    return final.has(bracket_.myTeam) || (bracket_.stage == Bracket::kSecondStage && qualifier2.has(bracket_.myTeam));
}

}  // namespace cricket
