/*
 * Offers the daily coins when UnbiasedTime has no seconds left to wait, and pays them on the way
 * out. The claim button and the back action both end in ClaimDailyReward, which restarts the wait.
 */
#include "frontend/rewards/DailyRewards.h"

#include "data/GameController.h"
#include "data/storage/SavePlayerPrefs.h"
#include "engine/ui/Button.h"
#include "frontend/rewards/FreeRewards.h"
#include "frontend/rewards/UnbiasedTime.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/PageNames.h"

namespace cricket {

// The amount is fixed at construction: 250 coins, or 500 with the bonus.
DailyRewards::DailyRewards(const Widgets& widgets, bool doubleBonus)
    : widgets_(widgets), coins_(doubleBonus ? 2 * claimAmount : claimAmount) {
    widgets_.holder.hide();
    widgets_.claimBtn.onClick = [this] { ClaimDailyReward(); };
    // The video pays separately and leaves the daily reward unclaimed.
    widgets_.RVBtn.onClick = [] { FreeRewards::ShowMe(FreeRewards::kCoins); };
}

void DailyRewards::ShowMe() {
    if (widgets_.holder.visible() || UnbiasedTime::instance()->secondsToDailyReward() != 0) return;
    NavigationBack::instance()->coverPage([this] { ClaimDailyReward(); });
    GameController::menu.pageName = "daily";
    widgets_.holder.show();
}

void DailyRewards::ClaimDailyReward() {
    // Undoes the coverPage of ShowMe.
    NavigationBack::instance()->uncoverPage();
    GameController::menu.pageName = page::kLanding;
    widgets_.holder.hide();
    SavePlayerPrefs::SaveUserCoins(coins_, 0, coins_);
    UnbiasedTime::instance()->SetDailyRewardsTimer();
    showBalances();
}

}  // namespace cricket
