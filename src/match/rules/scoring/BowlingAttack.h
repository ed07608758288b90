#pragma once

#include <optional>
#include <vector>

namespace cricket {

class Random;

/// A bowling side between two overs. Bowlers are known by their place in the attack, from 0.
struct BowlingAttack {
    /// Balls bowled so far by each bowler. The rules need at least two bowlers.
    std::vector<int> ballsBowled;
    /// Who bowled the over just finished; nobody at the start of an innings.
    std::optional<int> lastBowler;
    int oversInInnings = 0;
    /// The match length's place in the overs table, which also decides how late a bowler can still be forced.
    int oversChoice = 0;
    /// False in a test match, where a bowler may go on all day.
    bool quotaApplies = true;

    int size() const { return static_cast<int>(ballsBowled.size()); }
    /// A fifth of the innings. In a three-over match that is three balls, so everyone may start one over.
    int quotaBalls() const;
    bool hasUsedQuota(int bowler) const;
    /// He has overs left and did not bowl the last one.
    bool mayBowl(int bowler) const;
};

/// The captain's choice: the opening pair share the first fifth of the innings, then anyone who may bowl.
/// Never the last bowler, even when only he has overs left.
int proposeBowler(const BowlingAttack& attack, int completedOvers, Random& random);

/// The bowler with more overs left than all the others together, who must bowl now or never use them.
std::optional<int> forcedBowler(const BowlingAttack& attack);

}  // namespace cricket
