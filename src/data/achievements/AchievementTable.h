#pragma once

#include <string_view>

namespace cricket {

struct Achievement {
    std::string_view AchievementName;  ///< Also the stem of its preference keys.
    std::string_view AchievementGoal;
    std::string_view AchievementDetail;  ///< The hint shown when it is within reach.
};

/// The achievements and their stored progress. No screen awards them yet. An `index` runs from 1 to `kCount`; any
/// other throws `std::out_of_range`.
struct AchievementTable {
    AchievementTable() = delete;

    static constexpr int kCount = 15;

    /// Whether the last one counted was the fifteenth, for winning a match.
    static inline bool achie15 = false;

    static const Achievement& at(int index);

    /// Counts one more and works out the coins waiting, with a bonus for completing the level. Does nothing once
    /// the level is complete.
    static void SetAchievementValues(int index);
    /// Starts the next level, which takes twice as many.
    static void GoNextLevel(int index);
    /// Marks the waiting coins as claimed.
    static void ResetAmount(int index);
};

}  // namespace cricket
