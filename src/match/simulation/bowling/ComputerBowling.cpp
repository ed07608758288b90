#include "match/simulation/bowling/ComputerBowling.h"

#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"
#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

constexpr std::string_view kStraightBallsKey = "bowlerBowlStraight";
constexpr std::string_view kStumpBallsKey = "stumpBallCount";
constexpr int kMostStraightBallsInAnOver = 5;
constexpr Vec3 kYorkerAtTheStumps{0, 0, 9};

/// From the batsman's leg side the ball is angled across him, toward the slips.
bool bowlsAcross(const Matchup& matchup) {
    return (matchup.bowlerSide == StumpSide::Right) == (matchup.currentBatsmanHand == Hand::Right);
}

/// Some balls of each over are put on a tight line, and one at most at the base of the stumps.
Vec3 AvoidWideBall(Vec3 spot, const Matchup& matchup, Random& random) {
    const std::string straightKey = keyWithMode(kStraightBallsKey);
    const std::string stumpKey = keyWithMode(kStumpBallsKey);
    const int straightBalls = preferences().getInt(straightKey);
    const int whim = random.range(0, 10);
    if (whim > 5 || straightBalls >= kMostStraightBallsInAnOver) return spot;

    preferences().setInt(straightKey, straightBalls + 1);
    if (whim <= 1 && preferences().getInt(stumpKey) <= 0) {
        preferences().setInt(stumpKey, 1);
        return kYorkerAtTheStumps;
    }
    spot.x = bowlsAcross(matchup) ? random.uniform(0, 0.15F) : random.uniform(-0.6F, -0.2F);
    return spot;
}

}  // namespace

void ComputerBowling::NewOver() {
    preferences().deleteKey(keyWithMode(kStraightBallsKey));
    preferences().deleteKey(keyWithMode(kStumpBallsKey));
}

Vec3 ComputerBowling::chooseSpot(const Matchup& matchup, Random& random) {
    const Vec3 toARightHander = AvoidWideBall(stockBall(matchup, random), matchup, random);
    return placeFor(matchup.currentBatsmanHand, toARightHander);
}

bool ComputerBowling::drawFullLength(Random& random) {
    lastDrawWasFull_ = !lastDrawWasFull_ && random.chance(0.1F);
    return lastDrawWasFull_;
}

Vec3 ComputerBowling::stockBall(const Matchup& matchup, Random& random) {
    constexpr markers::PitchingLimits limits = markers::kComputerBowlingLimits;
    constexpr float kStockLengthFrom = limits.shortZ - 6;
    const bool leftHander = matchup.currentBatsmanHand == Hand::Left;
    bool full = drawFullLength(random);
    if (leftHander) full = drawFullLength(random);

    // One draw inside another favours the shorter lengths.
    const float fullest = random.uniform(full ? limits.shortZ : kStockLengthFrom, limits.fullZ);
    const float z = random.uniform(full && !leftHander ? limits.shortZ : kStockLengthFrom, fullest);
    float x = random.uniform(limits.minX, limits.maxX);
    // Short, wide and angled away would be a gift.
    if (bowlsAcross(matchup) && z < 6 && x < -0.5F) x += 0.5F;
    return {x, 0, z};
}

}  // namespace cricket::sim
