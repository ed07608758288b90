#pragma once

#include "engine/time/Clock.h"

namespace cricket {

/// When each full-screen format may next be shown. Rewarded videos go by real time, for they are asked for while the
/// game is frozen; the others by game time.
class AdPacing {
public:
    bool ReadyForNextInterstitial() const { return clock().now() > InterstitialTimer; }
    bool ReadyForNextRewarded() const { return clock().realNow() > RewardedTimer; }
    bool readyForNextAppOpen() const { return clock().now() > AppOpenTimer; }

    void ExtendInterstitialTime(int seconds) { InterstitialTimer = clock().now() + seconds; }
    void ResetInterstitialTime() { InterstitialTimer = 0; }
    void ExtendRewardedTime() { RewardedTimer = clock().realNow() + kRewardedDebounceSeconds; }
    /// For whatever takes the player out of the game, so that no ad greets the return.
    void ExtendAppOpenTime() { AppOpenTimer = clock().now() + NextAppOpenDelay; }

private:
    static constexpr double kRewardedDebounceSeconds = 1.5;
    static constexpr double kFirstAppOpenSeconds = 3;
    static constexpr int NextAppOpenDelay = 5;

    double InterstitialTimer = 0;
    double RewardedTimer = 0;
    double AppOpenTimer = kFirstAppOpenSeconds;
};

}  // namespace cricket
