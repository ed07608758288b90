#pragma once

#include <optional>
#include <string_view>

namespace cricket {

struct TeamInfo;

/// Checks that each eleven has one captain, one keeper and five to seven bowlers, and notes in the records who they
/// are. Gives the first fault as a message for the user. `opponent` is null where only the user's side matters.
std::optional<std::string_view> findSquadFault(TeamInfo& mine, TeamInfo* opponent);

}  // namespace cricket
