/*
 * Turns a round-robin season into one line of text and back. text() writes the five fields, and
 * parse() takes them apart and returns a record only if they agree with each other. Both must keep
 * to the same field order and separators, or stored seasons stop loading.
 */
#include "frontend/tournament/SeasonRecord.h"

#include <fmt/core.h>

#include "data/text/Numbers.h"
#include "data/text/Text.h"

namespace cricket {
namespace {

enum Field { kStage, kTeam, kPlayed, kWinners, kResults, kFieldCount };

/// The text exists only while the round robin is the stage being played.
constexpr int kRoundRobinStage = 0;

}  // namespace

std::optional<SeasonRecord> SeasonRecord::parse(std::string_view text, int teamCount) {
    const std::vector<std::string> fields = split(text, '|');
    if (fields.size() != kFieldCount || parseInt(fields[kStage]) != kRoundRobinStage) return std::nullopt;

    SeasonRecord record{.myTeam = parseInt(fields[kTeam]).value_or(-1)};
    if (record.myTeam < 0 || record.myTeam >= teamCount) return std::nullopt;

    const std::vector<std::string> winners = split(fields[kWinners], '$');
    const std::vector<std::string> results = split(fields[kResults], '&');
    // Each entry ends in its separator, so a complete list splits into its entries and one empty
    // piece: "3$-1$" gives "3", "-1" and "". A text cut off inside an entry fails here, and the
    // loop below leaves out the last piece.
    if (winners.size() != results.size() || !winners.back().empty() || !results.back().empty()) return std::nullopt;
    for (std::size_t match = 0; match + 1 < winners.size(); ++match) {
        const std::optional<int> winner = parseInt(winners[match]);
        if (!winner || *winner < kNoWinner || *winner >= teamCount) return std::nullopt;
        record.matches.push_back({*winner, results[match]});
    }

    const std::optional<int> played = parseInt(fields[kPlayed]);
    // With five matches listed, a count of 5 is a plain season, 6 sets the flag, and anything
    // else, a count that is no number included, is refused.
    record.throughToKnockouts = played == record.played() + 1;
    if (played != record.played() && !record.throughToKnockouts) return std::nullopt;
    return record;
}

std::string SeasonRecord::text() const {
    std::string winners;
    std::string results;
    for (const Match& match : matches) {
        winners += std::to_string(match.winner) + '$';
        results += match.result + '&';
    }
    return fmt::format("{}|{}|{}|{}|{}", kRoundRobinStage, myTeam, played() + (throughToKnockouts ? 1 : 0), winners,
                       results);
}

}  // namespace cricket
