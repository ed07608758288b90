#pragma once

#include <array>

#include "data/GenericSingleton.h"
#include "frontend/rewards/Timestamp.h"

namespace cricket {

/// The clock of the rewards that come once a day: seven days of the calendar, then the daily reward for good. It
/// trusts the device's time, except that a reward stored as due further off than its wait starts its wait again. The
/// first one lives for the rest of the run, and any other removes itself.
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
    static constexpr std::int64_t kHourSeconds = 3600;
    static constexpr std::int64_t kDaySeconds = 24 * kHourSeconds;

    struct DueTime {
        std::string_view key;
        /// From the moment it is set to the moment it is due, in seconds.
        std::int64_t wait;
        /// None until it has been read or set, so that a guess is never written over the stored one.
        std::optional<Timestamp> time;
    };

    void onCreate() override;
    void onAppFocus(bool focused) override;
    void onAppQuit() override { writeBack(); }
    void onDisable() override { writeBack(); }

    void ReadTimestamp(DueTime& due);
    /// Due one wait from now.
    void startTimer(DueTime& due);
    void writeBack();
    std::array<DueTime*, 3> dueTimes() { return {&doubleRewardsUB_, &sevendayRewardsUB_, &dailyRewardUB_}; }

    std::int64_t timeOffset_;
    DueTime doubleRewardsUB_{"ubDoubleRewards", kHourSeconds};
    DueTime sevendayRewardsUB_{"SevenDayRewards", kDaySeconds};
    DueTime dailyRewardUB_{"DailyRewards", kDaySeconds};
};

}  // namespace cricket
