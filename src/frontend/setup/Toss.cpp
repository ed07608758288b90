/*
 * Draws the toss's chances from the given generator and judges a swipe by its slope.
 */
#include "frontend/setup/Toss.h"

#include "engine/core/Random.h"

namespace cricket {

CoinSide flipCoin(Random& random) {
    constexpr int kHeadsInHundred = 51;
    return random.range(0, 100) < kHeadsInHundred ? CoinSide::Heads : CoinSide::Tails;
}

bool computerElectsToBat(Random& random) {
    return random.range(0, 4) < 2;
}

bool isUpwardSwipe(Vec2 from, Vec2 to) {
    const Vec2 swipe = to - from;
    // The sine of 30 degrees is a half: (3, 6) passes, as 3 < 3.35, and (4, 6) fails, as 4 > 3.6.
    return swipe.y > 0 && std::abs(swipe.x) < glm::length(swipe) / 2;
}

}  // namespace cricket
