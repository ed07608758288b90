#pragma once

#include <optional>
#include <string>

#include "data/MatchTerms.h"

namespace cricket {

// In a test match a side bats twice. A field named `TM...1` is the figure of its first innings and `TM...2` that of
// its second; `GameController::ofTestInnings` picks between them.

/// A player's batting in the current match.
struct BatsmenInfo {
    std::optional<Hand> BattingHand;
    std::string Status;  ///< Empty before he bats, then "not out" or how he was dismissed.
    int RunsScored = 0;
    int BallsPlayed = 0;
    int Fours = 0;
    int Sixes = 0;
    int FOW = 0;  ///< Fall of wicket: the team's score when he was out.
    int currPatnerShipRuns = 0;
    int currPatnerShipBalls = 0;

    std::string TMStatus1, TMStatus2;
    int TMRunsScored1 = 0, TMRunsScored2 = 0;
    int TMBallsPlayed1 = 0, TMBallsPlayed2 = 0;
    int TMFours1 = 0, TMFours2 = 0;
    int TMSixes1 = 0, TMSixes2 = 0;
    int TMFOW1 = 0, TMFOW2 = 0;

    bool operator==(const BatsmenInfo&) const = default;
};

/// A player's bowling in the current match.
struct BowlerInfo {
    std::optional<Hand> BowlingHand;
    std::string Style;                       ///< In words. The bowling card lists the players who have one.
    std::optional<BowlingType> bowlingRank;  ///< None for a player who does not bowl.
    int bowlingOrder = 0;
    int RunsGiven = 0;
    int BallsBowled = 0;
    int Maiden = 0;
    int Wicket = 0;
    int maxBallInMatch = 0;
    int WicketsInBallCount = 0;  ///< Wickets with consecutive balls: three make a hat-trick.

    int TMRunsGiven1 = 0, TMRunsGiven2 = 0;
    int TMBallsBowled1 = 0, TMBallsBowled2 = 0;
    int TMMaiden1 = 0, TMMaiden2 = 0;
    int TMWicket1 = 0, TMWicket2 = 0;

    bool operator==(const BowlerInfo&) const = default;
};

struct PlayerInfo {
    std::string PlayerName;
    std::string ScoreboardName;  ///< Initials and surname, made when a match starts.
    std::string jerseyNo;
    bool isCaptain = false;
    bool isKeeper = false;
    BatsmenInfo BatsmanList;
    BowlerInfo BowlerList;

    float ConfidenceLevel = 0;   ///< What `ConfidenceVal` starts a match at.
    float ConfidenceVal = 0;     ///< 0 to 10.
    float ConfidenceInc = 0;     ///< The step up after a scoring shot.
    float ConfidenceDec = 0;     ///< The step down after being beaten.
    float LoftMeterFillVal = 0;  ///< 0 to 100.

    bool reachedHalfCentury = false;
    bool reachedCentury = false;
    bool scoredHundredPlus = false;  ///< The latest fifty from 150 on has been celebrated.
    bool TMreachedHalfCentury1 = false, TMreachedHalfCentury2 = false;
    bool TMreachedCentury1 = false, TMreachedCentury2 = false;
    bool TMscoredHundredPlus1 = false, TMscoredHundredPlus2 = false;

    bool operator==(const PlayerInfo&) const = default;
};

}  // namespace cricket
