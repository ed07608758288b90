#pragma once

#include <array>
#include <cstddef>

#include "data/MatchTerms.h"

namespace cricket {

/// What a mode plays by, as the match, the umpires and the menus ask it. One row for each `PlayMode`, in its
/// order: a new mode is a new row. What only one mode does its own way (its title, its keys, how a super over
/// picks its bowler) is asked of the mode itself.
struct ModeRules {
    PlayMode mode;

    // The shape of the match.
    int innings;              ///< In the whole match. Practice has the one, which never ends.
    int wicketsPerInnings;    ///< Wickets that close an innings.
    bool inningsEnds;         ///< Practice bats on and on: no overs or wickets run out.
    bool limitedOvers;        ///< A test has no overs limit: no bowling quotas, no balls left to chase in.
    bool hasPowerPlay;        ///< The first overs with the field kept in.
    bool challenge;           ///< Played for a level: one innings, in one over or at a set target.
    bool chasesAGivenTarget;  ///< The target comes with the level, not from a first innings.

    // Before the first ball.
    bool tournament;           ///< The fixtures choose the opponent.
    bool hasToss;              ///< Without one only the user's eleven matters.
    bool hasIntro;             ///< The cut scene before the openers walk out.
    bool teamsNeedTestStatus;  ///< Only the sides that play tests may be chosen.

    // The ball.
    bool netBowling;      ///< Straight and fair, from the side facing the batsman, never with the user's controls.
    bool hasThirdUmpire;  ///< Tight run-outs and stumpings are referred, with a replay.
    bool keepsReviews;    ///< Each side may review the on-field decisions.
    bool givesThinEdges;  ///< A straight drive may feather one to the keeper.
    bool rationsLofts;    ///< Lofted shots draw on the batsman's loft meter.
    bool celebrates;      ///< Boundaries, wickets and milestones have their animations.
    bool offersRebowls;   ///< A ball that went badly may be bowled again after a video.

    // Around the play.
    bool canPause;
    bool hasScorecards;     ///< The cards, and the figures they show, reset at each new match.
    bool hasOverSummaries;  ///< Between overs the card gives way to the stage's summary.
    bool savesMatch;        ///< Saved after each ball and resumed on return.
    bool keepsRecords;      ///< Streaks and kit counts are stored with the player's records.

    /// A test's four innings: two for each side, with a copy of every figure for each.
    constexpr bool eachSideBatsTwice() const { return innings == kTestInningsCount; }
};

namespace mode_rules {

/// The last batsman has nobody left to bat with.
constexpr int kAllOut = kPlayersPerSide - 1;
constexpr int kSuperOverWickets = 2;

/// Quick play, the one-day match: each row below is told by how it differs from this one.
constexpr ModeRules kLimitedOvers{.mode = PlayMode::QuickPlay,
                                  .innings = 2,
                                  .wicketsPerInnings = kAllOut,
                                  .inningsEnds = true,
                                  .limitedOvers = true,
                                  .hasPowerPlay = true,
                                  .challenge = false,
                                  .chasesAGivenTarget = false,
                                  .tournament = false,
                                  .hasToss = true,
                                  .hasIntro = true,
                                  .teamsNeedTestStatus = false,
                                  .netBowling = false,
                                  .hasThirdUmpire = true,
                                  .keepsReviews = true,
                                  .givesThinEdges = true,
                                  .rationsLofts = false,
                                  .celebrates = true,
                                  .offersRebowls = true,
                                  .canPause = true,
                                  .hasScorecards = true,
                                  .hasOverSummaries = true,
                                  .savesMatch = true,
                                  .keepsRecords = true};

constexpr ModeRules tournament(PlayMode mode) {
    ModeRules rules = kLimitedOvers;
    rules.mode = mode;
    rules.tournament = true;
    return rules;
}

/// The challenges and practice: one innings, of the user's side, with no toss to bat first and nobody to review.
constexpr ModeRules oneInnings(PlayMode mode) {
    ModeRules rules = kLimitedOvers;
    rules.mode = mode;
    rules.innings = 1;
    rules.hasToss = false;
    rules.hasIntro = false;
    rules.keepsReviews = false;
    rules.givesThinEdges = false;
    rules.hasOverSummaries = false;
    return rules;
}

/// The super over and the super chase.
constexpr ModeRules challenge(PlayMode mode, int wickets) {
    ModeRules rules = oneInnings(mode);
    rules.wicketsPerInnings = wickets;
    rules.hasPowerPlay = false;
    rules.challenge = true;
    return rules;
}

constexpr ModeRules superChase() {
    ModeRules rules = challenge(PlayMode::SuperChase, kAllOut);
    rules.chasesAGivenTarget = true;
    return rules;
}

constexpr ModeRules practice() {
    ModeRules rules = oneInnings(PlayMode::Practice);
    rules.inningsEnds = false;
    rules.netBowling = true;
    rules.hasThirdUmpire = false;
    rules.celebrates = false;
    rules.offersRebowls = false;
    rules.canPause = false;
    rules.hasScorecards = false;
    rules.savesMatch = false;
    rules.keepsRecords = false;
    return rules;
}

constexpr ModeRules testMatch() {
    ModeRules rules = kLimitedOvers;
    rules.mode = PlayMode::TestMatch;
    rules.innings = kTestInningsCount;
    rules.limitedOvers = false;
    rules.hasPowerPlay = false;
    rules.teamsNeedTestStatus = true;
    rules.rationsLofts = true;
    rules.offersRebowls = false;
    rules.hasOverSummaries = false;
    return rules;
}

}  // namespace mode_rules

/// Indexed by the mode's number: read it through `modeRules`.
constexpr std::array kModeRules{mode_rules::kLimitedOvers,
                                mode_rules::tournament(PlayMode::T20Cup),
                                mode_rules::tournament(PlayMode::PremierLeague),
                                mode_rules::tournament(PlayMode::WorldCup),
                                mode_rules::challenge(PlayMode::SuperOver, mode_rules::kSuperOverWickets),
                                mode_rules::superChase(),
                                mode_rules::practice(),
                                mode_rules::testMatch()};

constexpr const ModeRules& modeRules(PlayMode mode) {
    return kModeRules.at(static_cast<std::size_t>(mode));
}

static_assert(
    [] {
        for (std::size_t row = 0; row < kModeRules.size(); ++row) {
            if (static_cast<std::size_t>(kModeRules.at(row).mode) != row) return false;
        }
        return true;
    }(),
    "each mode's row is at its number");

}  // namespace cricket
