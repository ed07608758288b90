#pragma once

#include <optional>
#include <string_view>

#include "frontend/economy/CoinSystem.h"
#include "frontend/tournament/League.h"
#include "frontend/tournament/MatchOutcome.h"

namespace cricket {

/// What a finished match came to.
struct Settlement {
    MatchOutcome outcome;
    MatchStage match;
    Standing standing = Standing::StillIn;
    int rewardMultiplier = 1;
    int totalCoinsInaMatch = 0;  ///< For boundaries, wickets and the like.
    int baseCoins = 0;           ///< For the result.
    /// The menu page on which play goes on; none when the tournament is over for the user.
    std::optional<std::string_view> nextPage;
    bool showsKnockedOut = false;
};

/// Books the match in `GameController`: the tournament's progress, the flags, the coins, and the end of its save.
/// `eventCoins` and the base earning are both paid `rewardMultiplier` times over.
Settlement settleMatch(int eventCoins, int rewardMultiplier);

}  // namespace cricket
