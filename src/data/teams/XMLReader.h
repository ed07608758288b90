#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cricket {

/// Builds `GameController::TeamList` from fixtures and roster texts. A load is all or nothing: on false the list is
/// as it was.
struct XMLReader {
    XMLReader() = delete;

    // Each reads a fixtures text and then a roster: the mode's stored one if there is one, else the shipped one. A
    // stored roster that is damaged, or could not field every team, is set aside and the shipped one used. They fail
    // unless there are two teams or more, each could take the field, a tournament's roster has a team for each of its
    // fixtures' teams, and every fixture is against another loaded team.

    /// Outside the world cup the roster alone makes the teams, and they have no fixtures.
    static bool ParseWorldCupTeams(std::string_view fixtures);
    static bool ParsePremierLeagueTeams(std::string_view fixtures);

    /// Reads a roster as the whole team list.
    static bool ParseXML(std::string_view roster);
    /// Reads a roster's players into the loaded teams, in order. It may list fewer teams, but not more.
    static bool ParsePlayerDetails(std::string_view roster);
    /// `ParseXML` of a file among the game's resources.
    static bool LoadXML(std::string_view fileName);

    /// Every name under "PlayerNames", "League", "team", "player", in order; none when the text is damaged.
    static std::vector<std::string> LoadPlayerNames(std::string_view text);
};

}  // namespace cricket
