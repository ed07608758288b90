#include "frontend/tournament/FixtureSimulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/GameController.h"
#include "engine/core/Random.h"

namespace cricket {
namespace {

constexpr int kAny = std::numeric_limits<int>::max();

struct Spread {
    float low;
    float high;
};

/// A first innings' runs an over: a whole number plus a fraction. The gap is the batting side's id less the bowling
/// side's, so the further down the table, the more outclassed the batsmen.
struct ScoringRate {
    int upToGap;
    int lowestWhole;
    int highestWhole;
    Spread fraction;
};

constexpr ScoringRate kRates[] = {
    {-10, 6, 7, {0.8F, 1}},    {-6, 5, 6, {0.5F, 1}},  {0, 5, 6, {0.3F, 0.8F}},   {2, 5, 6, {-0.8F, -0.3F}},
    {4, 5, 7, {-0.8F, -0.3F}}, {8, 4, 6, {-1, -0.5F}}, {kAny, 4, 5, {-1, -0.8F}},
};

/// The world cup's six extra teams score far more slowly.
constexpr int kFirstMinnow = 10;
constexpr ScoringRate kMinnowRates[] = {{3, 3, 4, {0.3F, 0.6F}}, {kAny, 3, 3, {0.1F, 0.3F}}};

/// How far above or below the asking rate a chase goes, by one of the two sides' ids.
struct ChaseForm {
    int upToId;
    Spread offAskingRate;
};

constexpr int kOutclassedGap = 5;
constexpr ChaseForm kOutclassedByOwnId[] = {{2, {-0.2F, 0.5F}}, {6, {-0.3F, 0.25F}}, {kAny, {-0.2F, 0.3F}}};
constexpr ChaseForm kByDefendersId[] = {{2, {-0.3F, 0.8F}}, {6, {-0.5F, 1.2F}}, {kAny, {-1, 0.3F}}};
constexpr int kQuickestChaseBalls = 96;

/// Added to the gap in rankings by stage; only a gap of at most `kWidestUpsetGap` leaves room for an upset.
constexpr int kStageHandicap[] = {7, 1, 0};
constexpr int kWidestUpsetGap = 3;
constexpr int kUpsetDraws = 35;

/// Halves go to the even number.
int runsAt(float rate) {
    return static_cast<int>(std::nearbyint(rate * FixtureSimulator::kOvers));
}

}  // namespace

FixtureSimulator FixtureSimulator::ofGame() {
    return {GameController::TeamList, playRandom()};
}

std::array<TeamInnings, 2> FixtureSimulator::autoGenetrate(Fixture fixture) const {
    const TeamInnings first = setTarget(fixture);
    return {first, chase(fixture, first.runs)};
}

TeamInnings FixtureSimulator::setTarget(Fixture fixture) const {
    using Rates = std::span<const ScoringRate>;
    const Rates rates = fixture.first >= kFirstMinnow ? Rates{kMinnowRates} : Rates{kRates};
    const int gap = idOf(fixture.first) - idOf(fixture.second);
    const ScoringRate& rate = *std::ranges::lower_bound(rates, gap, {}, &ScoringRate::upToGap);
    const int whole = random_.range(rate.lowestWhole, rate.highestWhole + 1);
    const float fraction = random_.uniform(rate.fraction.low, rate.fraction.high);
    return {fixture.first, runsAt(static_cast<float>(whole) + fraction), kOvers};
}

TeamInnings FixtureSimulator::chase(Fixture fixture, int target) const {
    const int defenders = idOf(fixture.first);
    const int chasers = idOf(fixture.second);
    const bool outclassed = chasers - defenders >= kOutclassedGap;
    const Spread form = std::ranges::lower_bound(outclassed ? kOutclassedByOwnId : kByDefendersId,
                                                 outclassed ? chasers : defenders, {}, &ChaseForm::upToId)
                            ->offAskingRate;
    const int runs = runsAt(static_cast<float>(target) / kOvers + random_.uniform(form.low, form.high));
    constexpr int kAllBalls = kOvers * kBallsPerOver;
    const int balls = runs < target ? kAllBalls : random_.range(kQuickestChaseBalls, kAllBalls + 1);
    return {fixture.second, runs, static_cast<float>(balls) / kBallsPerOver};
}

int FixtureSimulator::AutoGenerate(Fixture fixture, int stage) const {
    const int firstRank = teams_[static_cast<std::size_t>(fixture.first)].rank;
    const int secondRank = teams_[static_cast<std::size_t>(fixture.second)].rank;
    const int draw = random_.range(1, kUpsetDraws + 1);
    if (firstRank == secondRank) return fixture.first;

    const int favourite = firstRank < secondRank ? fixture.first : fixture.second;
    const int gap = std::abs(firstRank - secondRank) + kStageHandicap[stage - 1];
    const bool upset = gap <= kWidestUpsetGap && draw % gap == 0;
    return upset ? fixture.opponentOf(favourite) : favourite;
}

int FixtureSimulator::idOf(int team) const {
    // The world cup's schedule names more teams than the game ships.
    const auto index = static_cast<std::size_t>(team);
    return index < teams_.size() ? teams_[index].teamId : team;
}

}  // namespace cricket
