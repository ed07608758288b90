/*
 * Looks up the coins for a match result in a table keyed by mode, stage and playoff; a match
 * without a row earns 0.
 */
#include "frontend/economy/CoinSystem.h"

#include <algorithm>

#include "frontend/tournament/MatchOutcome.h"

namespace cricket {
namespace {

struct BaseValue {
    MatchStage match;
    int win;
    int tie;
    int loss;
};

using enum PlayMode;

// Fields left out of a key are 0, and a row must match in all three, so {QuickPlay} doesn't cover
// a QuickPlay match with stage 1.
constexpr BaseValue BaseValues[] = {
    {{QuickPlay}, 50, 50, 0},
    {{T20Cup, 0}, 1000, 1000, 0},
    {{T20Cup, 1}, 1050, 1050, 500},
    {{T20Cup, 2}, 1550, 1550, 500},
    {{T20Cup, 3}, 2050, 2050, 500},
    {{PremierLeague, 0}, 1000, 1000, 0},
    {{PremierLeague, 1, 0}, 1950, 1950, 0},
    {{PremierLeague, 1, 1}, 975, 975, 500},
    {{PremierLeague, 2}, 975, 975, 500},
    {{PremierLeague, 3}, 2450, 2450, 500},
    {{WorldCup, 0}, 2000, 2000, 0},
    {{WorldCup, 1}, 2700, 2700, 1000},
    {{WorldCup, 2}, 3700, 3700, 1000},
    {{WorldCup, 3}, 4700, 4700, 1000},
    {{TestMatch}, 750, 625, 375},
};

}  // namespace

int CoinSystem::GetBaseEarnings(const MatchStage& match, const MatchOutcome& outcome) {
    const BaseValue* row = std::ranges::find(BaseValues, match, &BaseValue::match);
    if (row == std::end(BaseValues)) return 0;
    // Tested before won(), so a tied TestMatch gives 625 whatever won() says.
    if (outcome.tied()) return row->tie;
    return outcome.won() ? row->win : row->loss;
}

}  // namespace cricket
