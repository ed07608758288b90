#pragma once

#include "engine/scene/Component.h"

namespace cricket {

class Button;

/// Makes a button play a rewarded video.
class RewardedAdAdapter : public Component {
public:
    /// `OnRewardComplete` doesn't run once this has been destroyed.
    RewardedAdAdapter(Button& button, Action OnRewardComplete);

    void CallRewardedAd();

private:
    Action onReward_;
};

}  // namespace cricket
