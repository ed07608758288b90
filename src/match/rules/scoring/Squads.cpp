/*
 * Puts a team's players in order before a match: one pass wipes the figures and sets the starting
 * confidence and loft meter, the other turns the stored names into display names. Both change the
 * `TeamInfo` in place, and neither needs the other to have run.
 */
#include "match/rules/scoring/Squads.h"

#include <algorithm>
#include <array>

#include "data/GameController.h"
#include "data/text/Text.h"

namespace cricket::rules {
namespace {

constexpr std::size_t kLongestName = 12;

/// The loft meter that each place in the batting order starts with.
constexpr std::array<float, kPlayersPerSide> loftValues{70, 70, 68, 68, 66, 66, 60, 58, 56, 54, 52};

// Assigns a fresh `BatsmenInfo` and `BowlerInfo` instead of clearing field by field, so whatever
// is not copied across here goes back to its default. A new lasting trait has to join the copies,
// or each reset loses it.
void resetPlayer(PlayerInfo& player, std::size_t place) {
    BatsmenInfo batting;
    batting.BattingHand = player.BatsmanList.BattingHand;
    player.BatsmanList = batting;

    BowlerInfo bowling;
    bowling.BowlingHand = player.BowlerList.BowlingHand;
    bowling.Style = player.BowlerList.Style;
    bowling.bowlingRank = player.BowlerList.bowlingRank;
    bowling.bowlingOrder = player.BowlerList.bowlingOrder;
    player.BowlerList = bowling;

    player.ConfidenceVal = player.ConfidenceLevel;
    // Places past the eleventh share the last value, 52.
    player.LoftMeterFillVal = loftValues[std::min(place, loftValues.size() - 1)];
    player.reachedHalfCentury = player.reachedCentury = player.scoredHundredPlus = false;
    player.TMscoredHundredPlus2 = false;
}

std::string initialsAndSurname(const std::string& name) {
    std::vector<std::string> words = split(name, ' ');
    for (std::size_t word = 0; word + 1 < words.size(); ++word) words[word].resize(1);
    return join(words, ' ');
}

}  // namespace

void ResetPlayerScores(TeamInfo& team) {
    team.currentMatchScores = team.currentMatchBalls = team.currentMatchWickets = team.currentMatchExtras = 0;
    team.currentMatchLbs = team.currentMatchbyes = team.currentMatchNoball = team.currentMatchWideBall = 0;
    team.TMcurrentMatchScores1 = team.TMcurrentMatchBalls1 = team.TMcurrentMatchWickets1 = 0;
    team.TMcurrentMatchScores2 = team.TMcurrentMatchBalls2 = team.TMcurrentMatchWickets2 = 0;
    team.isDeclared1 = team.isDeclared2 = false;
    for (std::size_t place = 0; place < team.PlayerList.size(); ++place) resetPlayer(team.PlayerList[place], place);
}

void FormatNames(TeamInfo& team) {
    for (PlayerInfo& player : team.PlayerList) {
        const std::string name = GameController::FirstLetterCaps(player.PlayerName);
        // Taken from the whole name, before the cut below can shorten the surname.
        player.ScoreboardName = initialsAndSurname(name).substr(0, kLongestName);
        player.PlayerName = name.substr(0, kLongestName);
        // The cut can fall just after a space: "Abcdefghijk Lmn" becomes "Abcdefghijk " and loses
        // the blank here. A name of blanks ends up empty, since `npos + 1` is 0.
        player.PlayerName.erase(player.PlayerName.find_last_not_of(' ') + 1);
    }
}

}  // namespace cricket::rules
