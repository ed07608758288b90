#pragma once

#include <array>
#include <cstddef>

namespace cricket {

/// Of the user's side, but for `OppSix` and `PerOversPlayed`.
enum class Counter {
    Four,
    Six,
    OppSix,
    Dot,
    Maiden,
    WicketBowled,
    WicketCatch,
    WicketOthers,
    Fifty,
    Century,
    PerOversPlayed,
};

/// The feats of this match that earn coins. Every change is stored under the current mode, so they outlast a restart.
class RewardCounters {
public:
    static constexpr std::size_t kCount = static_cast<std::size_t>(Counter::PerOversPlayed) + 1;

    int count(Counter counter) const { return counts_.at(static_cast<std::size_t>(counter)); }
    void add(Counter counter);
    void restore();
    /// Back to the counts of `earlier`, stored as they are.
    void rewindTo(const RewardCounters& earlier);
    void clear();

private:
    std::array<int, kCount> counts_{};
};

}  // namespace cricket
