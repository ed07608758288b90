#pragma once

#include <vector>

#include "data/GenericSingleton.h"

namespace cricket {

class Button;
class Label;
class Widget;

/// One day's tile of the calendar. Exactly one of its three looks is shown.
struct SevenDaysRewardInfo {
    Widget& tile;
    Widget& normal;
    Widget& deactivated;
    Widget& today;
    Label& claimedText;
};

/// The first week's calendar: more coins each day, doubled for a video. A missed day just waits.
class SevenDaysRewards : public GenericSingleton<SevenDaysRewards> {
public:
    static constexpr int kDays = 7;

    struct Widgets {
        Widget& holder;
        Widget& box1;  ///< The calendar.
        Widget& box2;  ///< Today's coins, and the offer to double them.
        Button& ClaimButton;
        Button& Claim2xButton;
        Button& NoThanksButton;
        Label& ClaimedAmountText;
        std::vector<SevenDaysRewardInfo> packages;
    };

    explicit SevenDaysRewards(Widgets widgets);

    /// Days are counted from 0.
    static constexpr int SevenDayRewardCoin(int day) { return 100 + 50 * day; }
    /// Days not yet claimed, 0 to `kDays`.
    static int GetRemaingingDays();

    void ShowMe();

private:
    void LoadPanels();
    void ClaimButtonClicked();
    void Claim2xButtonClicked();
    void Claim7DayReward(int day, bool doubled);
    void HideMe();

    Widgets widgets_;
};

}  // namespace cricket
