/*
 * Adds up real time, looks at the connection when enough has passed, and calls back when the
 * answer differs from the last.
 */
#include "services/connectivity/CheckInternetOverTime.h"

#include <utility>

#include "engine/time/Clock.h"
#include "services/ads/AdConstants.h"

namespace cricket {

namespace {
constexpr float kPollSeconds = 2;
}

void CheckInternetOverTime::CheckInternet() {
    timer += clock().unscaledDelta();
    if (timer <= kPollSeconds) return;
    timer = 0;
    const bool online = AdConstants::InternetAvailable();
    // The new state is stored before the callback runs, and also when there is none, so a callback
    // set later hears of later changes only.
    if (std::exchange(status, online) != online && statusChanged) statusChanged(online);
}

}  // namespace cricket
