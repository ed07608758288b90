#pragma once

namespace cricket {

struct AchievementsWon {
    int count = 0;
    int coinAmount = 0;
};

/// The achievements that the current mode's last match triggered, and the coins waiting for them. For a page of the
/// result that isn't shown yet.
AchievementsWon ScreenThreeDetails();

}  // namespace cricket
