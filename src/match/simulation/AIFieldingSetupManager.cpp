/*
 * Picks the computer's field from a tally of where the shots went. `SaveStrikerHittingDirections`
 * adds the last shot to one of twelve sectors; `GetAIFieldingIndex` ranks the sectors, narrows the
 * layouts to those that guard the busiest, and picks one of the survivors at random. The tally is
 * not cleared here, so a change of field weighs every shot counted so far and not just the latest.
 */
#include "match/simulation/AIFieldingSetupManager.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

#include "data/GameController.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "match/simulation/field/FieldLayouts.h"

namespace cricket {

namespace {

constexpr int kSectorCount = AIFieldingSetupManager::kSectorCount;

std::size_t sectorAt(float heading) {
    constexpr float kSectorDegrees = 360.F / kSectorCount;
    // A heading of 95 gives sector 3. The remainder keeps a quotient of 12 inside the array.
    return static_cast<std::size_t>(wrapDegrees(heading) / kSectorDegrees) % kSectorCount;
}

bool guards(int layout, std::size_t sector) {
    return AIFieldingSetupManager::fieldSetCodeString.at(static_cast<std::size_t>(layout - 1))[sector] == '1';
}

/// The sectors that have been scored in, the busiest first and the lower of two equals.
std::vector<std::size_t> CalculateHittingDirectionPriority(const AIFieldingSetupManager::SectorCounts& shots) {
    std::vector<std::size_t> sectors(kSectorCount);
    std::iota(sectors.begin(), sectors.end(), 0);
    std::erase_if(sectors, [&](std::size_t sector) { return shots[sector] == 0; });
    std::stable_sort(sectors.begin(), sectors.end(), [&](auto a, auto b) { return shots[a] > shots[b]; });
    return sectors;
}

/// The layouts that guard a sector or, failing that, one next to it. Failing that too, all of them.
std::vector<int> FilterCheckFieldList(const std::vector<int>& layouts, std::size_t sector) {
    // For sector 0 this tries 0, then 1, then 11.
    for (const std::size_t tried : {sector, sector + 1, sector + kSectorCount - 1}) {
        std::vector<int> kept;
        std::copy_if(layouts.begin(), layouts.end(), std::back_inserter(kept),
                     [&](int layout) { return guards(layout, tried % kSectorCount); });
        if (!kept.empty()) return kept;
    }
    return layouts;
}

std::vector<int> bestLayoutsAgainst(std::vector<std::size_t> sectors) {
    const bool closed = GameController::match.PowerPlay || !GameController::rules().limitedOvers;
    const std::size_t outfielders = closed ? 2 : 5;
    std::vector<int> layouts(closed ? kClosedFieldCount : kFieldLayoutCount - kClosedFieldCount);
    std::iota(layouts.begin(), layouts.end(), closed ? 1 : kClosedFieldCount + 1);

    sectors.resize(std::min(sectors.size(), outfielders));
    // Each pass narrows what the last one left, so the busiest sector has the first say. With
    // shots mainly in sector 1 and then 4, the first pass keeps 1, 5, 7, 8 and 9 of the first ten
    // layouts, and the second keeps only 1. The list never becomes empty, which the random pick
    // relies on.
    for (const std::size_t sector : sectors) layouts = FilterCheckFieldList(layouts, sector);
    return layouts;
}

}  // namespace

int AIFieldingSetupManager::GetAIFieldingIndex() {
    if (!isTimeToRethink()) return currentFieldSet_;
    const std::vector<std::size_t> sectors = CalculateHittingDirectionPriority(strikerHittingDirection_);
    // Until a shot is counted, the previous and the current field are still equal, so nothing
    // changes here.
    if (sectors.empty()) return previousFieldSet_;

    previousFieldSet_ = currentFieldSet_;
    currentFieldSet_ = playRandom().pick(bestLayoutsAgainst(sectors));
    return currentFieldSet_;
}

bool AIFieldingSetupManager::isTimeToRethink() {
    const Difficulty difficulty = GameController::setup.difficultyMode;
    const int everyBalls = difficulty == Difficulty::Easy ? 5 : difficulty == Difficulty::Medium ? 3 : 1;
    // On Easy four calls return false and the fifth returns true; on Medium it is the third.
    if (++skipFieldChangeBallCount_ < everyBalls) return false;
    skipFieldChangeBallCount_ = 0;
    return true;
}

void AIFieldingSetupManager::SaveStrikerHittingDirections() {
    ++strikerHittingDirection_[sectorAt(lastHittedAngle)];
}

void AIFieldingSetupManager::SetSavedField() {
    previousFieldSet_ = currentFieldSet_ = GameController::match.computerFielderChangeIndex;
}

bool AIFieldingSetupManager::IsLongFielderInAngle(float angle) {
    const MatchProgress& match = GameController::match;
    const int layout = GameController::userBats() ? match.computerFielderChangeIndex : match.fielderChangeIndex;
    // Layout 0 is read as layout 1. Without this, `guards` would turn 0 - 1 into a huge index and
    // `at` would throw.
    return guards(std::max(layout, 1), sectorAt(angle));
}

}  // namespace cricket
