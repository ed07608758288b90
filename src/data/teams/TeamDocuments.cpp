/*
 * Turns team documents in XML into TeamInfo lists and back, and judges whether a side is fit to
 * play. readFixtures takes teams and their matches, without players; readRoster takes teams with
 * their players, in the form that writeRoster produces. Reader and writer share forEachDetail, so
 * a player's attributes keep the same names both ways. A player's place in the list matters: it
 * gives his temperament and is what KeeperIndex and CaptainIndex refer to.
 */
#include "data/teams/TeamDocuments.h"

#include <algorithm>

#include "data/GameController.h"
#include "data/xml/XMLParser.h"
#include "data/xml/XMLValues.h"

namespace cricket {
namespace {

constexpr int kFewestBowlers = 5;
constexpr int kMostBowlers = 7;

/// A batsman's temperament follows from his place in the order. Reserves have none.
struct Temperament {
    // Counted from 0, and inclusive.
    int lastPosition;
    float level, increase, decrease;
};
// Must stay in rising order of lastPosition, as the first row that reaches the position wins.
// Position 5 passes the row ending at 3 and takes the one ending at 7: level 4, up 0.2, down 0.15.
// Position 11 matches no row and keeps the defaults.
constexpr Temperament kTemperaments[] = {{3, 5, 0.5f, 0.25f}, {7, 4, 0.2f, 0.15f}, {10, 3, 0.1f, 0.05f}};

void setTemperament(PlayerInfo& player, int position) {
    for (const Temperament& temperament : kTemperaments) {
        if (position > temperament.lastPosition) continue;
        player.ConfidenceLevel = temperament.level;
        player.ConfidenceInc = temperament.increase;
        player.ConfidenceDec = temperament.decrease;
        return;
    }
}

/// An absent or empty attribute leaves `value` as it is.
template <class Value>
void readOptional(const XMLNode& element, std::string_view name, Value& value) {
    const std::string* text = element.findAttribute(name);
    if (text && !text->empty()) xml::read(*text, value);
}

bool isMarked(const XMLNode& element, std::string_view role) {
    const std::string* mark = element.findAttribute(role);
    return mark && *mark == "1";
}

/// The attributes that follow a roster player's name, in their stored order.
void forEachDetail(auto& player, auto visit) {
    // Both reading and writing pass through here, so a detail added to this list is stored and
    // restored alike.
    visit("jersey", player.jerseyNo);
    visit("battingHand", player.BatsmanList.BattingHand);
    visit("bowlingHand", player.BowlerList.BowlingHand);
    visit("bowlingStyle", player.BowlerList.Style);
    visit("bowlingType", player.BowlerList.bowlingRank);
    visit("bowlingOrder", player.BowlerList.bowlingOrder);
}

void addPlayer(TeamInfo& team, const XMLNode& element) {
    // Taken before the player is added, so the count is his index: 0 for the first.
    const int position = team.playerCount();
    PlayerInfo& player = team.PlayerList.emplace_back();
    player.PlayerName = element.attribute("name");
    forEachDetail(player, [&](std::string_view name, auto& value) { readOptional(element, name, value); });
    player.isKeeper = isMarked(element, "isKeeper");
    player.isCaptain = isMarked(element, "isCaptain");
    // With two marked keepers the last sets the index, but both keep their flag, and
    // canTakeTheField then rejects the side.
    if (player.isKeeper) team.KeeperIndex = position;
    if (player.isCaptain) team.CaptainIndex = position;
    setTemperament(player, position);
}

void appendPlayer(std::string& text, const TeamInfo& team, int position) {
    const PlayerInfo& player = team.player(position);
    text += "<player";
    xml::appendAttribute(text, "name", player.PlayerName);
    forEachDetail(player, [&](std::string_view name, const auto& value) { xml::appendAttribute(text, name, value); });
    // The mark follows the team's index and not the player's own flag, so a change of keeper must
    // update KeeperIndex to be stored.
    if (position == team.KeeperIndex) xml::appendAttribute(text, "isKeeper", 1);
    if (position == team.CaptainIndex) xml::appendAttribute(text, "isCaptain", 1);
    text += "/>";
}

}  // namespace

std::vector<TeamInfo> readFixtures(std::string_view text, std::string_view defaultColor) {
    const XMLNode root = XMLParser::Parse(text);
    std::vector<TeamInfo> teams;
    for (const XMLNode& element : root.child("cricket").all("team")) {
        TeamInfo& team = teams.emplace_back();
        team.teamName = GameController::FirstLetterCaps(element.attribute("name"));
        // Set before the attributes are read, so that a team without a color keeps it.
        team.jerseyColor = defaultColor;
        readOptional(element, "group", team.teamGroup);
        readOptional(element, "abbr", team.abbrevation);
        readOptional(element, "ranking", team.rank);
        readOptional(element, "id", team.teamId);
        readOptional(element, "color", team.jerseyColor);
        for (const XMLNode& match : element.all("match")) xml::read(match.text, team.MatchList.emplace_back().teamID);
    }
    return teams;
}

std::vector<TeamInfo> readRoster(std::string_view text) {
    const XMLNode root = XMLParser::Parse(text);
    std::vector<TeamInfo> teams;
    for (const XMLNode& element : root.child("cricket").child("schedule").child("League").all("team")) {
        TeamInfo& team = teams.emplace_back();
        team.teamName = element.attribute("name");
        readOptional(element, "abbrevation", team.abbrevation);
        readOptional(element, "ranking", team.rank);
        readOptional(element, "color", team.jerseyColor);
        for (const XMLNode& player : element.child("PlayerDetails").all("player")) addPlayer(team, player);
    }
    return teams;
}

std::string writeRoster(const std::vector<TeamInfo>& teams) {
    // Group, id and matches are not written, so a list read back lacks them.
    std::string text = "<cricket><schedule><League>";
    for (const TeamInfo& team : teams) {
        text += "<team";
        xml::appendAttribute(text, "name", team.teamName);
        xml::appendAttribute(text, "abbrevation", team.abbrevation);
        // A rank of 0 goes out as an empty attribute, which readOptional skips on the way back.
        xml::appendAttribute(text, "ranking", team.rank == 0 ? std::string() : xml::spell(team.rank));
        xml::appendAttribute(text, "color", team.jerseyColor);
        text += "><PlayerDetails>";
        for (int position = 0; position < team.playerCount(); ++position) appendPlayer(text, team, position);
        text += "</PlayerDetails></team>";
    }
    return text + "</League></schedule></cricket>";
}

bool canTakeTheField(const TeamInfo& team) {
    const auto count = [&](auto test) { return std::ranges::count_if(team.PlayerList, test); };
    const auto bowls = [](const PlayerInfo& player) { return player.BowlerList.bowlingRank.has_value(); };
    // True when a player has a bowling type but no style, or a style but no type; one such player
    // is enough to fail the side.
    const auto halfBowls = [&](const PlayerInfo& player) { return bowls(player) == player.BowlerList.Style.empty(); };
    return team.playerCount() == kPlayersPerSide && count(&PlayerInfo::isCaptain) == 1 &&
           count(&PlayerInfo::isKeeper) == 1 && count(bowls) >= kFewestBowlers && count(bowls) <= kMostBowlers &&
           count(halfBowls) == 0;
}

}  // namespace cricket
