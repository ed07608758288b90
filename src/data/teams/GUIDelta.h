#pragma once

#include <string_view>

namespace cricket {

/// The menus' way to load `GameController::TeamList`. Each call returns false, and leaves the list as it was, when
/// the resource is missing or can't be read.
struct GUIDelta {
    GUIDelta() = delete;

    static constexpr std::string_view kFixturesPath = "PremierLeagueMatches/PremierLeagueMatches";

    /// The teams of every mode but the premier league. Set the mode first.
    static bool GetWorldCupTeams(std::string_view xmlPath = kFixturesPath);
    static bool GetPremierLeagueTeams(std::string_view xmlPath = kFixturesPath);
};

}  // namespace cricket
