/*
 * Wires a button's click to the manager's rewarded video. The reward arrives in a later step, so
 * the lambda holds a `Handle`, not a bare `this`.
 */
#include "services/ads/RewardedAdAdapter.h"

#include "engine/ui/Button.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {

RewardedAdAdapter::RewardedAdAdapter(Button& button, Action OnRewardComplete) : onReward_(std::move(OnRewardComplete)) {
    button.onClick = [this] { CallRewardedAd(); };
}

void RewardedAdAdapter::CallRewardedAd() {
    TarvikAdManager::Instance()->ShowRewarded([self = Handle{this}] {
        if (self && self->onReward_) self->onReward_();
    });
}

}  // namespace cricket
