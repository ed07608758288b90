#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/teams/TeamInfo.h"

// The fixtures and roster formats. The readers throw `XMLError` for a damaged text.
namespace cricket {

/// Teams with their fixtures and no players. A team that names no colour gets `defaultColor`.
std::vector<TeamInfo> readFixtures(std::string_view text, std::string_view defaultColor);

/// Teams with their players and no fixtures.
std::vector<TeamInfo> readRoster(std::string_view text);

std::string writeRoster(const std::vector<TeamInfo>& teams);

/// Whether the team could be confirmed for a match: eleven players, one captain, one keeper, and five to seven
/// bowlers who each have a style and a type.
bool canTakeTheField(const TeamInfo& team);

}  // namespace cricket
