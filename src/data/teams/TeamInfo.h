#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/MatchTerms.h"
#include "data/teams/PlayerInfo.h"

namespace cricket {

/// One fixture of a team.
struct MatchInfo {
    int teamID = 0;  ///< The opponent.

    bool operator==(const MatchInfo&) const = default;
};

/// A team, its players and its batting figures in the current match.
struct TeamInfo {
    std::string teamName;
    std::string abbrevation;  ///< Three capitals; finds the crest and the kit.
    std::string teamGroup;    ///< The world cup's group letter.
    std::string jerseyColor;  ///< "RRGGBB": the colour of the name and number on the shirt. The rest is a `Kit`.
    int rank = 0;             ///< 1 is the strongest; 0 is unranked.
    int teamId = 0;
    int KeeperIndex = 0;
    int CaptainIndex = 0;
    std::vector<MatchInfo> MatchList;    ///< Empty in quick play.
    std::vector<PlayerInfo> PlayerList;  ///< In batting order.

    int currentMatchScores = 0;
    int currentMatchBalls = 0;  ///< Legal balls faced.
    int currentMatchWickets = 0;
    int currentMatchExtras = 0;
    int currentMatchLbs = 0;
    int currentMatchbyes = 0;
    int currentMatchNoball = 0;
    int currentMatchWideBall = 0;
    int noofDRSLeft = 0;                                ///< Reviews left in this innings.
    std::array<std::string, kBallsPerOver> ballUpdate;  ///< This over: the runs, or "W", of each legal ball.

    int TMcurrentMatchScores1 = 0, TMcurrentMatchScores2 = 0;
    int TMcurrentMatchBalls1 = 0, TMcurrentMatchBalls2 = 0;
    int TMcurrentMatchWickets1 = 0, TMcurrentMatchWickets2 = 0;
    bool isDeclared1 = false, isDeclared2 = false;

    /// Throws `std::out_of_range` for an index outside the squad.
    PlayerInfo& player(int index) { return PlayerList.at(static_cast<std::size_t>(index)); }
    const PlayerInfo& player(int index) const { return PlayerList.at(static_cast<std::size_t>(index)); }
    int playerCount() const { return static_cast<int>(PlayerList.size()); }

    bool operator==(const TeamInfo&) const = default;
};

}  // namespace cricket
