/*
 * Turns knockout brackets into text and back. The separators nest: "&" between fields, "#" between
 * rounds, "|" between pairings and "-" between teams. Parsing checks each number's range and gives
 * nothing at all if one is bad, so no half-read bracket gets out.
 */
#include "frontend/tournament/Bracket.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/text/Numbers.h"
#include "data/text/Text.h"

namespace cricket {
namespace {

// In stored order, so that kFieldCount is the number of fields expected.
enum Field { kStage, kTeam, kMatch, kRounds, kFieldCount };

/// No round has more pairings than this.
constexpr int kMostMatches = 8;

// The end is excluded. An empty optional compares less than any number, so text that isn't a
// number fails the first test.
std::optional<int> parseWithin(std::string_view text, int first, int end) {
    const std::optional<int> number = parseInt(text);
    return number >= first && number < end ? number : std::nullopt;
}

}  // namespace

bool KnockoutRound::has(int team) const {
    return std::ranges::find(teams, team) != teams.end();
}

std::optional<Fixture> KnockoutRound::pairing(int index) const {
    const auto first = static_cast<std::size_t>(index) * 2;
    // With teams 3, 7 and 1, index 0 gives 3 against 7, and index 1 gives none, as place 3 is
    // still empty.
    if (first + 1 >= teams.size()) return std::nullopt;
    return Fixture{teams[first], teams[first + 1]};
}

std::optional<KnockoutRound> KnockoutRound::parse(std::string_view text, int teamCount) {
    KnockoutRound round;
    for (const std::string& pairing : split(text, '|')) {
        std::vector<std::string> entries = split(pairing, '-');
        // Pads a lone team with an empty entry, so both places can be read.
        entries.resize(2);
        for (const std::string& entry : entries) {
            // The first blank place ends the round: "3-7|1-" gives 3, 7, 1. Blank text is
            // therefore a valid, empty round, unlike a wrong number.
            if (entry.empty() || entry == " ") return round;
            const std::optional<int> team = parseWithin(entry, 0, teamCount);
            if (!team) return std::nullopt;
            round.teams.push_back(*team);
        }
    }
    return round;
}

std::string KnockoutRound::text() const {
    std::string text;
    for (std::size_t place = 0; place < teams.size(); ++place) {
        const bool opensPairing = place % 2 == 0;
        if (opensPairing && place > 0) text += '|';
        text += std::to_string(teams[place]);
        // Written even when no second team follows, which leaves the open "1-" at the end.
        if (opensPairing) text += '-';
    }
    return text;
}

std::optional<Bracket> Bracket::parse(std::string_view text, int teamCount) {
    const std::vector<std::string> fields = split(text, '&');
    if (fields.size() != kFieldCount) return std::nullopt;
    const std::optional<int> stage = parseWithin(fields[kStage], kFirstStage, kFinalStage + 1);
    const std::optional<int> myTeam = parseWithin(fields[kTeam], 0, teamCount);
    const std::optional<int> matchIndex = parseWithin(fields[kMatch], 0, kMostMatches);
    if (!stage || !myTeam || !matchIndex) return std::nullopt;

    Bracket bracket{*stage, *myTeam, *matchIndex};
    const std::vector<std::string> rounds = split(fields[kRounds], '#');
    if (rounds.size() != bracket.rounds.size()) return std::nullopt;
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        const std::optional<KnockoutRound> round = KnockoutRound::parse(rounds[index], teamCount);
        if (!round) return std::nullopt;
        bracket.rounds[index] = *round;
    }
    return bracket;
}

// A new bracket, with no teams drawn, becomes "1&0&0&##".
std::string Bracket::text() const {
    return fmt::format("{}&{}&{}&{}#{}#{}", stage, myTeam, matchIndex, rounds[0].text(), rounds[1].text(),
                       rounds[2].text());
}

}  // namespace cricket
