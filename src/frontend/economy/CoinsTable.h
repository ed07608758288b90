#pragma once

#include <functional>
#include <map>
#include <string>

namespace cricket {

/// What each feat is worth. The tables never change, so they need no setting up.
struct CoinsTable {
    CoinsTable() = delete;

    /// Coins by event ("SixHitCoins"), by win ("20OverMatchWonEasy") and by stage ("T20QFLost20OverMatchEasy").
    /// Only the events are paid.
    static const std::map<std::string, int, std::less<>>& CoinsEarned();
    /// The wins in words.
    static const std::map<std::string, std::string, std::less<>>& CoinsDetail();
};

}  // namespace cricket
