#include "frontend/rewards/UnbiasedTime.h"

#include <algorithm>

#include "data/storage/StoredKeys.h"
#include "engine/Device.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "frontend/rewards/SevenDaysRewards.h"

namespace cricket {
namespace {

constexpr std::string_view kNoTime = "0";

void WriteTimestamp(std::string_view key, Timestamp time) {
    preferences().setString(key, timestampText(time));
}

}  // namespace

Timestamp UnbiasedTime::Now() const {
    return device().unixSeconds() - timeOffset_;
}

void UnbiasedTime::onCreate() {
    const UnbiasedTime* first = instance();
    if (first && first != this) return object().destroy();
    object().keepAcrossScenes();

    if (!preferences().hasKey(kDoubleRewardsKey)) return;
    ReadTimestamp(doubleRewardsUB_);
    if (!doubleRewardsUB_.time) startTimer(doubleRewardsUB_);
}

void UnbiasedTime::StartDayRewards() {
    const int daysLeft = SevenDaysRewards::GetRemaingingDays();
    if (daysLeft == SevenDaysRewards::kDays) return SevenDaysRewards::instance()->ShowMe();

    DueTime& due = daysLeft > 0 ? sevendayRewardsUB_ : dailyRewardUB_;
    ReadTimestamp(due);
    if (!due.time) {
        logInfo("{} has Started at : {}", due.key, Now());
        startTimer(due);
    } else if (daysLeft > 0 && *due.time < Now()) {
        SevenDaysRewards::instance()->ShowMe();
    }
}

void UnbiasedTime::SetSevenDayTimer() {
    startTimer(sevendayRewardsUB_);
}

void UnbiasedTime::SetDailyRewardsTimer() {
    startTimer(dailyRewardUB_);
}

std::optional<std::int64_t> UnbiasedTime::secondsToDailyReward() const {
    if (!dailyRewardUB_.time || SevenDaysRewards::GetRemaingingDays() > 0) return std::nullopt;
    return std::max<std::int64_t>(*dailyRewardUB_.time - Now(), 0);
}

void UnbiasedTime::onAppFocus(bool focused) {
    if (!focused) return writeBack();
    for (DueTime* due : dueTimes()) ReadTimestamp(*due);
}

void UnbiasedTime::ReadTimestamp(DueTime& due) {
    const std::string text = preferences().getString(due.key);
    due.time = parseTimestamp(text);
    if (!due.time && text != kNoTime) return setAsideDamaged(due.key);
    // No wait is ever set longer than its own, so the clock was ahead when this one was set, or has been put back
    // since. Waiting for that time would withhold the reward for as long as the clock was out; a whole wait from now
    // is never shorter than the one the player was owed.
    if (due.time && *due.time - Now() > due.wait) {
        logInfo("{} was due {} s from now, further off than its wait: it starts again", due.key, *due.time - Now());
        startTimer(due);
    }
}

void UnbiasedTime::startTimer(DueTime& due) {
    due.time = Now() + due.wait;
    WriteTimestamp(due.key, *due.time);
}

void UnbiasedTime::writeBack() {
    for (const DueTime* due : dueTimes()) {
        if (due->time && preferences().hasKey(due->key)) WriteTimestamp(due->key, *due->time);
    }
}

}  // namespace cricket
