#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/MatchTerms.h"
#include "data/state/FreeHit.h"

namespace cricket {

/// What the menus and the toss settle before a match.
struct MatchSetup {
    PlayMode PlayModeSelected = PlayMode::QuickPlay;
    MatchType matchType = MatchType::OneDay;
    Difficulty difficultyMode = Difficulty::Medium;
    int myTeamIndex = 0;  ///< In `GameController::TeamList`, as are all team indices.
    int opponentTeamIndex = 1;
    int oversSelectedIndex = 0;  ///< In `GameController::Overs`.
    bool meFirstBatting = true;
    SuperOverSide SuperOverMode = SuperOverSide::Bat;
    bool GameStartsFromSave = false;
    int cameraType = 1;  ///< 1: the broadcast cameras; 0: one camera that follows the ball.

    bool operator==(const MatchSetup&) const = default;
};

/// Where the match stands. The scores themselves are in the team and player records.
struct MatchProgress {
    int totalOvers = 0;
    int totalWickets = 100;  ///< Out of reach until the rules set the real limit.
    int currentInnings = 0;  ///< From 0.
    int BattingTeamIndex = 0;
    int BowlingTeamIndex = 0;
    int TargetToChase = 0;
    float RunRate = 0;  ///< Whole runs an over so far.
    float ReqRunRate = 0;
    bool PowerPlay = true;
    bool SlogOvers = false;
    bool NewOver = false;
    bool InningsCompleted = false;
    bool gameCompleted = false;
    bool isQuit = false;
    bool SceneIsLoading = false;

    int StrikerIndex = 0;  ///< In the batting team's `PlayerList`.
    int NonStrikerIndex = 1;
    int CurrentBowlerIndex = 0;  ///< In the bowling team's `PlayerList`.
    int wickerKeeperIndex = 0;
    std::optional<StumpSide> BowlerSide;  ///< None until a bowler has taken his mark.

    int fielderChangeIndex = 1;  ///< The user's field layout, 1 to 25.
    int fielderPrevIndex = 1;
    int computerFielderChangeIndex = 1;  ///< The computer's field layout, 0 to 25; 0 stands for layout 1.
    std::vector<int> FieldersArray;      ///< The player at each place in the field.

    FreeHit freeHit;
    int noBallFacedBatsmanId = -1;  ///< Who faced the no-ball that earned the free hit; -1 for nobody.
    bool HattrickBall = false;

    int RunsInAOver = 0;
    int WideInAOver = 0;
    int DotInAOver = 0;
    int continousBoundaries = 0;
    int continousSixes = 0;
    int continousWickets = 0;
    int totalFours = 0;  ///< Of the user's side.
    int totalSixes = 0;

    int strikerPartnershipRuns = 0;
    int strikerPartnershipBall = 0;
    int NonstrikerPartnershipRuns = 0;
    int NonstrikerPartnershipBall = 0;
    bool canShowPartnerShip = true;  ///< Whether the four figures above go into the saved match.

    bool operator==(const MatchProgress&) const = default;
};

/// What the rules, the controls and the field tell each other about the ball being played. None of it is saved.
struct DeliveryState {
    Hand StrikerHand = Hand::Right;
    Hand BowlerHand = Hand::Right;
    BowlingType BowlerType = BowlingType::Fast;
    int BowlingSpeed = 0;    ///< The step at which the speed meter stopped.
    float BowlingAngle = 0;  ///< A spinner's turn.
    float BowlingSwing = 0;  ///< A pace bowler's swing.

    bool prevPowerShot = false;  ///< The last shot was lofted.
    bool stumpingAttempted = false;
    bool runoutThirdUmpireAppeal = false;
    bool canShowReplay = false;
    bool ReplayShowing = false;
    bool reviewReplay = false;  ///< The replay belongs to a review.
};

struct TestMatchState {
    std::array<int, kTestInningsCount> BattingTeam{};  ///< The team index of each innings.
    std::array<int, kTestInningsCount> BowlingTeam{};
    int ballsBowledPerDay = 0;
    int currentSession = 0;
    int currentDay = 1;
    int AIFirstInningsDeclareRuns = 0;
    int AIFirstInningsDeclareBalls = 0;
    int AiFirstInngsLeadDeclareRuns = 0;
    int AiTargetDeclareRuns = 0;
    int followOnTarget = 1;

    bool operator==(const TestMatchState&) const = default;
};

}  // namespace cricket
