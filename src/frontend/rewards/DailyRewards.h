#pragma once

#include "data/GenericSingleton.h"

namespace cricket {

class Button;
class Widget;

/// The coins that come every day once the calendar is over. Backing out claims them too.
class DailyRewards : public GenericSingleton<DailyRewards> {
public:
    static constexpr int claimAmount = 250;

    struct Widgets {
        Widget& holder;
        Button& claimBtn;
        Button& RVBtn;  ///< Free coins for a video, on top.
    };

    DailyRewards(const Widgets& widgets, bool doubleBonus);

    /// Nothing unless the reward is due.
    void ShowMe();

private:
    void ClaimDailyReward();

    Widgets widgets_;
    int coins_;
};

}  // namespace cricket
