#include "frontend/results/BestPlayers.h"

#include <cmath>
#include <tuple>

namespace cricket {
namespace {

constexpr int kRunsPerPoint = 5;
constexpr int kPointsPerWicket = 3;
/// In hundredths of a run an over. Nobody this dear is anyone's best bowler.
constexpr long kWorstEconomy = 100'00;

/// The first of the players with the greatest merit; those with none don't count.
template <class MeritOf>
const PlayerInfo* bestBy(const TeamInfo& team, MeritOf meritOf) {
    const PlayerInfo* best = nullptr;
    for (const PlayerInfo& player : team.PlayerList) {
        if (meritOf(player) && (!best || meritOf(player) > meritOf(*best))) best = &player;
    }
    return best;
}

/// Halves go to the even number.
long economyInHundredths(const BowlerInfo& bowling) {
    return std::lrint(100.0 * kBallsPerOver * bowling.RunsGiven / bowling.BallsBowled);
}

enum class Role { Bowler, Batsman, AllRounder };

Role roleOf(const PlayerInfo& player) {
    if (player.BatsmanList.RunsScored == 0) return Role::Bowler;
    return player.BowlerList.Wicket == 0 ? Role::Batsman : Role::AllRounder;
}

}  // namespace

const PlayerInfo* bestBatsman(const TeamInfo& team) {
    return bestBy(team, [](const PlayerInfo& player) -> std::optional<std::tuple<int, int>> {
        const BatsmenInfo& batting = player.BatsmanList;
        if (batting.RunsScored < 1) return std::nullopt;
        return std::tuple{batting.RunsScored, -batting.BallsPlayed};
    });
}

const PlayerInfo* bestBowler(const TeamInfo& team) {
    return bestBy(team, [](const PlayerInfo& player) -> std::optional<std::tuple<long, int, int>> {
        const BowlerInfo& bowling = player.BowlerList;
        if (bowling.BallsBowled < 1 || economyInHundredths(bowling) >= kWorstEconomy) return std::nullopt;
        return std::tuple{-economyInHundredths(bowling), bowling.Wicket, bowling.BallsBowled};
    });
}

int GetPoints(const PlayerInfo* player) {
    return player ? player->BatsmanList.RunsScored / kRunsPerPoint + player->BowlerList.Wicket * kPointsPerWicket : 0;
}

const PlayerInfo* GetManOfTheMatch(const TeamInfo& team) {
    return bestBy(team, [](const PlayerInfo& player) -> std::optional<std::tuple<int, Role, int>> {
        if (GetPoints(&player) < 1) return std::nullopt;
        // Between equals in the same role, the one who needed less: runs given away, or balls faced.
        const Role role = roleOf(player);
        const int cost = role == Role::Bowler ? player.BowlerList.RunsGiven : player.BatsmanList.BallsPlayed;
        return std::tuple{GetPoints(&player), role, -cost};
    });
}

const TeamInfo& honouredTeam(const TeamInfo& mine, const TeamInfo& opponent) {
    const auto claim = [](const TeamInfo& team) {
        return std::pair{team.currentMatchScores, GetPoints(GetManOfTheMatch(team))};
    };
    return claim(mine) >= claim(opponent) ? mine : opponent;
}

}  // namespace cricket
