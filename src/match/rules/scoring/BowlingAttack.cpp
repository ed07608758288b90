/*
 * Picks who bowls the next over from the balls each bowler has bowled, the last bowler and the
 * innings length. Nothing here changes the attack, so ballsBowled and lastBowler must be up to
 * date before asking. proposeBowler does not consult forcedBowler; a caller that wants both has to
 * ask both.
 */
#include "match/rules/scoring/BowlingAttack.h"

#include <algorithm>
#include <numeric>

#include "data/MatchTerms.h"
#include "engine/core/Random.h"

namespace cricket {
namespace {

constexpr int kSharesOfAnInnings = 5;

template <typename Test>
std::vector<int> bowlersWho(const BowlingAttack& attack, Test test) {
    std::vector<int> found;
    for (int bowler = 0; bowler < attack.size(); ++bowler) {
        if (test(bowler)) found.push_back(bowler);
    }
    return found;
}

int openingBowler(const BowlingAttack& attack, int completedOvers) {
    const int whoseTurn = completedOvers % 2;
    // An empty lastBowler equals no number, so bowler 0 opens the innings.
    return whoseTurn == attack.lastBowler ? 1 - whoseTurn : whoseTurn;
}

}  // namespace

int BowlingAttack::quotaBalls() const {
    // Multiplying before dividing keeps part overs: 3 overs give 18 / 5 = 3 balls, 20 overs give
    // 24.
    return oversInInnings * kBallsPerOver / kSharesOfAnInnings;
}

bool BowlingAttack::hasUsedQuota(int bowler) const {
    return quotaApplies && ballsBowled[bowler] >= quotaBalls();
}

bool BowlingAttack::mayBowl(int bowler) const {
    return bowler != lastBowler && !hasUsedQuota(bowler);
}

int proposeBowler(const BowlingAttack& attack, int completedOvers, Random& random) {
    if (attack.size() < 2) return 0;
    const int firstSpellOver = attack.oversInInnings / kSharesOfAnInnings;
    if (completedOvers < firstSpellOver) return openingBowler(attack, completedOvers);

    std::vector<int> candidates = bowlersWho(attack, [&](int bowler) { return attack.mayBowl(bowler); });
    // Drops the quota but not the ban on consecutive overs; with two or more bowlers this list
    // cannot be empty.
    if (candidates.empty()) candidates = bowlersWho(attack, [&](int bowler) { return bowler != attack.lastBowler; });
    return candidates[random.range(0, static_cast<int>(candidates.size()))];
}

std::optional<int> forcedBowler(const BowlingAttack& attack) {
    if (!attack.quotaApplies || attack.ballsBowled.empty()) return std::nullopt;

    std::vector<int> oversLeft;
    for (int balls : attack.ballsBowled) oversLeft.push_back((attack.quotaBalls() - balls) / kBallsPerOver);
    const auto most = std::max_element(oversLeft.begin(), oversLeft.end());
    const int top = static_cast<int>(most - oversLeft.begin());
    const int othersLeft = std::accumulate(oversLeft.begin(), oversLeft.end(), 0) - *most;
    // A tie gets past the first test only when someone has exceeded his quota: 0, 0 and -1 overs
    // left compare 0 with -1.
    const bool standsAlone = std::count(oversLeft.begin(), oversLeft.end(), *most) == 1;
    if (*most <= othersLeft || !standsAlone || top == attack.lastBowler) return std::nullopt;

    // Forcing needs a bowler, other than the last one, with at most this many balls: choice 3
    // allows 12, choice 0 allows nobody.
    const int freshLimit = kBallsPerOver * (attack.oversChoice - 1);
    const auto isFresh = [&](int bowler) {
        return bowler != attack.lastBowler && attack.ballsBowled[bowler] <= freshLimit;
    };
    if (bowlersWho(attack, isFresh).empty()) return std::nullopt;
    return top;
}

}  // namespace cricket
