#pragma once

#include "data/MatchTerms.h"

namespace cricket {

struct MatchOutcome;

/// Which match of which competition was played.
struct MatchStage {
    static constexpr int kFinal = 3;

    PlayMode mode = PlayMode::QuickPlay;
    int stage = 0;                  ///< 0 outside the knockouts.
    int premierLeaguePlayoffs = 0;  ///< In the league's stage 1: 0 is qualifier 1, 1 the eliminator.

    bool isFinal() const { return stage == kFinal; }
    bool operator==(const MatchStage&) const = default;
};

struct CoinSystem {
    CoinSystem() = delete;

    /// The coins for the result alone; 0 in the challenges and in practice.
    static int GetBaseEarnings(const MatchStage& match, const MatchOutcome& outcome);
};

}  // namespace cricket
