/*
 * Keeps the match's reward counts in memory and mirrors each change to the preferences at once.
 * The storage keys depend on the current mode, so that mode must already be set when any of these
 * run. Slots are matched to keys by position, which ties the key list to the order of Counter.
 */
#include "match/rules/scoring/RewardCounters.h"

#include <string_view>

#include "data/storage/StoredKeys.h"
#include "data/text/Numbers.h"
#include "engine/storage/Preferences.h"

namespace cricket {
namespace {

// In the order of `Counter`.
constexpr std::array<std::string_view, RewardCounters::kCount> kKeys{
    "CounterFour",   "CounterSix",          "CounterOppSix",         "CounterDot",
    "CounterMaiden", "CounterWicketBowled", "CounterWicketCatch",    "CounterWicketOthers",
    "CounterFifty",  "CounterCentury",      "CounterPerOversPlayed",
};

}  // namespace

void RewardCounters::add(Counter counter) {
    const auto slot = static_cast<std::size_t>(counter);
    counts_[slot] = addToCount(counts_[slot], 1);
    preferences().setInt(modeKey(kKeys[slot]), counts_[slot]);
}

void RewardCounters::restore() {
    for (std::size_t slot = 0; slot < kCount; ++slot) counts_[slot] = preferences().getInt(modeKey(kKeys[slot]));
}

void RewardCounters::rewindTo(const RewardCounters& earlier) {
    for (std::size_t slot = 0; slot < kCount; ++slot) {
        // Equal counts are already stored, so only the changed ones are written.
        if (counts_[slot] == earlier.counts_[slot]) continue;
        counts_[slot] = earlier.counts_[slot];
        preferences().setInt(modeKey(kKeys[slot]), counts_[slot]);
    }
}

void RewardCounters::clear() {
    counts_ = {};
    // Removes the stored entries instead of writing zeros.
    for (const std::string_view key : kKeys) preferences().deleteKey(modeKey(key));
}

}  // namespace cricket
