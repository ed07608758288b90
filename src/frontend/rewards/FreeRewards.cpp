/*
 * Pays coins or tickets from a callback given to the ad manager, so nothing is credited by the
 * call itself.
 */
#include "frontend/rewards/FreeRewards.h"

#include "data/storage/SavePlayerPrefs.h"
#include "frontend/economy/TemporaryStore.h"
#include "frontend/shell/Popups.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {
namespace {

void FreeCoins_Reward(FreeRewards::Reward reward) {
    // The store may not exist at this point, hence the null check.
    if (TemporaryStore* quickStore = TemporaryStore::instance()) quickStore->HideMe();
    if (reward.currency == Currency::Coins) {
        SavePlayerPrefs::SaveUserCoins(reward.amount, 0, 0);
    } else {
        SavePlayerPrefs::SaveUserTickets(reward.amount, 0, 0);
    }
    showBalances();
}

}  // namespace

void FreeRewards::ShowMe(Reward reward, Action alsoOnReward) {
    if (!Popups::requireInternet()) return;
    // The callback owns copies of its data because it can run after ShowMe has returned.
    TarvikAdManager::Instance()->ShowRewarded([reward, alsoOnReward = std::move(alsoOnReward)] {
        FreeCoins_Reward(reward);
        if (alsoOnReward) alsoOnReward();
    });
}

// Unlike ShowMe, this makes no connection check of its own.
void FreeRewards::forVideo(Reward reward) {
    TarvikAdManager::Instance()->ShowRewarded([reward] { FreeCoins_Reward(reward); });
}

}  // namespace cricket
