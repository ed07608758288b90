#pragma once

#include <array>

#include "data/GenericSingleton.h"
#include "frontend/rewards/Timestamp.h"

namespace cricket {

/// The clock of the rewards that come once a day: seven days of the calendar, then the daily reward for good. It
/// trusts the device's time. The first one lives for the rest of the run, and any other removes itself.
class UnbiasedTime : public GenericSingleton<UnbiasedTime> {
public:
    /// Present while quick play pays double.
    static constexpr std::string_view kDoubleRewardsKey = "doubleRewards";

    /// `timeOffset` is taken off the device's time, in seconds.
    explicit UnbiasedTime(std::int64_t timeOffset = 0) : timeOffset_(timeOffset) {}

    Timestamp Now() const;

    /// Opens the calendar if a day of it is due, and starts a timer that should be running but isn't.
    void StartDayRewards();

    // The next one is due in 24 hours.
    void SetSevenDayTimer();
    void SetDailyRewardsTimer();

    /// 0 when it is due; none until the seven days are over.
    std::optional<std::int64_t> secondsToDailyReward() const;

private:
    struct DueTime {
        std::string_view key;
        /// None until it has been read or set, so that a guess is never written over the stored one.
        std::optional<Timestamp> time;
    };

    void onCreate() override;
    void onAppFocus(bool focused) override;
    void onAppQuit() override { writeBack(); }
    void onDisable() override { writeBack(); }

    void ReadTimestamp(DueTime& due);
    void startTimer(DueTime& due, std::int64_t duration);
    void writeBack();
    std::array<DueTime*, 3> dueTimes() { return {&doubleRewardsUB_, &sevendayRewardsUB_, &dailyRewardUB_}; }

    std::int64_t timeOffset_;
    DueTime doubleRewardsUB_{"ubDoubleRewards"};
    DueTime sevendayRewardsUB_{"SevenDayRewards"};
    DueTime dailyRewardUB_{"DailyRewards"};
};

}  // namespace cricket
