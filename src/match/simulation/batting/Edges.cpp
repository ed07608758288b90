/*
 * Rations edges to the keeper with two stored counters, one for the match and one for a player's
 * first five edges, and tosses for the umpire's answer and the truth.
 */
#include "match/simulation/batting/Edges.h"

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"

namespace cricket::sim {

bool CanProduceEdge() {
    constexpr std::string_view kLifetimeKey = "newUserEdgeCount";
    constexpr int kEdgesOfANewcomer = 5;
    const std::string matchKey = keyWithMode("perMatchEdgeCount");
    const int inThisMatch = preferences().getInt(matchKey);
    const int inAll = preferences().getInt(kLifetimeKey);
    const bool newcomer = inAll < kEdgesOfANewcomer;
    const bool testMatch = !GameController::rules().limitedOvers;

    // A test match or one of fewer than two overs allows 2 edges, any other 4.
    const int quota = testMatch || GameController::selectedOvers() < 2 ? 2 : 4;
    if (inThisMatch >= quota) return false;
    // The toss comes before either counter is written, so a refused edge uses up none of the
    // quota.
    if (testMatch && !playRandom().chance(newcomer ? 0.3F : 0.15F)) return false;

    preferences().setInt(matchKey, inThisMatch + 1);
    if (newcomer) preferences().setInt(kLifetimeKey, inAll + 1);
    return true;
}

EdgeAppeal SetUltraEdgeDecision(Random& random) {
    constexpr float kUmpireChance = 0.5F;
    constexpr float kEdgeChance = 0.5F;
    return {.givenOut = random.chance(kUmpireChance), .isEdged = random.chance(kEdgeChance)};
}

}  // namespace cricket::sim
