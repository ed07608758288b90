/*
 * Checks the elevens before a match and, in passing, records what it finds: each side's captain
 * and keeper index and its bowlers' order. findSquadFault goes through the posts first and the
 * bowler counts last, and returns the first fault as a message to show, or none.
 */
#include "frontend/setup/SquadCheck.h"

#include <algorithm>
#include <span>

#include "data/teams/TeamInfo.h"

namespace cricket {
namespace {

using Fault = std::optional<std::string_view>;

constexpr int kFewestBowlers = 5;
constexpr int kMostBowlers = 7;

/// A post that exactly one player must hold. The messages are for the user's side, then the opponent's.
struct Post {
    bool PlayerInfo::*holds;
    int TeamInfo::*holder;
    std::string_view tooMany[2];
    std::string_view nobody[2];
};

constexpr Post kPosts[] = {
    {&PlayerInfo::isCaptain,
     &TeamInfo::CaptainIndex,
     {"There should be only one captain in your team", "There should be only one captain in opponent team"},
     {"Please choose your team's captain.", "Please choose your opponent team's captain"}},
    {&PlayerInfo::isKeeper,
     &TeamInfo::KeeperIndex,
     {"There should be only one wicket keeper in your team", "There should be only one wicket keeper in opponent team"},
     {"Please choose your team's wicket keeper.", "Please choose your opponent team's wicket keeper."}},
};

constexpr std::string_view kWrongBowlerCount[] = {
    "There should be a minimum 5 and maximum 7 bowlers in your team",
    "There should be a minimum 5 and maximum 7 bowlers in opponent team",
};

std::span<PlayerInfo> elevenOf(TeamInfo& team) {
    // A team with fewer players than a full side is taken whole, since first() must not be asked
    // for more than the list holds.
    return std::span{team.PlayerList}.first(static_cast<std::size_t>(std::min(team.playerCount(), kPlayersPerSide)));
}

Fault fill(const Post& post, TeamInfo& team, std::size_t side) {
    const std::span<PlayerInfo> eleven = elevenOf(team);
    const auto holders = std::ranges::count(eleven, true, post.holds);
    if (holders != 1) return holders > 1 ? post.tooMany[side] : post.nobody[side];
    team.*post.holder = static_cast<int>(std::ranges::find(eleven, true, post.holds) - eleven.begin());
    return std::nullopt;
}

int numberBowlers(TeamInfo& team) {
    int bowlers = 0;
    for (PlayerInfo& player : elevenOf(team)) {
        // Bowlers are numbered from 1 in list order: those at places 4, 7 and 9 get 1, 2 and 3.
        if (player.BowlerList.bowlingRank) player.BowlerList.bowlingOrder = ++bowlers;
    }
    return bowlers;
}

}  // namespace

Fault findSquadFault(TeamInfo& mine, TeamInfo* opponent) {
    TeamInfo* const teams[] = {&mine, opponent};
    // Without an opponent the loops stop after side 0, so the null pointer is never followed.
    const std::size_t sides = opponent ? 2 : 1;
    // Each post is checked on both sides before the next one, so an opponent without a captain is
    // reported ahead of a missing keeper on the user's side.
    for (const Post& post : kPosts) {
        for (std::size_t side = 0; side < sides; ++side) {
            if (const Fault fault = fill(post, *teams[side], side)) return fault;
        }
    }
    for (std::size_t side = 0; side < sides; ++side) {
        const int bowlers = numberBowlers(*teams[side]);
        if (bowlers < kFewestBowlers || bowlers > kMostBowlers) return kWrongBowlerCount[side];
    }
    return std::nullopt;
}

}  // namespace cricket
