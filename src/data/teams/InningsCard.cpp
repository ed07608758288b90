/*
 * Cross-checks the batting and bowling figures of one innings and describes the first disagreement
 * it finds, taking runs first, then balls, then wickets; nothing is returned when all agree.
 */
#include "data/teams/InningsCard.h"

#include <algorithm>

#include <fmt/core.h>

namespace cricket {

std::optional<std::string> inningsCardProblem(const TeamInfo& batting, const TeamInfo& bowling) {
    int batsmensRuns = 0;
    int bowlersRuns = 0;
    int bowlersBalls = 0;
    for (const PlayerInfo& player : batting.PlayerList) batsmensRuns += player.BatsmanList.RunsScored;
    for (const PlayerInfo& player : bowling.PlayerList) {
        bowlersRuns += player.BowlerList.RunsGiven;
        bowlersBalls += player.BowlerList.BallsBowled;
    }
    const int total = batting.currentMatchScores;
    // With 150 off the bat and 10 extras the total must be 160, and the bowlers must have given
    // all 160, extras included.
    if (batsmensRuns + batting.currentMatchExtras != total || bowlersRuns != total) {
        return fmt::format("{} off the bat, {} extras and {} off the bowlers make no total of {}", batsmensRuns,
                           batting.currentMatchExtras, bowlersRuns, total);
    }
    if (bowlersBalls != batting.currentMatchBalls) return "the bowlers' balls are not the innings'";
    const auto dismissed = std::ranges::count_if(batting.PlayerList, [](const PlayerInfo& player) {
        // An empty status means he never batted, so he does not count as dismissed.
        return !player.BatsmanList.Status.empty() && player.BatsmanList.Status != kNotOut;
    });
    if (dismissed != batting.currentMatchWickets) {
        return fmt::format("{} batsmen are out but the innings has {} wickets", dismissed, batting.currentMatchWickets);
    }
    return std::nullopt;
}

}  // namespace cricket
