/*
 * Builds the game's shared team list from XML texts. Each loader of that list hands a builder to
 * `replaceTeamList`, which assigns the result only once the builder has returned, so an `XMLError`
 * from any step leaves the old teams in place. The two mode loaders read the fixtures first, then
 * take the stored roster or else the shipped one, and pass the result through `playable`. In a
 * tournament the fixtures' teams are kept and given players by position; in quick play the
 * roster's teams are used whole.
 */
#include "data/teams/XMLReader.h"

#include <algorithm>
#include <optional>

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "data/teams/TeamDocuments.h"
#include "data/xml/XMLParser.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"

namespace cricket {
namespace {

using Teams = std::vector<TeamInfo>;

constexpr std::string_view kShippedRoster = "Teams/PremierLeagueTeams.xml";
constexpr std::string_view kLeagueDefaultColor = "FFFFFF";
constexpr std::size_t kSidesInAMatch = 2;

std::string resourceText(std::string_view path) {
    std::optional<std::string> text = resources().text(path);
    // Thrown as an `XMLError` so that a missing file ends a load in the same way as a damaged one.
    if (!text) throw XMLError(std::string(path) + " is missing");
    return std::move(*text);
}

/// A roster that has lost teams or players still parses, but would leave a fixture that can never be played.
std::optional<Teams> storedRoster(std::string_view key, std::size_t fewestTeams, std::size_t mostTeams) {
    // Having no stored roster is an ordinary case, so it logs nothing and sets nothing aside.
    if (!preferences().hasKey(key)) return std::nullopt;
    try {
        Teams teams = readRoster(preferences().getString(key));
        // Caught below, so a wrong count or an unfit squad takes the same path as a text that
        // doesn't parse: the caller gets none and falls back to the shipped roster.
        if (teams.size() < fewestTeams || teams.size() > mostTeams) throw XMLError("it has the wrong number of teams");
        if (!std::ranges::all_of(teams, canTakeTheField)) throw XMLError("a team could not take the field");
        return teams;
    } catch (const XMLError& error) {
        logWarning("The stored roster {} is damaged: {}", key, error.what());
        setAsideDamaged(key);
        return std::nullopt;
    }
}

// Pairs teams by position, not by name or id, so both texts must list them in the same order. Only
// the players and the two indices are taken from the roster. With ten teams and a roster of eight,
// the last two teams keep what they had.
Teams withPlayers(Teams teams, Teams roster) {
    if (roster.size() > teams.size()) throw XMLError("the roster has more teams than the fixtures");
    for (std::size_t i = 0; i < roster.size(); ++i) {
        teams[i].PlayerList = std::move(roster[i].PlayerList);
        // Both indices point into `PlayerList`, so they have to change together with it.
        teams[i].KeeperIndex = roster[i].KeeperIndex;
        teams[i].CaptainIndex = roster[i].CaptainIndex;
    }
    return teams;
}

Teams tournamentTeams(Teams fixtures, PlayMode mode) {
    // The same bound twice asks for an exact match: with ten teams in the fixtures, a stored
    // roster of nine or eleven is set aside.
    std::optional<Teams> roster = storedRoster(rosterKey(mode), fixtures.size(), fixtures.size());
    Teams shipped = roster ? std::move(*roster) : readRoster(resourceText(kShippedRoster));
    // A stored roster has met this already. For the shipped one there is nothing left to fall back
    // on, so a mismatch fails the load.
    if (shipped.size() != fixtures.size()) throw XMLError("the roster and the fixtures have different teams");
    return withPlayers(std::move(fixtures), std::move(shipped));
}

Teams quickPlayTeams(std::size_t fewestTeams) {
    // The upper bound is the most that a vector can hold, so only the lower one can refuse a
    // roster.
    std::optional<Teams> roster = storedRoster(rosterKey(PlayMode::QuickPlay), fewestTeams, Teams().max_size());
    return roster ? std::move(*roster) : readRoster(resourceText(kShippedRoster));
}

/// A well-formed file can still break the squads' rules, and a match would then pick its eleven from nobody.
Teams playable(Teams teams) {
    if (teams.size() < kSidesInAMatch) throw XMLError("there are not two teams to play");
    if (!std::ranges::all_of(teams, canTakeTheField)) throw XMLError("a team could not take the field");
    for (std::size_t team = 0; team < teams.size(); ++team) {
        for (const MatchInfo& fixture : teams[team].MatchList) {
            // A fixture names its opponent by index in this same list. Among eight teams, team 3
            // may meet 0 to 7 but not 3.
            const auto opponent = static_cast<std::size_t>(fixture.teamID);
            if (fixture.teamID < 0 || opponent >= teams.size() || opponent == team) {
                throw XMLError(teams[team].teamName + " has a fixture against no other team");
            }
        }
    }
    return teams;
}

bool replaceTeamList(auto buildTeams) {
    try {
        // The builder runs to its end before the assignment starts. Only `XMLError` turns into
        // false; any other exception goes on to the caller.
        GameController::TeamList = buildTeams();
        return true;
    } catch (const XMLError& error) {
        logWarning("The teams can't be loaded: {}", error.what());
        return false;
    }
}

}  // namespace

bool XMLReader::ParseWorldCupTeams(std::string_view fixtures) {
    return replaceTeamList([&] {
        // Read in every mode, so damaged fixtures fail the load even in quick play, where only
        // their number of teams is used.
        Teams teams = readFixtures(fixtures, "");
        if (GameController::inMode(PlayMode::WorldCup)) {
            return playable(tournamentTeams(std::move(teams), PlayMode::WorldCup));
        }
        return playable(quickPlayTeams(teams.size()));
    });
}

bool XMLReader::ParsePremierLeagueTeams(std::string_view fixtures) {
    return replaceTeamList([&] {
        Teams teams = readFixtures(fixtures, kLeagueDefaultColor);
        for (TeamInfo& team : teams) team.teamGroup.clear();  // The league has no groups.
        return playable(tournamentTeams(std::move(teams), PlayMode::PremierLeague));
    });
}

bool XMLReader::ParseXML(std::string_view roster) {
    return replaceTeamList([&] { return readRoster(roster); });
}

bool XMLReader::ParsePlayerDetails(std::string_view roster) {
    // The builder works on a copy of the loaded teams, so a roster with too many teams leaves the
    // list itself untouched.
    return replaceTeamList([&] { return withPlayers(GameController::TeamList, readRoster(roster)); });
}

bool XMLReader::LoadXML(std::string_view fileName) {
    return replaceTeamList([&] { return readRoster(resourceText(fileName)); });
}

std::vector<std::string> XMLReader::LoadPlayerNames(std::string_view text) {
    try {
        const XMLNode root = XMLParser::Parse(text);
        std::vector<std::string> names;
        // Only the first "PlayerNames" and the first "League" are searched. A team without
        // players, or a player without a name, throws, and the names gathered so far are dropped
        // with it.
        for (const XMLNode& team : root.child("PlayerNames").child("League").all("team")) {
            for (const XMLNode& player : team.all("player")) names.push_back(player.attribute("name"));
        }
        return names;
    } catch (const XMLError& error) {
        logWarning("The player names can't be read: {}", error.what());
        return {};
    }
}

}  // namespace cricket
