#include "frontend/results/AchievementsWon.h"

#include <string>
#include <utility>

#include "data/achievements/AchievementTable.h"
#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"

namespace cricket {

AchievementsWon ScreenThreeDetails() {
    AchievementsWon won;
    for (int index = 1; index <= AchievementTable::kCount; ++index) {
        const std::string name{AchievementTable::at(index).AchievementName};
        const std::string trigger = keyWithMode(name + " Trigger");
        // The last one is for winning, and counts only for the match that has just been won.
        if (index == AchievementTable::kCount && !std::exchange(AchievementTable::achie15, false)) {
            preferences().setInt(trigger, 0);
        }
        if (preferences().getInt(trigger) != 1) continue;
        ++won.count;
        won.coinAmount += preferences().getInt(name + " Coins");
    }
    return won;
}

}  // namespace cricket
