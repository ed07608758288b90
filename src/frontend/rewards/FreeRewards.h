#pragma once

#include "engine/core/Handle.h"
#include "frontend/economy/WalletLabels.h"

namespace cricket {

/// Coins or tickets for watching a video. They don't count as earned.
struct FreeRewards {
    struct Reward {
        Currency currency;
        int amount;
    };

    static constexpr Reward kCoins{Currency::Coins, 100};
    static constexpr Reward kTickets{Currency::Tickets, 2};

    FreeRewards() = delete;

    /// Offline, it says so with the no-internet popup. `alsoOnReward` runs once the video has paid out.
    static void ShowMe(Reward reward, Action alsoOnReward = {});
    /// Leaves it to the ad manager to say why there is no video.
    static void forVideo(Reward reward);
};

}  // namespace cricket
