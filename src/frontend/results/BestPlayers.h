#pragma once

#include <optional>

#include "data/teams/TeamInfo.h"

// Who stood out in a finished match. Each gives null when nobody did; of equals, the earlier in the order is chosen.
namespace cricket {

/// Most runs, then fewest balls.
const PlayerInfo* bestBatsman(const TeamInfo& team);

/// Most economical, then most wickets, then most balls.
const PlayerInfo* bestBowler(const TeamInfo& team);

/// One for every five runs and three for a wicket; 0 for nobody.
int GetPoints(const PlayerInfo* player);

/// The team's player with the most points.
const PlayerInfo* GetManOfTheMatch(const TeamInfo& team);

/// The side that the ceremony honours: the winner or, after a tie, that of the better player, the user's if they are
/// level too.
const TeamInfo& honouredTeam(const TeamInfo& mine, const TeamInfo& opponent);

}  // namespace cricket
